// The number readers at the ends of their ranges: every text reads as a
// defined number (checked under the undefined-behaviour sanitizer too).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/codegen/argument_text.h"
#include "core/files/flag_constants.h"
#include "core/files/prefs_file.h"
#include "core/text.h"

namespace fw {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(NumberReading, SixtyFourBitExtremesInEveryForm) {
    const std::string ones63(63, '1');
    struct Case {
        std::string text;
        int64_t source;    // leadingInteger: beyond 64 bits the low 64 bits
        int32_t argument;  // readNumber: the same cut to 32 bits
        int64_t settings;  // a settings value: decimal only, beyond the range the nearest end
    } cases[] = {
        {"9223372036854775807", kMax, -1, kMax},
        {"-9223372036854775808", kMin, 0, kMin},
        {"9223372036854775808", kMin, 0, kMax},              // one beyond the largest
        {"-9223372036854775809", kMax, -1, kMin},            // one beyond the smallest
        {"$7FFFFFFFFFFFFFFF", kMax, -1, 0},
        {"$8000000000000000", kMin, 0, 0},
        {"-$8000000000000000", kMin, 0, 0},                  // its negation is itself
        {"-$8000000000000001", kMax, -1, 0},
        {"$FFFFFFFFFFFFFFFF", -1, -1, 0},
        {"$10000000000000000", 0, 0, 0},                     // one beyond 64 bits
        {"%0" + ones63, kMax, -1, 0},
        {"%1" + std::string(63, '0'), kMin, 0, 0},
        {"-%1" + std::string(63, '0'), kMin, 0, 0},
        {"%1" + std::string(64, '0'), 0, 0, 0},
        {"2147483648", 2147483648, INT32_MIN, 2147483648},
        {"-2147483649", -2147483649, INT32_MAX, -2147483649},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingInteger(c.text), c.source);
        EXPECT_EQ(readNumber(c.text), c.argument);
        PrefsReader prefs{"Key = " + c.text + "\r\n"};
        EXPECT_EQ(prefs.readNumber("Key", 7), c.settings);
        const int64_t clamped = std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, c.settings));
        EXPECT_EQ(prefs.readInt("Key", 7), clamped);
    }
    // Far beyond: 10^23 - 1 keeps its low 64 bits.
    EXPECT_EQ(leadingInteger("99999999999999999999999"), int64_t(0x02C7E14AF67FFFFF));
}

TEST(NumberReading, AFlagConstantsRowAtTheExtremesReadsItsLowBits) {
    FlagTable table;
    ASSERT_EQ(appendFlagConstants("button, -$8000000000000000, Lowest, #Lowest\r\n"
                                  "button, $FFFFFFFFFFFFFFFF, All, #All\r\n",
                                  table),
              2);
    EXPECT_EQ(table.rows()[0].value, 0u);
    EXPECT_EQ(table.rows()[1].value, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace fw
