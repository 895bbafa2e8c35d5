// SPDX-License-Identifier: GPL-3.0-or-later
// The plan tells, before the join, which joins closing the gaps will close and how many frames
// each takes out: the join itself then agrees, frame for frame and warning for warning.
#include "engine/ClosedJoins.h"
#include "engine/JoinPlan.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

constexpr FrameFormat Mono{.channels = ChannelMode::Mono};
constexpr FrameFormat Mpeg2{.version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050};
constexpr FrameFormat Rate48{.sampleRate = 48000};
constexpr FrameFormat Mpeg2At24{
    .version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 24000};

struct Input {
    int frames = 40;
    std::optional<int> delay = 576; // the LAME tag's; none: no LAME tag
    int padding = 700;
    FrameFormat format = {};
    int otherBitRate = 0;     // where set, every other frame has it: a variable bitrate
    std::int64_t startMs = 0; // trims
    std::int64_t endMs = 0;
};

struct Case {
    const char* name;
    std::vector<Input> inputs;
    std::vector<int> takenOut; // per join: the frames closing it takes out, 0 where it stays open
    bool keepHeaders = false;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ClosedJoinsTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty())
            GTEST_SKIP() << "lame is needed";
    }

    std::vector<JoinTrack> Tracks(const std::vector<Input>& inputs) {
        std::vector<JoinTrack> tracks;
        for (const Input& input : inputs) {
            const QString path = dir_.filePath(QStringLiteral("%1.mp3").arg(tracks.size()));
            Mp3Builder file;
            if (input.delay)
                file.XingFrame({.info = true,
                                .frames = std::uint32_t(input.frames),
                                .lameTag = true,
                                .delay = *input.delay,
                                .padding = input.padding},
                               input.format);
            FrameFormat other = input.format;
            other.bitRate = input.otherBitRate;
            for (int frame = 0; frame < input.frames; ++frame)
                file.Frames(1, input.otherBitRate != 0 && frame % 2 ? other : input.format);
            file.WriteTo(path);
            JoinTrack track = JoinTrack::Estimated(path);
            track.TakeWalk(track.WalkFile());
            track.StartTime = TimeSpan::FromMilliseconds(input.startMs);
            if (input.endMs != 0)
                track.EffectiveEndTime = TimeSpan::FromMilliseconds(input.endMs);
            tracks.push_back(std::move(track));
        }
        return tracks;
    }

    // The joined file's frames, and the warnings of the joins left open.
    std::shared_ptr<const FrameIndex> Join(const std::vector<JoinTrack>& tracks, bool closeGaps,
                                           QStringList& open) {
        JoinRequest request;
        request.Tracks = tracks;
        request.KeepHeaders = GetParam().keepHeaders;
        request.Output = dir_.filePath(closeGaps ? "closed.mp3" : "plain.mp3");
        request.CloseGaps = closeGaps;
        JoinPlan::Events events;
        events.SeamOpen = [&](const QString& warning) { open << warning; };
        EXPECT_TRUE(JoinPlan(std::move(request)).Run({}, events));
        return Mp3FileReader(dir_.filePath(closeGaps ? "closed.mp3" : "plain.mp3")).SharedIndex();
    }

    QTemporaryDir dir_;
};

