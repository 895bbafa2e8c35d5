// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "platform/mp3/Mp3FileReader.h"
#include "support/Mp3Builder.h"
#include "support/SeekTableCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::FrameSerial;
using Testing::Mp3Builder;
using Testing::XingFields;

// 1152 samples at 48 kHz: every frame counts exactly 24 ms.
const FrameFormat At48k{.sampleRate = 48000};

class FrameJoinerTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    TrackItem& Track(const QString& name, const Mp3Builder& builder) {
        builder.WriteTo(Path(name));
        tracks_.push_back(std::make_unique<TrackItem>(Path(name)));
        return *tracks_.back();
    }

    // Every track's file as it is now, to show that a join leaves its inputs as they were.
    std::vector<QByteArray> Inputs() const {
        std::vector<QByteArray> bytes;
        for (const auto& t : tracks_) {
            QFile file(t->FullName());
            bytes.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return bytes;
    }

    // The join's snapshot of the tracks as they are now.
    std::vector<JoinTrack> Tracks() const {
        std::vector<JoinTrack> list;
        for (const auto& t : tracks_)
            list.push_back(JoinTrack::Of(*t));
        return list;
    }

    QByteArray JoinToBuffer(const FrameJoiner::ProgressCallback& callback = {}) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        completed_ = FrameJoiner::Join(Tracks(), buffer, callback);
        return buffer.data();
    }

    static std::vector<std::uint32_t> Serials(const QString& path) {
        std::vector<std::uint32_t> serials;
        Mp3FileReader reader(path);
        while (const auto frame = reader.ReadNextFrame())
            serials.push_back(FrameSerial(frame->RawData()).value_or(~0u));
        return serials;
    }

    // The serials of an output's audio frames, after the header frame that every output has and
    // the silent frame (of no serial) before a first track that starts uncut without a LAME tag.
    static std::vector<std::uint32_t> AudioSerials(const QString& path) {
        auto serials = Serials(path);
        EXPECT_FALSE(serials.empty() || serials.front() != ~0u) << "no header frame first";
        if (!serials.empty())
            serials.erase(serials.begin());
        if (!serials.empty() && serials.front() == ~0u)
            serials.erase(serials.begin());
        return serials;
    }

    static std::vector<std::uint32_t> Range(std::uint32_t first, std::uint32_t last) {
        std::vector<std::uint32_t> r;
        for (auto s = first; s <= last; ++s)
            r.push_back(s);
        return r;
    }

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<TrackItem>> tracks_;
    bool completed_ = false;
};

TEST_F(FrameJoinerTest, EmptyListWritesNothingAndReportsOnlyTheEnd) {
    std::vector<int> reports;
    const auto bytes = JoinToBuffer([&](int p) {
        reports.push_back(p);
        return false;
    });
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(reports, std::vector<int>{100});
    EXPECT_TRUE(completed_);
}

TEST_F(FrameJoinerTest, ReportsOncePerTrackAndAtTheEnd) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        Track(name, Mp3Builder().Frames(3, At48k));
    std::vector<int> reports;
    JoinToBuffer([&](int p) {
        reports.push_back(p);
        return false;
    });
    EXPECT_EQ(reports, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_TRUE(completed_);
}

TEST_F(FrameJoinerTest, StopAtAnyReportLeavesNoOutputFileAndConvertsNoLaterTrack) {
    for (int stopAt : {0, 1, 2}) {
        SCOPED_TRACE(stopAt);
        tracks_.clear();
        Track("a.mp3", Mp3Builder().Frames(3, At48k));
        Track("b.mp3", Mp3Builder().Frames(3, At48k));
        int conversions = 0;
        JoinOptions options;
        options.ConvertedCopy = [&](std::size_t) -> std::unique_ptr<TemporaryFile> {
            ++conversions;
            return nullptr;
        };
        int report = 0;
        const QString out = Path("out.mp3");
        FrameJoiner::Join(
            Tracks(), out, [&](int) { return report++ == stopAt; }, options);
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_EQ(conversions, stopAt == 2 ? 2 : stopAt);
    }
}

TEST_F(FrameJoinerTest, StopAtTheFirstReportOpensNoTrack) {
    Track("gone.mp3", Mp3Builder().Frames(3, At48k));
    QFile::remove(Path("gone.mp3"));
    JoinToBuffer([](int) { return true; });
    EXPECT_FALSE(completed_);
}

TEST_F(FrameJoinerTest, WithoutCallbackJoinsEverything) {
    Track("a.mp3", Mp3Builder().Frames(4, At48k));
    Track("b.mp3", Mp3Builder().Frames(4, At48k));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    EXPECT_EQ(AudioSerials(out), (std::vector<std::uint32_t>{0, 1, 2, 3, 0, 1, 2, 3}));
}

// Of the bytes before the first frame only the first track's tag is kept: anything after it
// would stand between the tag and the header frame, where readers then miss that frame.
TEST_F(FrameJoinerTest, OnlyTheFirstTracksTagComesBeforeTheHeaderFrame) {
    const auto first = Mp3Builder().Id3v2(3, 200).Bytes({1, 2, 3}).Frames(2, At48k).Build();
    Track("a.mp3", Mp3Builder().Id3v2(3, 200).Bytes({1, 2, 3}).Frames(2, At48k));
    Track("b.mp3", Mp3Builder().Id3v2(4, 300, true).Frames(2, At48k));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    const auto headerLength = first.size() - 2 * Testing::FrameLength(At48k) - 3;
    const std::vector<std::uint8_t> expectedHeader(first.begin(), first.begin() + headerLength);
    EXPECT_EQ(Mp3FileReader(out).GetHeaderData(), expectedHeader);
    EXPECT_EQ(AudioSerials(out), (std::vector<std::uint32_t>{0, 1, 0, 1}));
}

