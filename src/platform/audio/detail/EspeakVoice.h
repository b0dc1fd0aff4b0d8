// The speech library behind Speech: text in, 16-bit mono samples out, at the library's own rate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

// Speaks `text` into `samples` at `sampleRate`; false with `problem` said when no voice can speak.
bool speakText(std::string_view text, std::vector<int16_t>& samples, int& sampleRate, std::string& problem);

}  // namespace platform::detail
