// A long run's length is read whole from its variable, or the run says why it cannot be.
#include "platform/testing/RunLength.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

TEST(RunLengthTest, ReadsWholeNumbersAndNamesTheVariableOfAnythingElse) {
    // `length` is the expected result and `bad` tells whether an error text is expected. A refused
    // value and an empty one both give the fallback 7, so only the error tells them apart.
    struct Case { const char* value; int64_t length; bool bad; };
    // "1e6" is accepted because it is a whole number, while "2.5" is not. "1e12" is whole too but
    // exceeds the limit of 100000000 passed below.
    const Case cases[] = {{"", 7, false},       {"1000000", 1000000, false}, {"1e6", 1000000, false},
                          {"2.5", 7, true},     {"0", 7, true},              {"-3", 7, true},
                          {" 5", 7, true},      {"5x", 7, true},             {"1e12", 7, true},
                          {"0x10", 7, true},    {"inf", 7, true}};
    for (const Case& c : cases) {
        setenv("BREACHPOINT_TEST_LENGTH", c.value, 1);
        // A new string for each row, so an error from the row before cannot count for this one.
        std::string error;
        EXPECT_EQ(platform::testing::runLength("BREACHPOINT_TEST_LENGTH", 7, 100000000, error), c.length) << c.value;
        EXPECT_EQ(!error.empty(), c.bad) << c.value << ": " << error;
        if (c.bad) {
            EXPECT_NE(error.find("BREACHPOINT_TEST_LENGTH"), std::string::npos);
        }
    }
    unsetenv("BREACHPOINT_TEST_LENGTH");
}

}  // namespace