// A second track of ten 24 ms frames, trimmed, after an untrimmed first track of two frames.
// Trim times count on the audio as it plays: here, without a LAME tag, from the first decoded
// sample on.
TEST_F(FrameJoinerTest, FrameSelectionAtItsBoundaries) {
    struct Case {
        const char* what;
        std::int64_t startMs, endMs;
        std::vector<std::uint32_t> kept;
    };
    const std::vector<Case> cases = {
        {"no trim", 0, 0, Range(0, 9)},
        {"start at 36 ms: 1728 samples, in frame 1", 36, 0, Range(1, 9)},
        {"start at 46 ms: 2208 samples, still in frame 1", 46, 0, Range(1, 9)},
        {"start at 50 ms: 2400 samples, in frame 2", 50, 0, Range(2, 9)},
        {"end at 36 ms keeps the frame that holds it", 0, 36, Range(0, 1)},
        {"end at 46 ms: 2208 samples, still in frame 1", 0, 46, Range(0, 1)},
        {"end at 50 ms: 2400 samples, in frame 2", 0, 50, Range(0, 2)},
        {"both", 36, 120, Range(1, 5)},
        {"negative start keeps from the first frame", -10, 0, Range(0, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        Track("a.mp3", Mp3Builder().Frames(2, At48k));
        TrackItem& second = Track("b.mp3", Mp3Builder().Frames(10, At48k));
        second.SetStartTime(TimeSpan::FromMilliseconds(c.startMs));
        second.SetEndTime(TimeSpan::FromMilliseconds(c.endMs));
        const QString out = Path("out.mp3");
        FrameJoiner::Join(Tracks(), out, {});
        auto expected = c.kept;
        expected.insert(expected.begin(), {0, 1});
        EXPECT_EQ(AudioSerials(out), expected);
    }
}

TEST_F(FrameJoinerTest, ATrimThatLeavesNothingIsRefusedNamingTheTrack) {
    struct Case {
        const char* what;
        std::int64_t startMs, endMs;
        const char* times;
    };
    const Case cases[] = {
        {"start on the end", 100, 100, "start 0:00:00.100, end 0:00:00.100"},
        {"end before start", 100, 50, "start 0:00:00.100, end 0:00:00.050"},
        {"start past the last frame", 1000, 0, "start 0:00:01.000, end 0:00:00.240"},
        {"negative end", 0, -10, "start 0:00:00.000, end -0:00:00.010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        Track("a.mp3", Mp3Builder().Frames(2, At48k));
        TrackItem& second = Track("b.mp3", Mp3Builder().Frames(10, At48k));
        second.SetStartTime(TimeSpan::FromMilliseconds(c.startMs));
        second.SetEndTime(TimeSpan::FromMilliseconds(c.endMs));
        try {
            FrameJoiner::Join(Tracks(), Path("out.mp3"), {});
            ADD_FAILURE() << "joined";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(QString::fromStdString(error.what()),
                      QStringLiteral("%1 leaves nothing of %2").arg(c.times, second.FullName()));
        }
        EXPECT_FALSE(QFile::exists(Path("out.mp3")));
    }
}

// Frames of 1152 samples at 44.1 kHz last 26.12 ms: trims are counted in samples, so a cut lands
// on the frame that holds the time asked for, however far into the track (a count in whole
// milliseconds would cut 0.47 % late). The track's own Xing frame counts no time. Without a LAME
// tag, times count from the first decoded sample on, and the first track keeps the frame before
// its start as pre-roll.
TEST_F(FrameJoinerTest, TrimsLandOnTheFrameThatHoldsTheTimeAsked) {
    struct Case {
        const char* what;
        bool xing;
        std::int64_t startMs, endMs;
        std::uint32_t first, last; // serials kept
    };
    const Case cases[] = {
        // 180 × 44100 lies in frame 6890; 6889 is the pre-roll.
        {"start at 3:00", false, 180000, 0, 6889, 6999},
        {"start at 3:00 after a Xing frame", true, 180000, 0, 6889, 6999},
        // 2.4 s are 91.88 frames, so frame 91 holds it, after its pre-roll.
        {"start at 2.4 s", false, 2400, 0, 90, 6999},
        // The frame that holds 3:00 is the last kept.
        {"end at 3:00", true, 0, 180000, 0, 6890},
        // 49 frames last exactly 1.28 s: frame 48 ends on it, frame 49 lies past it.
        {"start at 1.28 s", false, 1280, 0, 47, 6999},
        {"end at 1.28 s", false, 0, 1280, 0, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        Mp3Builder builder;
        if (c.xing)
            builder.XingFrame({.frames = 7000});
        TrackItem& track = Track("a.mp3", builder.Frames(7000));
        track.SetStartTime(TimeSpan::FromMilliseconds(c.startMs));
        track.SetEndTime(TimeSpan::FromMilliseconds(c.endMs));
        FrameJoiner::Join(Tracks(), Path("out.mp3"), {});
        // The track's own Xing frame, or a new one.
        EXPECT_EQ(AudioSerials(Path("out.mp3")), Range(c.first, c.last));
    }
}

// 384 samples at 44.1 kHz last 8.71 ms; an untrimmed track is joined to its last frame.
TEST_F(FrameJoinerTest, AnUntrimmedTrackIsJoinedToItsLastFrame) {
    const FrameFormat layer1{.layer = 1, .bitRate = 192000};
    Track("a.mp3", Mp3Builder().Frames(200, layer1));
    Track("b.mp3", Mp3Builder().Frames(200, layer1));
    for (const TimeSpan end : {tracks_[1]->Time(), tracks_[1]->RoundedTime()}) {
        tracks_[1]->SetEndTime(end);
        const QString out = Path("out.mp3");
        FrameJoiner::Join(Tracks(), out, {});
        EXPECT_EQ(Serials(out).size(), 400u);
    }

    // 900 ms are 103.36 frames: the 104th holds the end.
    tracks_[1]->SetEndTime(TimeSpan::FromMilliseconds(900));
    FrameJoiner::Join(Tracks(), Path("out.mp3"), {});
    EXPECT_EQ(Serials(Path("out.mp3")).size(), 304u);
}

TEST_F(FrameJoinerTest, FirstXingFrameCountsEveryFrameWritten) {
    Track("a.mp3", Mp3Builder()
                       .Id3v2()
                       .XingFrame({.frames = 1000, .bytes = 5, .toc = true, .lameTag = true})
                       .Frames(999));
    Track("b.mp3", Mp3Builder().XingFrame({.frames = 2000, .lameTag = true}).Frames(1499));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});

    Mp3FileReader reader(out);
    const auto& xing = reader.XingHeader();
    ASSERT_TRUE(xing);
    // The frames after the Xing frame, as LAME counts them: 999 + 1499; the second track's Xing
    // frame is left out.
    EXPECT_EQ(xing->Frames(), 2498u);
    EXPECT_EQ(xing->Bytes(), QFileInfo(out).size() - reader.HeaderDataLength());
    EXPECT_EQ(xing->LameTagCrc(), xing->ComputeLameTagCrc());
    const auto toc = *xing->Toc();
    EXPECT_EQ(toc[0], 0);
    EXPECT_TRUE(std::is_sorted(toc.begin(), toc.end()));
    EXPECT_NEAR(toc[50], 128, 2);

    if (!QStandardPaths::findExecutable("mp3val").isEmpty()) {
        QProcess mp3val;
        mp3val.start("mp3val", {out});
        ASSERT_TRUE(mp3val.waitForFinished());
        const QString report = QString::fromLocal8Bit(mp3val.readAllStandardOutput());
        EXPECT_FALSE(report.contains("Wrong number")) << report.toStdString();
        EXPECT_FALSE(report.contains("WARNING") && report.contains("Xing")) << report.toStdString();
    }
}

// The seek table starts at the header frame, which lasts no time, and rises evenly over a
// constant bitrate: here 5 frames after the Xing frame, each a sixth of the bytes. An entry is
// rounded up to the step that lies in its frame, where rounding down would point before it.
TEST_F(FrameJoinerTest, TheSeekTableOfAShortJoinStartsAtItsStart) {
    Track("a.mp3", Mp3Builder().XingFrame({.frames = 5, .toc = true, .lameTag = true}).Frames(5));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    const Mp3FileReader reader(out);
    const auto toc = *reader.XingHeader()->Toc();
    EXPECT_EQ(toc[0], 0);
    // A fifth of the time: past the header frame and one more, a step into that frame.
    EXPECT_EQ(toc[20], 256 * 2 / 6 + 1);
    EXPECT_TRUE(std::is_sorted(toc.begin(), toc.end()));
}

// Frames of other sizes between two points of the seek table must not move an entry out of the
// frame that holds its time: each case mixes loud and quiet frames in a short output.
TEST_F(FrameJoinerTest, EverySeekEntryLiesInTheFrameThatHoldsItsTime) {
    const FrameFormat loud{.bitRate = 320000};
    const FrameFormat quiet{.bitRate = 32000};
    const auto vbr = [&](int frames) {
        return Mp3Builder()
            .XingFrame(
                {.frames = static_cast<std::uint32_t>(3 * frames), .toc = true, .lameTag = true})
            .Frames(frames, loud)
            .Frames(frames, quiet)
            .Frames(frames, loud);
    };
    using Testing::SeekTolerance;
    struct Case {
        const char* what;
        std::function<void()> tracks;
        SeekTolerance tolerance = SeekTolerance::Exact;
    };
    const std::vector<Case> cases = {
        {"one short track", [&] { Track("a.mp3", vbr(12)); }},
        {"a VBRI track, then a Xing track",
         [&] {
             Track("a.mp3",
                   Mp3Builder().VbriFrame(40, 20000, 4, 10).Frames(30, quiet).Frames(10, loud));
             Track("b.mp3", vbr(18));
         }},
        {"a start cut, whose first frames are re-laid",
         [&] { Track("a.mp3", vbr(20)).SetStartTime(TimeSpan::FromMilliseconds(300)); }},
        {"more frames than steps of the table", [&] { Track("a.mp3", vbr(200)); }},
        {"longer than the frames counted one by one", [&] { Track("a.mp3", vbr(1500)); },
         SeekTolerance::WithinAStep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        c.tracks();
        const QString out = Path("out.mp3");
        FrameJoiner::Join(Tracks(), out, {});
        for (const auto& entry : Testing::MisplacedSeekEntries(out, c.tolerance))
            ADD_FAILURE() << entry;
    }
}

TEST_F(FrameJoinerTest, FirstXingFrameIsKeptWhateverTheStartTime) {
    const auto xing = XingFields{.frames = 1, .quality = 42, .lameTag = true, .delay = 0};
    Track("a.mp3", Mp3Builder().XingFrame(xing, At48k).Frames(500, At48k));
    tracks_[0]->SetStartTime(TimeSpan::FromSeconds(10));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    const auto serials = Serials(out);
    // The Xing frame, which carries no serial and no time, then the frames from the one that
    // holds 10 s and the decoder's 529 samples (frame 417) on, after it frame 416 as pre-roll.
    ASSERT_EQ(serials.size(), 1u + (500 - 416));
    EXPECT_EQ(serials[0], ~0u);
    EXPECT_EQ(serials[1], 416u);
    const Mp3FileReader reader(out);
    EXPECT_EQ(reader.XingHeader()->Quality(), 42u) << "the track's own";
    EXPECT_EQ(reader.XingHeader()->Frames(), serials.size() - 1);
}

// Without a header of its own, a constant stream gets an Info frame with a LAME tag, which the
// later track's header does not make.
TEST_F(FrameJoinerTest, AFirstTrackWithoutAHeaderGetsAnInfoFrame) {
    Track("a.mp3", Mp3Builder().Frames(3, At48k));
    Track("b.mp3", Mp3Builder().XingFrame({.frames = 77, .lameTag = true}, At48k).Frames(3, At48k));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    const Mp3FileReader reader(out);
    ASSERT_TRUE(reader.XingHeader());
    const auto& info = *reader.XingHeader();
    EXPECT_TRUE(info.IsInfo());
    // With the silent frame before a, which has no LAME tag.
    EXPECT_EQ(info.Frames(), 7u);
    EXPECT_EQ(info.Bytes(), QFileInfo(out).size());
    EXPECT_TRUE(info.HasLameTag());
    EXPECT_EQ(info.LameTagCrc(), info.ComputeLameTagCrc());
    EXPECT_EQ(info.Mp3Frame().Header().SampleRate(), 48000);
    EXPECT_EQ(AudioSerials(out), (std::vector<std::uint32_t>{0, 1, 2, 0, 1, 2}));
}

// At 32 kbit/s and 44.1 kHz a frame has no room for the tag: the header frame is of a higher
// bitrate, and the stream, constant but for it, is described as varying (a reader that took an
// Info frame's LAME tag for a constant stream found no length in it).
TEST_F(FrameJoinerTest, AHeaderFrameOfAHigherBitRateMakesTheStreamVarying) {
    const FrameFormat slow{.bitRate = 32000};
    Track("a.mp3", Mp3Builder().Frames(3, slow));
    Track("b.mp3", Mp3Builder().Frames(3, slow));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    const Mp3FileReader reader(out);
    ASSERT_TRUE(reader.XingHeader());
    const auto& xing = *reader.XingHeader();
    EXPECT_GT(xing.Mp3Frame().Header().BitRate(), 32000);
    EXPECT_FALSE(xing.IsInfo());
    EXPECT_NE(xing.Method(), XingHeader::MethodCbr) << "its LAME tag says constant";
    EXPECT_EQ(xing.Frames(), 7u); // with the silent frame before a, which has no LAME tag
    EXPECT_EQ(xing.LameTagCrc(), xing.ComputeLameTagCrc());
}

// A header frame in another format than the frames, or without a frame count or a LAME tag, is
// replaced.
TEST_F(FrameJoinerTest, AHeaderThatCannotDescribeTheFramesIsReplaced) {
    const struct {
        const char* what;
        Mp3Builder file;
        // Where no encoder delay is read (a header frame of another sample rate is not taken
        // for the track's), a silent frame stands before the track.
        bool silentFrame;
    } cases[] = {
        {"another sample rate",
         Mp3Builder().XingFrame({.frames = 3, .lameTag = true}).Frames(3, At48k), true},
        {"stereo before mono",
         Mp3Builder()
             .XingFrame({.frames = 3, .lameTag = true}, At48k)
             .Frames(3, FrameFormat{.sampleRate = 48000, .channels = ChannelMode::Mono}),
         false},
        {"no frame count",
         Mp3Builder().XingFrame({.bytes = 5, .lameTag = true}, At48k).Frames(3, At48k), false},
        {"no LAME tag for the delay and padding",
         Mp3Builder().XingFrame({.frames = 3}, At48k).Frames(3, At48k), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        Track("a.mp3", c.file);
        const QString out = Path("out.mp3");
        FrameJoiner::Join(Tracks(), out, {});
        const Mp3FileReader reader(out);
        ASSERT_TRUE(reader.XingHeader());
        const auto header = reader.XingHeader()->Mp3Frame().Header();
        const auto audio = reader.Index().FirstAudioHeader();
        EXPECT_TRUE(header.Agrees(audio));
        EXPECT_EQ(header.Channels(), audio.Channels());
        EXPECT_EQ(reader.XingHeader()->Frames(), c.silentFrame ? 4u : 3u);
        EXPECT_EQ(AudioSerials(out), Range(0, 2));
    }
}

// The rewritten header tells players about the joined file: Xing once the bitrate varies, the
// first track's encoder delay and the last one's padding (where a trim cut them off, what makes
// gapless players start and end on the samples asked), and no ReplayGain of the first track alone.
TEST_F(FrameJoinerTest, TheHeaderDescribesTheJoinedFile) {
    const FrameFormat at320{.bitRate = 320000};
    const XingFields firstInfo{.info = true,
                               .frames = 20,
                               .toc = true,
                               .lameTag = true,
                               .delay = 576,
                               .padding = 300,
                               .radioGain = 0x2ABC};
    struct Case {
        const char* what;
        bool varying;    // the second track mixes bitrates
        bool lastLame;   // the second track has a LAME tag, padding 700
        bool startFirst; // the first track has a start time
        bool endLast;    // the second track has an end time
        const char* tag;
        int delay, padding;
    };
    // The LAME tag's method follows the header: constant under Info, variable under Xing. A last
    // track without a LAME tag leaves the samples the decoder's delay holds back as padding.
    const Case cases[] = {
        {"one bitrate", false, true, false, false, "Info", 576, 700},
        {"varying bitrate", true, false, false, false, "Xing", 576, 529},
        // 100 ms after the delay of 576 + 529 samples is sample 5515, in frame 4; with frame 3 as
        // pre-roll, 2059 samples precede it, 529 of which the decoder's delay accounts for.
        {"first track trimmed at its start", false, true, true, false, "Info", 1530, 700},
        // Sample 5515 again: frame 4, which ends 245 samples later, is the last; the decoder's
        // delay holds back the end by 529 more.
        {"last track trimmed at its end", false, true, false, true, "Info", 576, 774},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        Track("a.mp3", Mp3Builder().XingFrame(firstInfo).Frames(20));
        Mp3Builder second;
        if (c.lastLame)
            second.XingFrame({.info = true, .frames = 20, .lameTag = true, .padding = 700});
        second.Frames(10);
        if (c.varying)
            second.Frames(10, at320);
        Track("b.mp3", second);
        if (c.startFirst)
            tracks_[0]->SetStartTime(TimeSpan::FromMilliseconds(100));
        if (c.endLast)
            tracks_[1]->SetEndTime(TimeSpan::FromMilliseconds(100));
        const QString out = Path("out.mp3");
        FrameJoiner::Join(Tracks(), out, {});

        Mp3FileReader reader(out);
        const auto& xing = reader.XingHeader();
        ASSERT_TRUE(xing);
        const bool info = std::string(c.tag) == "Info";
        EXPECT_EQ(xing->IsInfo(), info);
        EXPECT_EQ(xing->Method(), info ? XingHeader::MethodCbr : XingHeader::MethodVbr);
        EXPECT_EQ(xing->EncoderDelay(), c.delay);
        EXPECT_EQ(xing->Padding(), c.padding);
        EXPECT_EQ(xing->LameTagCrc(), xing->ComputeLameTagCrc());
        const auto layout = Testing::LayoutOf(firstInfo);
        const auto frame = xing->Mp3Frame().RawData();
        EXPECT_EQ(frame[*layout.lameTag + 15] | frame[*layout.lameTag + 16], 0) << "ReplayGain";
    }
}

// Where each track went is read off the frames written, on the timeline players show once they
// have skipped the encoder delay.
TEST_F(FrameJoinerTest, TellsWhereEachTrackWentAndRewritesTheHeaderDataWithIt) {
    const TrackItem& a = Track(
        "a.mp3",
        Mp3Builder().Id3v2().XingFrame({.info = true, .lameTag = true, .delay = 576}).Frames(20));
    const TrackItem& b = Track("b.mp3", Mp3Builder().Id3v2().Frames(10));
    const qint64 headerB = qint64(Mp3FileReader(b.FullName()).GetHeaderData().size());
    const auto samples = [](std::int64_t count) {
        return TimeSpan::FromTicks(count * TimeSpan::TicksPerSecond / 44100);
    };
    const std::vector<std::uint8_t> placeholder(100, 'a'), final(100, 'b');
    std::vector<JoinLayout> seen;
    JoinOptions options;
    options.HeaderData = placeholder;
    options.FinalHeaderData = [&](const JoinLayout& layout, const auto& loudness) {
        EXPECT_FALSE(loudness) << "not asked for";
        seen.push_back(layout);
        return final;
    };
    const QString out = Path("out.mp3");
    const std::optional<JoinLayout> layout = FrameJoiner::Join(Tracks(), out, {}, options);

    ASSERT_TRUE(layout);
    // The output's own header frame stands in for the first track's Info frame, which the join
    // leaves out: the first track's audio starts behind it.
    const auto frameSize = [](const QString& path) {
        return qint64(Mp3FileReader(path).Index().Xing->Mp3Frame().RawData().size());
    };
    const std::int64_t audioOfA = a.Length() -
                                  qint64(Mp3FileReader(a.FullName()).GetHeaderData().size()) -
                                  frameSize(a.FullName());
    const std::int64_t start = 100 + frameSize(out);
    ASSERT_EQ(layout->TrackStarts.size(), 2u);
    EXPECT_EQ(layout->TrackStarts[0], (OutputPoint{TimeSpan::Zero(), start}));
    // b has no LAME tag: its first sample plays as the decoder's delay has passed behind a's.
    EXPECT_EQ(layout->TrackStarts[1].Offset, start + audioOfA);
    EXPECT_NEAR(layout->TrackStarts[1].Time.Ticks(), samples(20 * 1152 - 576 - 529).Ticks(),
                TimeSpan::TicksPerMillisecond / 5);
    // b has no LAME tag: the decoder's delay holds back its last 529 samples.
    EXPECT_EQ(layout->End, (OutputPoint{samples(30 * 1152 - 576 - 529),
                                        start + audioOfA + b.Length() - headerB}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].TrackStarts, layout->TrackStarts);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), layout->End.Offset);
    EXPECT_EQ(bytes.left(100), QByteArray(100, 'b'));
    EXPECT_EQ(FrameSerial(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()) +
                                        layout->TrackStarts[1].Offset,
                                    std::size_t(bytes.size() - layout->TrackStarts[1].Offset))),
              0u)
        << "the second track's first frame";

    // Header data of another size would move the frames the layout points at.
    options.FinalHeaderData = [](const JoinLayout&, const auto&) {
        return std::vector<std::uint8_t>(99);
    };
    EXPECT_THROW(FrameJoiner::Join(Tracks(), Path("other.mp3"), {}, options), std::logic_error);
    EXPECT_FALSE(QFile::exists(Path("other.mp3")));
}

