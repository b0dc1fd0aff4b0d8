// Dates kept as text in the saved progress: one fixed form, ISO 8601 in UTC to the second
// ("2026-12-25T04:42:58Z"), so a saved date reads the same on every device and in every language.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using WallTime = std::chrono::system_clock::time_point;

// The date and time in the saved form; fractions of a second are dropped.
std::string formatDate(WallTime t);
// The date and time of a saved text; nothing for a text in any other form or an impossible date.
std::optional<WallTime> parseDate(std::string_view text);

}  // namespace platform
