// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TimeFormat.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t S = TimeSpan::TicksPerSecond;
constexpr std::int64_t Min = TimeSpan::TicksPerMinute;
constexpr std::int64_t H = TimeSpan::TicksPerHour;
constexpr std::int64_t D = TimeSpan::TicksPerDay;

TEST(TimeFormat, FormatTime) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "0:00:00.000"},
        {3 * Min, "0:03:00.000"},
        {1 * H + 2 * Min + 3 * S + 4 * Ms, "1:02:03.004"},
        {23 * H + 59 * Min + 59 * S + 999 * Ms, "23:59:59.999"},
        {D, "1.0:00:00.000"},
        {12 * D + 5 * H + 7 * Ms, "12.5:00:00.007"},
        {-5 * S, "-0:00:05.000"},
        {-(2 * D + 90 * Min), "-2.1:30:00.000"},
        {4999, "0:00:00.000"},
        {5000, "0:00:00.001"},
        {-5000, "-0:00:00.001"},
        {-4999, "0:00:00.000"},
        {D - 1, "1.0:00:00.000"},
        {std::numeric_limits<std::int64_t>::min() + 5000, "-10675199.2:48:05.477"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormat::FormatTime(TimeSpan(c.ticks)), QString::fromLatin1(c.text))
            << c.ticks;
}

TEST(TimeFormat, RoundTimeRoundsHalvesAwayFromZero) {
    const struct {
        std::int64_t ticks;
        std::int64_t rounded;
    } cases[] = {
        {0, 0},
        {1, 0},
        {4999, 0},
        {5000, Ms},
        {9999, Ms},
        {Ms, Ms},
        {-4999, 0},
        {-5000, -Ms},
        {-15001, -2 * Ms},
        {3 * Min + 4321, 3 * Min},
        {3 * Min + 5678, 3 * Min + Ms},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormat::RoundTime(TimeSpan(c.ticks)).Ticks(), c.rounded) << c.ticks;
}

TEST(TimeFormat, ParseTimeAcceptsTrimTimes) {
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"1:30", H + 30 * Min},
        {"0:1:30", 90 * S},
        {"00:01:30.5", 90 * S + 500 * Ms},
        {"0:0:1.1234567", S + 1234567},
        {"0:0:0.0000001", 1},
        {"23:59:59.9999999", D - 1},
        {"90", 90 * D},
        {"0", 0},
        {"2.3:04:05", 2 * D + 3 * H + 4 * Min + 5 * S},
        {"-0:0:5", -5 * S},
        {"-1", -D},
        {"-1.0:0:0.25", -(D + 250 * Ms)},
        {"  0:03:00  ", 3 * Min},
        {"\t1\n", D},
        {"10675199", 10675199 * D},
    };
    for (const auto& c : cases) {
        const auto parsed = TimeFormat::ParseTime(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    }
}

TEST(TimeFormat, ParseTimeRefusesOtherTexts) {
    const char* cases[] = {
        "",         "   ",
        "abc",      "1:",
        ":30",      "24:00",
        "0:60",     "0:0:60",
        "0:0:0.",   "0:0:0.12345678",
        "1:2:3:4",  "1.2",
        "1.2:3.4",  "- 0:1",
        "--0:1",    "+0:1",
        "0:1 x",    "1 2",
        "0:1:30,5", "0x10",
        "10675200", "99999999999999999999",
        "٣:٠٠",     "10675199.23:59:59",
    };
    for (const char* text : cases)
        EXPECT_FALSE(TimeFormat::ParseTime(QString::fromUtf8(text)).has_value()) << text;
}

TEST(TimeFormat, FormattedTextParsesBackToRoundedTime) {
    const std::int64_t cases[] = {
        0, 1, 4999, 5000, 3 * Min + 123456, D + H + 7777, -(90 * S + 1234), 45 * D + 9999};
    for (const std::int64_t ticks : cases) {
        const auto parsed = TimeFormat::ParseTime(TimeFormat::FormatTime(TimeSpan(ticks)));
        ASSERT_TRUE(parsed.has_value()) << ticks;
        EXPECT_EQ(*parsed, TimeFormat::RoundTime(TimeSpan(ticks))) << ticks;
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