// Without a header of its own, a stream of varying bitrate gets a Xing frame in the first
// track's format, so that players know its length and can seek.
TEST_F(FrameJoinerTest, AVaryingStreamWithoutAHeaderGetsAXingFrame) {
    const FrameFormat mono{.channels = ChannelMode::Mono};
    const FrameFormat mono320{.bitRate = 320000, .channels = ChannelMode::Mono};
    Track("a.mp3", Mp3Builder().Id3v2().Frames(30, mono).Frames(30, mono320));
    Track("b.mp3", Mp3Builder().Frames(40, mono));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});

    Mp3FileReader reader(out);
    EXPECT_EQ(reader.GetHeaderData(), Mp3FileReader(Path("a.mp3")).GetHeaderData());
    const auto& xing = reader.XingHeader();
    ASSERT_TRUE(xing);
    EXPECT_FALSE(xing->IsInfo());
    // a has no LAME tag: a silent frame before it takes the decoder's delay, and the encoder
    // delay written is what is left of that frame.
    EXPECT_EQ(xing->Frames(), 101u);
    EXPECT_EQ(xing->Bytes(), QFileInfo(out).size() - reader.HeaderDataLength());
    EXPECT_TRUE(xing->HasLameTag());
    EXPECT_EQ(xing->EncoderDelay(), 1152 - 529);
    const auto header = xing->Mp3Frame().Header();
    EXPECT_EQ(header.SampleRate(), 44100);
    EXPECT_EQ(header.Channels(), ChannelMode::Mono);
    // Every frame's time, the silent one's too, as the reader counts a file's frames.
    EXPECT_EQ(reader.TotalTime(),
              TimeSpan::FromTicks(101 * 1152 * TimeSpan::TicksPerSecond / 44100));
    auto serials = Serials(out);
    ASSERT_GE(serials.size(), 2u);
    EXPECT_EQ(serials[0], ~0u);
    EXPECT_EQ(serials[1], ~0u) << "no silent frame before a";
    serials.erase(serials.begin(), serials.begin() + 2);
    EXPECT_EQ(serials, [] {
        auto r = Range(0, 59);
        for (std::uint32_t s = 0; s < 40; ++s)
            r.push_back(s);
        return r;
    }());
}

