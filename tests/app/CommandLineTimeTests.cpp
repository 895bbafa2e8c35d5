// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/CommandLineTime.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Pins down what CommandLineTime::Parse accepts and what it turns down, with one table of texts
// and their exact tick counts and one of texts that must give no value. The three constants let
// the tables state times in units; a tick is the seventh decimal of a second.
constexpr std::int64_t Tick = 1;
constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t S = TimeSpan::TicksPerSecond;

TEST(CommandLineTime, ReadsSecondsMinutesAndHoursAsFfmpegDoes) {
    // A field may have one digit, so 1:5 is 60 + 5 = 65 seconds. Decimals past the seventh are
    // cut, not rounded: 0.123456789 gives 1,234,567 ticks, not 1,234,568.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"90", 90 * S},
        {"1:30", 90 * S},
        {"0:01:30", 90 * S},
        {"0:01:30.5", 90 * S + 500 * Ms},
        {"5.5", 5 * S + 500 * Ms},
        {"0", 0},
        {"0:00", 0},
        {"1:5", 65 * S},
        {"100:00:00", 100 * 3600 * S},
        {"59:59.999", 3599 * S + 999 * Ms},
        {"7200", 7200 * S},
        {"0.0000001", Tick},
        {"0.123456789", 1'234'567 * Tick},
        {" 1:30 ", 90 * S},
        {"-1", -S},
    };
    for (const auto& [text, ticks] : cases)
        EXPECT_EQ(CommandLineTime::Parse(text), TimeSpan(ticks)) << text;
}

TEST(CommandLineTime, RefusesWhatIsNoTime) {
    // Only the leading hours, or seconds standing alone, may pass 59: 7200 is a time, 60:00 is
    // none. The last three entries overflow: 922337203686 seconds times 10,000,000 ticks exceeds
    // the 64-bit maximum of 9,223,372,036,854,775,807.
    for (const char* text : {"",
                             " ",
                             "abc",
                             "1:60",
                             "60:00",
                             "0:60:00",
                             "1:2:3:4",
                             "1:",
                             ":30",
                             "1.",
                             ".5",
                             "1,5",
                             "+1",
                             "--1",
                             "1s",
                             "1:30:",
                             "1 :30",
                             "١٢",
                             "99999999999999999999",
                             "922337203686",
                             "256204779:00:00"})
        EXPECT_EQ(CommandLineTime::Parse(QString::fromUtf8(text)), std::nullopt) << text;
    EXPECT_TRUE(CommandLineTime::Parse("922337203684")) << "the longest time in seconds";
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
