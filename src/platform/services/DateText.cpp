// Dates kept as text.
#include "platform/services/DateText.h"

#include <cstdio>

namespace platform {

namespace {

// Turns a time point into a fixed UTC text and back. formatDate floors to the second and splits
// the result into calendar day and time of day. parseDate checks the length and separators, has
// digits read each field, and checks the ranges last. The length check must come first, because
// digits indexes the text without a bounds check of its own.
bool digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string formatDate(WallTime t) {
    using namespace std::chrono;
    const sys_seconds s = floor<seconds>(t);
    const sys_days day = floor<days>(s);
    const year_month_day ymd(day);
    // The time since midnight; flooring keeps it from being negative, even before 1970.
    const hh_mm_ss<seconds> clock(s - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<WallTime> parseDate(std::string_view s) {
    using namespace std::chrono;
    // YYYY-MM-DDTHH:MM:SSZ, nothing more and nothing less.
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || s[19] != 'Z')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
        !digits(s, 14, 2, mi) || !digits(s, 17, 2, sec))
        return std::nullopt;
    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses a day its month lacks, such as 2025-02-29; a leap second written as 60 is
    // refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return WallTime(sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec));
}

}  // namespace platform