// Readers take a VBRI frame count each in their own way: the output gets a Xing header instead.
TEST_F(FrameJoinerTest, AVbriHeaderGivesWayToAXingHeader) {
    Track("a.mp3", Mp3Builder().VbriFrame(1000, 5, 10, 100).Frames(640));
    Track("b.mp3", Mp3Builder().Frames(320).Frames(320, FrameFormat{.bitRate = 320000}));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});

    Mp3FileReader reader(out);
    EXPECT_FALSE(reader.VbriHeader());
    ASSERT_TRUE(reader.XingHeader());
    const auto& xing = *reader.XingHeader();
    EXPECT_FALSE(xing.IsInfo());
    // With the silent frame before a, which has no LAME tag.
    EXPECT_EQ(xing.Frames(), 1281u);
    EXPECT_EQ(xing.Bytes(), QFileInfo(out).size());
    EXPECT_EQ(AudioSerials(out).size(), 1280u);
}

// The later tracks' Xing and Info frames, which decode as silence, are left out unless kept.
TEST_F(FrameJoinerTest, TheLaterHeaderFramesAreLeftOutUnlessKept) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "default");
        tracks_.clear();
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
            Track(name, Mp3Builder().XingFrame({.info = true, .frames = 5}).Frames(5));
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        FrameJoiner::Join(Tracks(), buffer, {}, {.KeepHeaders = keep});
        buffer.close();
        const QString out = Path("out.mp3");
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
        file.close();
        const auto serials = Serials(out);
        // The output's header frame and the silent frame before a (whose Info frame has no LAME
        // tag), and b's and c's header frames where kept.
        const auto headers = std::count(serials.begin(), serials.end(), ~0u);
        EXPECT_EQ(headers, keep ? 4 : 2);
        EXPECT_EQ(serials.size(), 15u + headers);
        EXPECT_EQ(Mp3FileReader(out).XingHeader()->Frames(), 15u + headers - 1);
    }
}

