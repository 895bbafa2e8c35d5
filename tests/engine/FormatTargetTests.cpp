// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FormatTarget.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// The one text of a format, and the bitrates MP3 has at each sample rate, as lame encodes them.
TEST(FormatTargetTest, TextsAndBitRates) {
    EXPECT_EQ(FormatTarget::Text(128, 44100), "128 kbit/s, 44.1 kHz");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((FormatTarget{.BitRate = 190, .SampleRate = 48000, .VariableBitRate = true}.Text()),
              "190 kbit/s, 48 kHz, variable");
    // Trailing zeros are dropped, so 48000 gives 48 above, while 22050 needs both decimals.
    EXPECT_EQ(FormatTarget::RateText(22050), "22.05 kHz");
    struct Case {
        int kbps, sampleRate, nearest;
        // True exactly where nearest equals kbps.
        bool standard;
    };
    // A tie goes up: 144 at 44100 lies 16 from both 128 and 160 and gives 160. Values beyond a
    // rate's range land on its end, as 160 at 8000 gives 64.
    const Case cases[] = {
        {128, 44100, 128, true}, {100, 44100, 96, false},  {144, 44100, 160, false},
        {144, 22050, 144, true}, {192, 22050, 160, false}, {8, 8000, 8, true},
        {8, 32000, 32, false},   {320, 48000, 320, true},  {129, 44100, 128, false},
        {160, 16000, 160, true}, {64, 11025, 64, true},    {160, 8000, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kbps << " kbit/s at " << c.sampleRate);
        EXPECT_EQ(FormatTarget::IsBitRate(c.kbps, c.sampleRate), c.standard);
        EXPECT_EQ(FormatTarget::NearestBitRate(c.kbps, c.sampleRate), c.nearest);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
