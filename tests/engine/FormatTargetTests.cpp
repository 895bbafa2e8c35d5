// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FormatTarget.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

// The decision itself, for formats no real track item can have (an unknown bitrate of 0).
TEST(FormatTargetTest, CommonFormatOfTheTracksInJoinOrder) {
    const FormatTarget vbr44{.BitRate = 200, .SampleRate = 44100, .VariableBitRate = true};
    const FormatTarget mono{.BitRate = 128, .SampleRate = 44100, .Mono = true};
    const FormatTarget changing{.BitRate = 128, .SampleRate = 44100, .Changing = true};
    struct Case {
        const char* name;
        std::vector<FormatTarget> formats;
        std::optional<FormatTarget> target;
        std::vector<bool> converted;
    };
    const Case cases[] = {
        {"unknown bitrate first", {{0, 44100}, {128, 44100}, {128, 44100}}, {}, {}},
        {"unknown bitrate last",
         {{128, 44100}, {128, 44100}, {0, 44100}},
         FormatTarget{128, 44100},
         {false, false, true}},
        {"all bitrates unknown", {{0, 44100}, {0, 48000}}, {}, {}},
        {"leading unknown rate ignored",
         {{0, 48000}, {128, 44100}, {192, 44100}},
         FormatTarget{160, 44100},
         {true, true, true}},
        {"varying bitrates around a constant one", {{128, 44100}, vbr44, vbr44}, {}, {}},
        {"varying bitrate first, constant ones differ",
         {vbr44, {128, 44100}, {192, 44100}},
         FormatTarget{160, 44100},
         {false, true, true}},
        {"Layer I after Layer III",
         {{128, 44100}, {128, 44100, false, 1}},
         FormatTarget{128, 44100},
         {false, true}},
        {"mono among stereo becomes stereo",
         {{128, 44100}, mono},
         FormatTarget{128, 44100},
         {false, true}},
        {"all mono", {mono, mono}, {}, {}},
        {"mono at two rates stays mono",
         {mono, {128, 48000, false, 3, true}},
         FormatTarget{128, 48000, false, 3, true},
         {true, false}},
        {"a track that changes format partway", {changing}, FormatTarget{128, 44100}, {true}},
        {"an average bitrate becomes the nearest standard one",
         {{129, 44100, true}, {128, 48000}},
         FormatTarget{128, 48000},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = FormatTarget::CommonFormat(c.formats);
        ASSERT_EQ(target.has_value(), c.target.has_value());
        if (!target)
            continue;
        EXPECT_EQ(target->BitRate, c.target->BitRate);
        EXPECT_EQ(target->SampleRate, c.target->SampleRate);
        EXPECT_EQ(target->Mono, c.target->Mono);
        for (std::size_t i = 0; i < c.formats.size(); ++i)
            EXPECT_EQ(target->Needs(c.formats[i]), c.converted[i]) << "track " << i;
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