TEST_F(FrameJoinerTest, FileAndStreamOutputsAreIdentical) {
    Track("a.mp3",
          Mp3Builder().Id3v2().XingFrame({.frames = 1, .bytes = 1, .toc = true}).Frames(50));
    Track("b.mp3", Mp3Builder().Id3v2().Frames(20).Id3v1());
    tracks_[1]->SetStartTime(TimeSpan::FromMilliseconds(100));
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), JoinToBuffer());
}

// A pipe as the join sees one: bytes in order, with no going back.
class Pipe final : public QIODevice {
public:
    Pipe() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    bool seek(qint64) override {
        ADD_FAILURE() << "a pipe was sought";
        return false;
    }

    QByteArray bytes;
    // Called once, before the first byte goes in.
    std::function<void()> beforeFirstByte;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (beforeFirstByte)
            std::exchange(beforeFirstByte, {})();
        bytes.append(data, length);
        return length;
    }
};

// Into a stream that cannot seek, the join works out the header frame and the final header data
// before it writes the first byte, and writes what it writes into a file.
TEST_F(FrameJoinerTest, AStreamGetsTheBytesAFileGets) {
    const XingFields lameInfo{
        .info = true, .frames = 20, .toc = true, .lameTag = true, .delay = 576, .padding = 300};
    const FrameFormat at320{.bitRate = 320000};
    auto longTag = Mp3Builder().Id3v2(3, 64).Build();
    longTag[7] = 0x01; // claims 16 KiB more than it holds
    const auto ms = [](int count) { return TimeSpan::FromMilliseconds(count); };
    // Header data of the join's own, rewritten with where the tracks went.
    const auto layoutText = [](const JoinLayout& layout, const auto&) {
        QByteArray text;
        for (const OutputPoint& start : layout.TrackStarts)
            text += QByteArray::number(start.Offset) + ' ' + QByteArray::number(start.Time.Ticks());
        text += ' ' + QByteArray::number(layout.End.Offset);
        text = text.leftJustified(200, '.');
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    struct Case {
        const char* what;
        std::vector<Mp3Builder> tracks;
        TimeSpan start, end; // of the first track, of the last
        JoinOptions options;
    };
    const Case cases[] = {
        {"the first track's Info frame serves",
         {Mp3Builder().Id3v2().XingFrame(lameInfo).Frames(20), Mp3Builder().Id3v2().Frames(10)}},
        {"a new Info frame", {Mp3Builder().Id3v2().Frames(30), Mp3Builder().Frames(10).Id3v1()}},
        {"varying bitrates, trimmed at both ends",
         {Mp3Builder().XingFrame(lameInfo).Frames(20).Frames(20, at320),
          Mp3Builder().Frames(10, at320).Frames(30)},
         ms(100),
         ms(500)},
        {"a first tag cut to its bytes",
         {Mp3Builder().Bytes(longTag).Frames(20), Mp3Builder().Frames(5)}},
        {"the header frames of every track kept",
         {Mp3Builder().XingFrame(lameInfo).Frames(5), Mp3Builder().XingFrame(lameInfo).Frames(5)},
         {},
         {},
         {.KeepHeaders = true}},
        {"no header data",
         {Mp3Builder().Id3v2().Frames(5), Mp3Builder().Frames(5)},
         {},
         {},
         {.HeaderData = std::vector<std::uint8_t>()}},
        {"header data rewritten with the layout",
         {Mp3Builder().Id3v2().XingFrame(lameInfo).Frames(20), Mp3Builder().Frames(30)},
         ms(50),
         {},
         {.HeaderData = std::vector<std::uint8_t>(200), .FinalHeaderData = layoutText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        for (std::size_t i = 0; i < c.tracks.size(); ++i)
            Track(QString("%1.mp3").arg(i), c.tracks[i]);
        if (!c.start.IsZero())
            tracks_.front()->SetStartTime(c.start);
        if (!c.end.IsZero())
            tracks_.back()->SetEndTime(c.end);
        const QString out = Path("out.mp3");
        const auto fileLayout = FrameJoiner::Join(Tracks(), out, {}, c.options);
        ASSERT_TRUE(fileLayout);
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));

        Pipe pipe;
        JoinLayout streamLayout;
        std::vector<qsizetype> seenAtReports;
        ASSERT_TRUE(FrameJoiner::Join(
            Tracks(), pipe,
            [&](int) {
                seenAtReports.push_back(pipe.bytes.size());
                return false;
            },
            c.options, &streamLayout));
        EXPECT_EQ(pipe.bytes, file.readAll());
        EXPECT_EQ(streamLayout.TrackStarts, fileLayout->TrackStarts);
        EXPECT_EQ(streamLayout.End, fileLayout->End);
        seenAtReports.pop_back(); // the report at 100%, once every byte is out
        EXPECT_EQ(seenAtReports, std::vector<qsizetype>(c.tracks.size(), 0))
            << "bytes written before every track was planned";
    }
}

// The join works on the caller's tracks, not a copy: one read in part takes its walk's figures
// and lets the walk go once it is copied, so that a join of many tracks holds no walk of each;
// one read whole keeps the walk it came with.
TEST_F(FrameJoinerTest, JoinsTheTracksInPlaceAndLetsTheWalksItMadeGo) {
    Track("a.mp3", Mp3Builder().Frames(10));
    // Its first frames, at 128 kbit/s, tell its length wrong.
    const TrackItem& b =
        Track("b.mp3", Mp3Builder().Frames(100).Frames(200, FrameFormat{.bitRate = 320000}));
    ASSERT_NE(JoinTrack::Estimated(b.FullName()).Time, b.Time());
    for (const bool estimated : {false, true}) {
        SCOPED_TRACE(estimated ? "read in part" : "read whole");
        std::vector<JoinTrack> tracks = Tracks();
        if (estimated)
            for (JoinTrack& track : tracks)
                track = JoinTrack::Estimated(track.FullName);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        ASSERT_TRUE(FrameJoiner::Join(tracks, buffer, {}));
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            SCOPED_TRACE(i);
            const TrackItem& item = *tracks_[i];
            EXPECT_EQ(tracks[i].Time, item.Time());
            EXPECT_EQ(tracks[i].Frames, estimated ? nullptr : item.Frames());
        }
    }
}

