// Test helper: the length of a long run (frames, levels, rounds) from an environment variable.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <charconv>
#include <string>

namespace platform::testing {

// `fallback` when `name` is unset or empty; else a whole number from 1 to `most`, written plainly or
// in exponent form ("1000000", "1e6"). Anything else sets `error`, naming the variable, and returns
// `fallback`.
inline int64_t runLength(const char* name, int64_t fallback, int64_t most, std::string& error) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    const std::string text = v;
    double n = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !(n >= 1.0 && n <= static_cast<double>(most)) ||
        n != std::floor(n)) {
        error = std::string(name) + "='" + text + "' is not a whole number from 1 to " + std::to_string(most);
        return fallback;
    }
    return static_cast<int64_t>(n);
}

}  // namespace platform::testing