TEST_P(ClosedJoinsTest, TheForecastIsWhatTheJoinDoes) {
    const Case& c = GetParam();
    const std::vector<JoinTrack> tracks = Tracks(c.inputs);
    JoinRequest request;
    request.Tracks = tracks;
    request.CloseGaps = true;
    request.KeepHeaders = c.keepHeaders;
    const JoinPlan plan(request);
    std::vector<int> forecast(tracks.size() - 1, 0);
    std::vector<bool> converted(tracks.size(), false);
    for (const PlannedConversion& conversion : plan.Conversions())
        converted[conversion.Track] = true;
    for (const ClosedJoins::Join& join :
         ClosedJoins::Forecast(tracks, converted, plan.Target(), c.keepHeaders))
        forecast[join.Before] = join.Frames;
    EXPECT_EQ(forecast, c.takenOut);

    QStringList plainWarnings, open;
    const auto plain = Join(tracks, false, plainWarnings);
    const auto closed = Join(tracks, true, open);
    int takenOut = 0, closing = 0;
    for (const int frames : c.takenOut) {
        takenOut += frames;
        closing += frames > 0;
    }
    EXPECT_EQ(plain->AudioFrames() - closed->AudioFrames(), takenOut);
    EXPECT_EQ(open.size(), qsizetype(c.takenOut.size()) - closing) << open.join('\n').toStdString();
    // The plan's length falls short of the plain join's by the frames taken out, to a tick a join.
    JoinRequest plainRequest = request;
    plainRequest.CloseGaps = false;
    const TimeSpan shorter = JoinPlan(std::move(plainRequest)).OutputTime() - plan.OutputTime();
    const Mp3FrameHeader& format = closed->FirstAudioHeader();
    const TimeSpan frames = FrameIndex::UnitsToTime(
        takenOut * FrameIndex::UnitsPerFrame(format.SampleCount(), format.SampleRate()));
    EXPECT_LE(std::abs((shorter - frames).Ticks()), std::int64_t(c.takenOut.size()));
}