// A track's file is opened again for its copy into a stream: one changed since the join was
// planned fails it by name, and a stop is seen while the bytes go out.
TEST_F(FrameJoinerTest, AStreamIsCheckedAndStoppedWhileItsBytesGoOut) {
    Track("a.mp3", Mp3Builder().Frames(10));
    Track("b.mp3", Mp3Builder().Frames(30000));
    const QString b = Path("b.mp3");
    for (const bool estimated : {false, true}) {
        SCOPED_TRACE(estimated ? "read in part" : "read whole");
        std::vector<JoinTrack> tracks = Tracks();
        if (estimated)
            for (JoinTrack& track : tracks)
                track = JoinTrack::Estimated(track.FullName);
        Pipe pipe;
        pipe.beforeFirstByte = [&] { Mp3Builder().Frames(30000).WriteTo(b); };
        try {
            FrameJoiner::Join(std::move(tracks), pipe, {});
            ADD_FAILURE() << "streamed a track that changed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), (b + " changed since it was added; add it again").toStdString());
        }
        tracks_.back() = std::make_unique<TrackItem>(b);
    }
    Pipe pipe;
    bool stop = false;
    pipe.beforeFirstByte = [&] { stop = true; };
    EXPECT_FALSE(FrameJoiner::Join(Tracks(), pipe, {}, {.StopRequested = [&] { return stop; }}));
    EXPECT_LT(pipe.bytes.size(), 1 << 20);
    EXPECT_THROW(FrameJoiner::Join(Tracks(), pipe, {}, {.MeasureLoudness = true}),
                 std::logic_error);
}

