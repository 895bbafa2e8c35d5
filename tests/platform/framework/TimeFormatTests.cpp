// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TimeFormat.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks how times held as whole ticks, 10,000 to the millisecond, are written as h:mm:ss.fff,
// rounded, read from typed text and explained when refused. Each test runs a table of inputs and
// prints the failing input with the message. The last test ties the parts together: formatting and
// then parsing a time must give the same ticks as rounding it.
constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t S = TimeSpan::TicksPerSecond;
constexpr std::int64_t Min = TimeSpan::TicksPerMinute;
constexpr std::int64_t H = TimeSpan::TicksPerHour;
constexpr std::int64_t D = TimeSpan::TicksPerDay;

TEST(TimeFormat, FormatTime) {
    // Hours are not wrapped into days: 12 days and 5 hours give 12 * 24 + 5 = 293. Rounding comes
    // before the split into fields, so one tick less than a day shows 24:00:00.000, and before the
    // sign, so -4999 ticks show no minus. The last case is 5000 ticks above the lowest 64-bit
    // value, and its magnitude still fits the type.
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "0:00:00.000"},
        {3 * Min, "0:03:00.000"},
        {1 * H + 2 * Min + 3 * S + 4 * Ms, "1:02:03.004"},
        {23 * H + 59 * Min + 59 * S + 999 * Ms, "23:59:59.999"},
        {D, "24:00:00.000"},
        {27 * H + 51 * Min + 50 * S + 204 * Ms, "27:51:50.204"},
        {12 * D + 5 * H + 7 * Ms, "293:00:00.007"},
        {-5 * S, "-0:00:05.000"},
        {-(2 * D + 90 * Min), "-49:30:00.000"},
        {4999, "0:00:00.000"},
        {5000, "0:00:00.001"},
        {-5000, "-0:00:00.001"},
        {-4999, "0:00:00.000"},
        {D - 1, "24:00:00.000"},
        {std::numeric_limits<std::int64_t>::min() + 5000, "-256204778:48:05.477"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormat::FormatTime(TimeSpan(c.ticks)), QString::fromLatin1(c.text))
            << c.ticks;
}

TEST(TimeFormat, RoundTimeRoundsHalvesAwayFromZero) {
    // Both signs round alike: 5000 ticks are exactly half a millisecond and go to Ms, -5000 goes
    // to -Ms. -15001 is just past -1.5 ms and becomes -2 ms.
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

// Read as ffmpeg reads a duration, so that the window's cells and the command line agree.
TEST(TimeFormat, ParseTimeReadsSecondsMinutesAndHours) {
    // A bare number means seconds and may exceed 59, as may the hours; "ms" changes the unit.
    // Digits finer than a tick are cut, not rounded: "2.00009ms" is 20000.9 ticks and gives 20000.
    // Later fields need no leading zero, so "1:5" is 65 seconds. A minus applies to the whole
    // time, and blanks around the text are ignored.
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"15", 15 * S},
        {"90", 90 * S},
        {"1:30", 90 * S},
        {"12.5", 12 * S + 500 * Ms},
        {"12.5s", 12 * S + 500 * Ms},
        {"1500ms", 1500 * Ms},
        {"0.5ms", 5000},
        {"2.0001ms", 2 * Ms + 1},
        {"2.00009ms", 2 * Ms},
        {"0s", 0},
        {"0:01:30", 90 * S},
        {"00:01:30.5", 90 * S + 500 * Ms},
        {"0:0:1.1234567", S + 1234567},
        {"0.123456789", 1234567},
        {"0:00:00.000", 0},
        {"0:03:00.010", 3 * Min + 10 * Ms},
        {"23:59:59.9999999", D - 1},
        {"27:51:50.204", 27 * H + 51 * Min + 50 * S + 204 * Ms},
        {"100:00:00", 100 * H},
        {"59:59.999", 59 * Min + 59 * S + 999 * Ms},
        {"1:5", 65 * S},
        {"0:00", 0},
        {"0", 0},
        {"7200", 2 * H},
        {"  0:03:00  ", 3 * Min},
        {"\t15\n", 15 * S},
        {"-1", -S},
        {"-0:0:5", -5 * S},
        {"922337203684", 922337203684 * S},
    };
    for (const auto& c : cases) {
        const auto parsed = TimeFormat::ParseTime(QString::fromLatin1(c.text));
        // ASSERT and not EXPECT, because the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    }
}