// 1152 samples a frame: padding and delay of up to one frame take one out, up to two two, up
// to three three; the new frames (four less those) must be one at least.
INSTANTIATE_TEST_SUITE_P(
    Joins, ClosedJoinsTest,
    testing::Values(
        Case{"OneFrameOfSilence", {{.padding = 560}, {}}, {1}},
        Case{"TwoFramesOfSilence", {{}, {}}, {2}},
        Case{"ThreeFramesOfSilence", {{.padding = 2300}, {.delay = 1150}}, {3}},
        Case{"AShortPaddingThatTheDecoderDelayHides", {{.padding = 400}, {}}, {0}},
        Case{"APaddingOfMoreThanTwoFrames", {{.padding = 2400}, {}}, {0}},
        Case{"TooMuchSilenceForOneNewFrame", {{.padding = 2300}, {.delay = 1200}}, {0}},
        Case{"NoLameTagBefore", {{.delay = std::nullopt}, {}}, {0}},
        Case{"NoLameTagAfter", {{}, {.delay = std::nullopt}}, {0}},
        Case{"AnEndCut", {{.endMs = 800}, {}}, {2}},
        Case{"AnEndCutJustBeforeAFrameEnd", {{.endMs = 758}, {}}, {1}},
        Case{"AnEndCutWithoutALameTag", {{.delay = std::nullopt, .endMs = 800}, {}}, {2}},
        Case{"AnEndCutInTheMiddle", {{}, {.endMs = 500}, {}}, {2, 2}},
        Case{"AnEndCutTooEarlyForThePreRoll", {{.endMs = 150}, {}}, {0}},
        Case{"AStartCut", {{}, {.startMs = 100}}, {1}},
        Case{"AStartCutLateInItsFrame", {{}, {.startMs = 104}}, {2}},
        Case{"AStartCutWithoutALameTag", {{}, {.delay = std::nullopt, .startMs = 100}}, {1}},
        Case{"AStartCutInTheFirstFrames", {{}, {.startMs = 10}}, {1}},
        Case{"AStartCutBeforeTheJoinAfter", {{}, {.startMs = 100}, {}}, {1, 2}},
        Case{"CutsOnBothSides", {{.endMs = 800}, {.startMs = 100}}, {2}},
        Case{"AStartCutTooLateForTheFramesAfter", {{}, {.startMs = 950}}, {0}},
        // The first track's header frame stands apart from its frames after a cut, unless the
        // pre-roll before them reaches back to it.
        Case{"AStartCutOfTheFirstTrack", {{.startMs = 100}, {}}, {0}},
        Case{"CutsAtTheOuterEndsOnly", {{.startMs = 20}, {}, {.endMs = 800}}, {2, 2}},
        // lame's copy of a re-encoded track has its delay, its own padding and the samples the
        // track plays, resampled: a join beside it closes.
        Case{"MonoAfterStereoIsReencoded", {{}, {.format = Mono}}, {2}},
        Case{"MonoThroughout", {{.format = Mono}, {.format = Mono}}, {2}},
        // 576 samples a frame: three held and three replaced, so that padding and delay of up
        // to five frames leave one new one; 64 kbit/s frames hold too little for the reservoir
        // in the six before the held ones, which takes one more.
        Case{"MpegTwoFramesOfHalfTheLength", {{.format = Mpeg2}, {.format = Mpeg2}}, {3}},
        Case{"MpegTwoFiveFramesOfSilence",
             {{.padding = 1700, .format = Mpeg2}, {.delay = 1100, .format = Mpeg2}},
             {5}},
        Case{"MpegTwoTenFramesBeforeAreEnough",
             {{.frames = 10, .format = Mpeg2}, {.format = Mpeg2}},
             {3}},
        Case{"MpegTwoNineAreNot", {{.frames = 9, .format = Mpeg2}, {.format = Mpeg2}}, {0}},
        Case{"MpegTwoNineFramesAfterAreEnough",
             {{.format = Mpeg2}, {.frames = 9, .format = Mpeg2}},
             {3}},
        Case{"MpegTwoEightAreNot", {{.format = Mpeg2}, {.frames = 8, .format = Mpeg2}}, {0}},
        Case{"VariableBitRates", {{.otherBitRate = 192000}, {.otherBitRate = 96000}}, {2}},
        Case{"AConstantBitRateBetweenVariableOnes",
             {{.otherBitRate = 192000}, {}, {.otherBitRate = 96000}},
             {2, 2}},
        Case{"MpegTwoVariableBitRates",
             {{.format = Mpeg2, .otherBitRate = 32000}, {.format = Mpeg2, .otherBitRate = 128000}},
             {3}},
        Case{"AReencodedTrackInTheMiddle", {{}, {.frames = 20, .format = Rate48}, {}}, {2, 2}},
        Case{"AReencodedFirstTrack", {{.frames = 20, .format = Rate48}, {}, {}}, {2, 2}},
        // Six frames at 48 kHz become six at 44.1 kHz, of which the join before takes two.
        Case{"AShortReencodedTrackClosesTheJoinBeforeIt",
             {{}, {.frames = 6, .format = Rate48}, {}},
             {2, 0}},
        Case{"ATooShortReencodedTrack", {{}, {.frames = 5, .format = Rate48}, {}}, {0, 0}},
        Case{"AReencodedTrackAmongMpegTwo",
             {{.format = Mpeg2}, {.frames = 30, .format = Mpeg2At24}, {.format = Mpeg2}},
             {3, 3}},
        Case{"EightFramesBeforeAreEnough", {{.frames = 8}, {}}, {2}},
        Case{"SevenAreNot", {{.frames = 7}, {}}, {0}},
        Case{"SixFramesAfterAreEnough", {{}, {.frames = 6}}, {2}},
        Case{"FiveAreNot", {{}, {.frames = 5}}, {0}},
        // The join before a track takes two of its frames: eight are left of ten, not of nine.
        Case{"TenFramesBetweenTwoJoins", {{}, {.frames = 10}, {}}, {2, 2}},
        Case{"NineFramesBetweenTwoJoins", {{}, {.frames = 9}, {}}, {2, 0}},
        Case{"HeaderFramesKept", {{}, {}}, {0}, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ClosedJoinsWithoutTheOption, TakeNothingOut) {
    QTemporaryDir dir;
    std::vector<JoinTrack> tracks;
    for (const char* name : {"a.mp3", "b.mp3"}) {
        Mp3Builder()
            .XingFrame({.info = true, .frames = 40, .lameTag = true, .padding = 700})
            .Frames(40)
            .WriteTo(dir.filePath(name));
        tracks.push_back(JoinTrack::Estimated(dir.filePath(name)));
    }
    JoinRequest request;
    request.Tracks = tracks;
    // Read in part, their LAME tags are not known yet: the joins count as open.
    request.CloseGaps = true;
    EXPECT_EQ(JoinPlan(request).ClosedGapsTime(), TimeSpan());
    for (JoinTrack& track : tracks)
        track.TakeWalk(track.WalkFile());
    request.Tracks = tracks;
    EXPECT_GT(JoinPlan(request).ClosedGapsTime(), TimeSpan());
    request.CloseGaps = false;
    EXPECT_EQ(JoinPlan(request).ClosedGapsTime(), TimeSpan());
    EXPECT_EQ(JoinPlan(request).OutputTime(), tracks[0].Time + tracks[1].Time);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