TEST_F(FrameJoinerTest, ReplacesAnExistingOutput) {
    Track("a.mp3", Mp3Builder().Frames(3));
    const QString out = Path("out.mp3");
    Mp3Builder().Frames(40).WriteTo(out);
    FrameJoiner::Join(Tracks(), out, {});
    EXPECT_EQ(AudioSerials(out).size(), 3u);
}

TEST_F(FrameJoinerTest, AFolderAtTheOutputFailsTheJoinAndIsKept) {
    Track("a.mp3", Mp3Builder().Frames(3));
    const QString out = Path("busy.mp3");
    ASSERT_TRUE(QDir().mkpath(out + "/inside"));
    try {
        FrameJoiner::Join(Tracks(), out, {});
        ADD_FAILURE() << "joined into a folder";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith(out + ": could not be replaced: it is a folder"))
            << e.what();
    }
    EXPECT_TRUE(QFileInfo(out + "/inside").isDir());
}

TEST_F(FrameJoinerTest, RefusesAnOutputThatIsOneOfTheTracks) {
    Track("a.mp3", Mp3Builder().Frames(3));
    const auto original = Mp3Builder().Frames(5).Build();
    Track("b.mp3", Mp3Builder().Frames(5));
    ASSERT_TRUE(QFile::link(Path("b.mp3"), Path("link.mp3")));
    for (const QString& out : {Path("b.mp3"), Path("link.mp3"), dir_.path() + "/./b.mp3",
                               dir_.path() + "/../" + QDir(dir_.path()).dirName() + "/b.mp3"}) {
        SCOPED_TRACE(out.toStdString());
        try {
            FrameJoiner::Join(Tracks(), out, {});
            ADD_FAILURE() << "joined into one of its inputs";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(out));
        }
        QFile file(Path("b.mp3"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(),
                  QByteArray(reinterpret_cast<const char*>(original.data()), original.size()));
    }
}

TEST_F(FrameJoinerTest, AnOutputThatRefusesBytesIsAFailure) {
    Track("a.mp3", Mp3Builder().Id3v2().Frames(3));
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(FrameJoiner::Join(Tracks(), readOnly, {}), std::runtime_error);
}

TEST_F(FrameJoinerTest, AnUnreadableTrackFailsNamingIt) {
    Track("a.mp3", Mp3Builder().Frames(3));
    Track("b.mp3", Mp3Builder().Frames(3));
    QFile bad(Path("b.mp3"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not audio at all");
    bad.close();
    const QString out = Path("out.mp3");
    try {
        FrameJoiner::Join(Tracks(), out, {});
        ADD_FAILURE() << "joined an unreadable track";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("b.mp3")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(out)) << "a partial file with a stale header serves nobody";
}

// The old output is replaced only by a complete new one: a join that fails or is stopped, at a
// report or in the middle of a track, leaves it as it was, and no file of its own behind.
TEST_F(FrameJoinerTest, AnExistingOutputSurvivesAJoinThatDoesNotComplete) {
    struct Case {
        const char* what;
        int stopAtReport;  // -1: never
        bool stopMidTrack; // asked while the first track is copied
        bool failing;      // the second track is no MP3 file
    };
    const Case cases[] = {
        {"stopped at a report", 50, false, false},
        {"stopped at the final report", 100, false, false},
        {"stopped while a track is copied", -1, true, false},
        {"failed on a later track", -1, false, true},
    };
    const QString out = Path("out.mp3");
    const auto old = Mp3Builder().Frames(40).Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracks_.clear();
        // Large enough for several chunks of the copy.
        Track("a.mp3", Mp3Builder().Frames(30000));
        Track("b.mp3", Mp3Builder().Frames(10));
        if (c.failing) {
            QFile bad(Path("b.mp3"));
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write("not audio at all, and of another size");
        }
        Mp3Builder().Bytes(old).WriteTo(out);
        const auto inputs = Inputs();
        int asked = 0;
        const JoinOptions options{.StopRequested = [&] { return c.stopMidTrack && ++asked > 1; }};
        const auto report = [&](int percent) { return percent == c.stopAtReport; };
        if (c.failing)
            EXPECT_THROW(FrameJoiner::Join(Tracks(), out, report, options), std::runtime_error);
        else
            EXPECT_NO_THROW(FrameJoiner::Join(Tracks(), out, report, options));

        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(reinterpret_cast<const char*>(old.data()),
                                             static_cast<qsizetype>(old.size())));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
            << QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        EXPECT_EQ(Inputs(), inputs);
    }
}

// A file cut short while it is copied, or after it was loaded, fails by its name: never a bus
// error, never a join silently short.
TEST_F(FrameJoinerTest, ATrackThatShrinksFailsNamingIt) {
    for (const bool whileCopied : {true, false}) {
        SCOPED_TRACE(whileCopied ? "while it is copied" : "after it was loaded");
        tracks_.clear();
        Track("a.mp3", Mp3Builder().Frames(30000));
        const QString path = Path("a.mp3");
        int asked = 0;
        const JoinOptions options{.StopRequested = [&] {
            if (whileCopied && ++asked == 2) {
                EXPECT_EQ(::truncate(QFile::encodeName(path).constData(), 1 << 20), 0);
            }
            return false;
        }};
        if (!whileCopied) {
            EXPECT_EQ(::truncate(QFile::encodeName(path).constData(), 1 << 20), 0);
        }
        try {
            FrameJoiner::Join(Tracks(), Path("out.mp3"), {}, options);
            ADD_FAILURE() << "joined a file that shrank";
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(path) && message.contains("changed")) << e.what();
        }
        EXPECT_FALSE(QFile::exists(Path("out.mp3")));
    }
}