TEST(TimeFormat, ParseTimeRefusesOtherTexts) {
    // Minutes and seconds in a colon form must stay below 60, also when minutes come first, so
    // "60:00" is refused while "100:00:00" is read. A point needs digits on both sides and may
    // stand only in the last field. A unit goes directly after a bare number, never after a colon
    // form. Only ASCII digits count. The last three would overflow 64-bit ticks: the largest value
    // is about 922337203685.5 seconds, or 256204778 full hours.
    const char* cases[] = {
        "",
        "   ",
        "abc",
        "1:",
        ":30",
        "0:60",
        "0:0:60",
        "60:00",
        "0:60:00",
        "1:2:3:4",
        "1:30:",
        "0:0:0.",
        "1.",
        ".5",
        "1,5",
        "1.2:3.4",
        "2.3:04:05",
        "- 0:1",
        "--0:1",
        "+0:1",
        "0:1 x",
        "1 2",
        "1 :30",
        "0:1:30,5",
        "0x10",
        "1m",
        "1:30s",
        "1.5 s",
        "5us",
        "ms",
        "٣:٠٠",
        "١٢",
        "922337203686",
        "99999999999999999999",
        "256204779:00:00",
    };
    for (const char* text : cases)
        EXPECT_FALSE(TimeFormat::ParseTime(QString::fromUtf8(text)).has_value()) << text;
}

// A refused text says how it was read, in words.
TEST(TimeFormat, TrimProblemSaysHowTheTextWasRead) {
    const TimeSpan length(20 * S + 36 * Ms);
    // An empty problem means the text is accepted, and a time equal to the track length still is.
    // Fields that are zero are left out of the wording, so "1:00:01.5" reads as 1 hour 1.5
    // seconds. 20.0365 is half a millisecond too long and is shown with all its digits, not
    // rounded. A negative time gets its own reason, and a text that is no time is quoted without
    // the blanks around it.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"15", ""},
        {"0:00:20.036", ""},
        {"20036ms", ""},
        {" 0 ", ""},
        {"15:00", "15:00 reads as 15 minutes; the track lasts 0:00:20.036"},
        {"1:30", "1:30 reads as 1 minute 30 seconds; the track lasts 0:00:20.036"},
        {"21", "21 reads as 21 seconds; the track lasts 0:00:20.036"},
        {"20.0365", "20.0365 reads as 20.0365 seconds; the track lasts 0:00:20.036"},
        {"1:00:01.5", "1:00:01.5 reads as 1 hour 1.5 seconds; the track lasts 0:00:20.036"},
        {"2:02:00", "2:02:00 reads as 2 hours 2 minutes; the track lasts 0:00:20.036"},
        {"-5", "-5 reads as minus 5 seconds; a time in a track cannot lie before its start"},
        {"abc", "\"abc\" is not a time: type seconds (90 or 12.5), m:ss (1:30) or h:mm:ss.fff "
                "(0:01:30.500)"},
        {" 0:60 ", "\"0:60\" is not a time: type seconds (90 or 12.5), m:ss (1:30) or "
                   "h:mm:ss.fff (0:01:30.500)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormat::TrimProblem(QString::fromUtf8(c.text), length),
                  QString::fromUtf8(c.problem))
            << c.text;
}

TEST(TimeFormat, FormattedTextParsesBackToRoundedTime) {
    // The text keeps milliseconds only, so the ticks come back rounded: 3 * Min + 123456 is
    // written as 0:03:00.012 and read as 3 * Min + 12 * Ms. This holds only while FormatTime and
    // RoundTime round the same way.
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
