// Dates kept as text: one fixed form, read back exactly; every other text is refused.
#include <gtest/gtest.h>

#include "platform/services/DateText.h"

using namespace platform;
using namespace std::chrono;

// Checks that formatDate and parseDate undo each other to the second: the 700 ms of the first
// sample are dropped in writing, so reading back gives the floored time.
TEST(DateText, WritesUtcToTheSecondAndReadsItBack) {
    const WallTime t = WallTime(sys_days(year(2026) / 12 / 25) + hours(4) + minutes(2) + seconds(9) + milliseconds(700));
    EXPECT_EQ(formatDate(t), "2026-12-25T04:02:09Z");
    EXPECT_EQ(parseDate("2026-12-25T04:02:09Z"), floor<seconds>(t));
    EXPECT_EQ(formatDate(WallTime{}), "1970-01-01T00:00:00Z");
    EXPECT_EQ(parseDate("2028-02-29T23:59:59Z"), WallTime(sys_days(year(2028) / 2 / 29) + hours(23) + minutes(59) + seconds(59)));
}

TEST(DateText, RefusesEveryOtherForm) {
    // The right shape is not enough: 2027 has no 29 February, hour 24 is out of range, and one
    // trailing space is refused.
    for (const char* text : {"", "12/25/2026 4:02:09 AM", "2026-12-25 04:02:09", "2026-12-25T04:02:09",
                             "2026-12-25T04:02:09+01:00", "2026-12-25T04:02:09Z ", "2026-13-01T00:00:00Z",
                             "2027-02-29T00:00:00Z", "2026-12-25T24:00:00Z", "2026-12-25T04:60:00Z", "2026-1a-25T04:02:09Z"})
        EXPECT_FALSE(parseDate(text).has_value()) << '"' << text << '"';
}