// A track is joined as it was added, or not at all: a file rewritten, touched or replaced since
// then, before the join or while it is copied, fails the join by its name and leaves the old
// output as it was; also a track read only in part, whose walk comes with its copy.
TEST_F(FrameJoinerTest, ATrackChangedSinceItWasAddedFailsNamingIt) {
    // A file replaced while it is copied is read to its end through the descriptor the copy
    // opened, whose stamp is the one added: the join holds the track as it was added.
    struct Case {
        const char* what;
        bool whileCopied;
        std::function<void(const QString& path)> change;
        bool joinsAsAdded = false;
    };
    const auto replaceWith = [this](const QString& path, const Mp3Builder& builder) {
        builder.WriteTo(Path("new.tmp"));
        ASSERT_EQ(::rename(QFile::encodeName(Path("new.tmp")).constData(),
                           QFile::encodeName(path).constData()),
                  0);
    };
    const auto rewrite = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 2);
        file.write(QByteArray(4096, '\0'));
    };
    const auto touch = [](const QString& path) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        status.st_mtim.tv_nsec = (status.st_mtim.tv_nsec + 1) % 1000000000;
        const timespec times[2] = {status.st_atim, status.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    const Case cases[] = {
        {"rewritten in place at the same size", false, rewrite},
        {"touched by a nanosecond", false, touch},
        {"replaced by a copy of itself", false,
         [&](const QString& path) { replaceWith(path, Mp3Builder().Frames(30000)); }},
        {"replaced by a longer file at another sample rate", false,
         [&](const QString& path) { replaceWith(path, Mp3Builder().Frames(40000, At48k)); }},
        {"replaced while it is copied", true,
         [&](const QString& path) { replaceWith(path, Mp3Builder().Frames(30000, At48k)); }, true},
    };
    const QString out = Path("out.mp3");
    Track("a.mp3", Mp3Builder().Frames(10));
    Track("b.mp3", Mp3Builder().Frames(30000));
    const QString reference = Path("reference.mp3");
    FrameJoiner::Join(Tracks(), reference, {});
    QFile referenceFile(reference);
    ASSERT_TRUE(referenceFile.open(QIODevice::ReadOnly));
    const QByteArray joined = referenceFile.readAll();
    referenceFile.remove();
    for (const bool estimated : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(estimated ? "read in part" : "read whole");
            tracks_.clear();
            Track("a.mp3", Mp3Builder().Frames(10));
            Track("b.mp3", Mp3Builder().Frames(30000));
            Mp3Builder().Frames(4).WriteTo(out);
            QFile oldFile(out);
            ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
            const QByteArray oldBytes = oldFile.readAll();
            const QString path = Path("b.mp3");
            int asked = 0;
            const JoinOptions options{.StopRequested = [&] {
                if (c.whileCopied && ++asked == 3)
                    c.change(path);
                return false;
            }};
            std::vector<JoinTrack> tracks = Tracks();
            if (estimated)
                for (JoinTrack& track : tracks)
                    track = JoinTrack::Estimated(track.FullName);
            if (!c.whileCopied)
                c.change(path);
            const auto inputs = Inputs();
            try {
                FrameJoiner::Join(std::move(tracks), out, {}, options);
                EXPECT_TRUE(c.joinsAsAdded) << "joined a track that changed";
            } catch (const std::runtime_error& e) {
                EXPECT_FALSE(c.joinsAsAdded) << e.what();
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          path + " changed since it was added; add it again");
            }
            QFile after(out);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), c.joinsAsAdded ? joined : oldBytes);
            if (!c.whileCopied) {
                EXPECT_EQ(Inputs(), inputs);
            }
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
                << QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        }
}

// Without a replace allowed, a file that appears under the output's name during the join is
// kept as it is, and the join fails naming it.
TEST_F(FrameJoinerTest, WithoutReplaceAFileThatAppearsDuringTheJoinIsKept) {
    Track("a.mp3", Mp3Builder().Frames(30000));
    const QString out = Path("out.mp3");
    const JoinOptions options{.StopRequested =
                                  [&] {
                                      if (!QFile::exists(out))
                                          Mp3Builder().Frames(2).WriteTo(out);
                                      return false;
                                  },
                              .ReplaceExisting = false};
    try {
        FrameJoiner::Join(Tracks(), out, {}, options);
        ADD_FAILURE() << "replaced a file that appeared";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(out + ": a file of this name appeared"))
            << e.what();
    }
    EXPECT_EQ(Serials(out).size(), 2u);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A first tag that claims more bytes than precede the audio would, in the longer output, claim
// the first frames too: its size is cut to where its bytes end.
TEST_F(FrameJoinerTest, AFirstTagThatRunsPastItsBytesIsCutToThem) {
    auto tagged = Mp3Builder().Id3v2(3, 64).Build();
    const std::size_t tagLength = tagged.size();
    tagged[6] = 0x00, tagged[7] = 0x01, tagged[8] = 0x00, tagged[9] = 0x00; // 16 KiB
    Track("a.mp3", Mp3Builder().Bytes(tagged).Frames(20));
    Track("b.mp3", Mp3Builder().Frames(40));
    const auto inputs = Inputs();
    const QString out = Path("out.mp3");
    FrameJoiner::Join(Tracks(), out, {});
    EXPECT_EQ(Inputs(), inputs);
    Mp3FileReader reader(out);
    const auto header = reader.GetHeaderData();
    ASSERT_EQ(header.size(), tagLength);
    const auto size = header[6] << 21 | header[7] << 14 | header[8] << 7 | header[9];
    EXPECT_EQ(size, static_cast<int>(tagLength) - 10);
    EXPECT_TRUE(std::equal(header.begin() + 10, header.end(), tagged.begin() + 10));
    EXPECT_EQ(AudioSerials(out).size(), 60u);
}

TEST_F(FrameJoinerTest, AnOutputThatIsNoRegularFileIsRefused) {
    Track("a.mp3", Mp3Builder().Frames(3));
    const auto inputs = Inputs();
    const QString fifo = Path("pipe.mp3");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& out : {fifo, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(out.toStdString());
        try {
            FrameJoiner::Join(Tracks(), out, {});
            ADD_FAILURE() << "joined into " << out.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(out + ": not a regular file"))
                << e.what();
        }
    }
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_EQ(Inputs(), inputs);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
