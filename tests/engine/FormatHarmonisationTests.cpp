// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Conversion.h"
#include "engine/JoinPlan.h"
#include "model/TrackItem.h"
#include "support/Mp3Builder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;
using Testing::XingFields;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives every test its own tracks, a stand-in encoder named lame as the only program on PATH,
// and a temporary folder of its own, so that leftovers can be seen.
class FormatHarmonisationTest : public testing::Test {
protected:
    void SetUp() override {
        savedPath_ = qgetenv("PATH");
        savedTemp_ = qgetenv("TMPDIR");
        QDir(work_.path()).mkdir(QStringLiteral("tools"));
        QDir(work_.path()).mkdir(QStringLiteral("temp"));
        qputenv("PATH", QFile::encodeName(ToolsFolder()));
        qputenv("TMPDIR", QFile::encodeName(TempFolder()));
    }
    void TearDown() override {
        tracks_.clear();
        qputenv("PATH", savedPath_);
        qputenv("TMPDIR", savedTemp_);
    }

    QString ToolsFolder() const { return work_.filePath(QStringLiteral("tools")); }
    QString TempFolder() const { return work_.filePath(QStringLiteral("temp")); }

    // The encoder records its arguments, then runs body with $in and $out set to its last two.
    void InstallEncoder(const char* body) {
        QFile script(ToolsFolder() + QStringLiteral("/lame"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do in=$out; out=$a; done\n"
                     "printf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/calls\"\n");
        script.write(body);
        script.write("\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    // body, run once calls encoders have started (or after five seconds), so that a failure
    // ends the join only after every conversion has begun, however slowly the machine starts them.
    static std::string AfterCalls(int calls, const char* body) {
        return "i=0; while [ \"$(wc -l < \"$(dirname \"$0\")/calls\")\" -lt " +
               std::to_string(calls) + " ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done; " +
               body;
    }

    // An encoder that succeeds: its copy is a file at 160 kbit/s and 48 kHz. The copy is made by
    // exec, so that a stop kills the program that writes it, not a shell above it.
    void InstallGoodEncoder(int calls = 0) {
        Mp3Builder()
            .Frames(8, FrameFormat{.bitRate = 160000, .sampleRate = 48000})
            .WriteTo(ToolsFolder() + QStringLiteral("/converted.mp3"));
        InstallEncoder(
            AfterCalls(calls,
                       "[ -f \"$in\" ] && exec cp \"$(dirname \"$0\")/converted.mp3\" \"$out\"")
                .c_str());
    }

    // Each call's arguments, split at blanks (the tests' paths have none).
    std::vector<QStringList> EncoderCalls() const {
        std::vector<QStringList> calls;
        const QString log = QString::fromUtf8(ReadAll(ToolsFolder() + QStringLiteral("/calls")));
        for (const QString& line : log.split('\n', Qt::SkipEmptyParts)) {
            calls.push_back(line.split(' '));
        }
        return calls;
    }

    QStringList Leftovers() const {
        return QDir(TempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TrackItem& Track(const Mp3Builder& builder) {
        const QString path = work_.filePath(QStringLiteral("track%1.mp3").arg(tracks_.size()));
        builder.WriteTo(path);
        tracks_.push_back(std::make_unique<TrackItem>(path));
        return *tracks_.back();
    }

    // A track of bitRate kbit/s at sampleRate Hz, behind an Info frame as LAME writes it, of
    // 8 frames a length; a negative bitRate gives frames that alternate between -bitRate and
    // 320 kbit/s, and layer 2 a Layer II stream.
    TrackItem& Track(int bitRate, int sampleRate, int layer = 3, int lengths = 1) {
        const FrameFormat format{
            .layer = layer, .bitRate = std::abs(bitRate) * 1000, .sampleRate = sampleRate};
        Mp3Builder builder;
        if (layer == 3)
            builder.XingFrame(XingFields{.info = true, .frames = 8}, format);
        for (int i = 0; i < 4 * lengths; ++i) {
            builder.Frames(2, format);
            if (bitRate < 0)
                builder.Frames(2, FrameFormat{.bitRate = 320000, .sampleRate = sampleRate});
        }
        TrackItem& track = Track(builder);
        EXPECT_EQ(track.IsVariableBitRate(), bitRate < 0);
        if (bitRate > 0) {
            EXPECT_EQ(track.BitRate(), bitRate) << "the nominal bitrate, whatever the Info frame";
        }
        EXPECT_EQ(track.SampleRate(), sampleRate);
        return track;
    }

    // The join's snapshot of the tracks as they are now.
    std::vector<JoinTrack> Tracks() const {
        std::vector<JoinTrack> list;
        for (const auto& track : tracks_) {
            list.push_back(JoinTrack::Of(*track));
        }
        return list;
    }

    // The plan of a join of the tracks into output.
    JoinPlan Plan(const QString& output = {}, ConversionSettings settings = {}) const {
        JoinRequest request;
        request.Tracks = Tracks();
        request.Output = output;
        request.ReplaceExisting = true;
        request.Conversion = settings;
        request.Tag.Write = false;
        return JoinPlan(std::move(request));
    }

    // Runs the plan of a join into output; false when it was stopped.
    bool Join(const QString& output, const JoinPlan::ProgressCallback& progress = {},
              const JoinPlan::Events& events = {}) const {
        JoinPlan plan = Plan(output);
        return plan.Run(progress, events).has_value();
    }

    QTemporaryDir work_;
    std::vector<std::unique_ptr<TrackItem>> tracks_;

private:
    QByteArray savedPath_;
    QByteArray savedTemp_;
};

// A track is re-encoded only when its frames cannot share the stream, never for its bitrate
// alone unless asked; to the sample rate of the most audio, at the highest bitrate (capped).
TEST_F(FormatHarmonisationTest, ReEncodesOnlyWhatCannotShareTheStream) {
    struct Format {
        int bitRate; // negative: varying, around that
        int sampleRate;
        int layer = 3;
        int lengths = 1;
    };
    struct Case {
        const char* name;
        std::vector<Format> tracks;
        std::vector<std::size_t> converted; // in list order
        Format target;
        ConversionSettings settings = {};
    };
    const Case cases[] = {
        {"single track", {{128, 44100}}, {}, {}},
        {"one format", {{192, 48000}, {192, 48000}, {192, 48000}}, {}, {}},
        {"bitrates differ", {{128, 44100}, {192, 44100}}, {}, {}},
        {"one constant bitrate asked",
         {{128, 44100}, {192, 44100}},
         {0, 1},
         {160, 44100},
         {.SameBitRate = true}},
        {"one constant bitrate at the bitrate set",
         {{128, 44100}, {128, 44100}, {192, 44100}},
         {2},
         {128, 44100},
         {.BitRate = 128, .SameBitRate = true}},
        {"the bitrate set alone converts nothing",
         {{128, 44100}, {192, 44100}},
         {},
         {},
         {.BitRate = 128}},
        {"sample rates differ: the longer audio stays",
         {{128, 44100}, {128, 48000}},
         {1},
         {128, 44100}},
        {"the most audio decides, not the order",
         {{128, 44100}, {128, 48000, 3, 3}},
         {0},
         {128, 48000}},
        {"both over the cap", {{192, 44100}, {192, 48000}}, {1}, {160, 44100}},
        {"two of one rate outweigh one",
         {{128, 32000}, {128, 44100}, {128, 44100}},
         {0},
         {128, 44100}},
        {"a varying bitrate asks for nothing", {{128, 44100}, {-128, 44100}}, {}, {}},
        {"a varying bitrate at another rate",
         {{128, 44100, 3, 2}, {-128, 48000}},
         {1},
         {160, 44100}},
        {"Layer II among Layer III", {{128, 44100}, {128, 44100, 2}}, {1}, {128, 44100}},
        {"Layer II alone", {{128, 44100, 2}, {128, 44100, 2}}, {}, {}},
        {"Layer II at two rates", {{128, 44100, 2}, {128, 48000, 2}}, {0, 1}, {128, 44100}},
        {"the bitrate set at the target rate",
         {{128, 44100}, {128, 48000}},
         {1},
         {96, 44100},
         {.BitRate = 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracks_.clear();
        for (const Format& format : c.tracks)
            Track(format.bitRate, format.sampleRate, format.layer, format.lengths);
        const JoinPlan plan = Plan({}, c.settings);
        ASSERT_TRUE(plan.CanRun()) << plan.Refusals().front().Text().toStdString();
        std::vector<std::size_t> converted;
        for (const PlannedConversion& conversion : plan.Conversions()) {
            converted.push_back(conversion.Track);
            EXPECT_FALSE(conversion.Reasons.isEmpty());
        }
        EXPECT_EQ(converted, c.converted);
        ASSERT_EQ(plan.Target().has_value(), !c.converted.empty());
        if (plan.Target()) {
            EXPECT_EQ(plan.Target()->BitRate, c.target.bitRate);
            EXPECT_EQ(plan.Target()->SampleRate, c.target.sampleRate);
        }
    }
}

// What a track is re-encoded for, in the words the window and the command line show.
TEST_F(FormatHarmonisationTest, SaysWhyEachTrackIsReEncoded) {
    const FrameFormat mono{.channels = ChannelMode::Mono};
    Track(128, 44100, 3, 2);
    Track(Mp3Builder().Frames(
        8, FrameFormat{.version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050}));
    Track(Mp3Builder().Frames(8, mono));
    Track(Mp3Builder().Frames(4).Frames(4, FrameFormat{.sampleRate = 48000}));
    Track(128, 44100, 2);
    const JoinPlan plan = Plan();
    ASSERT_EQ(plan.Conversions().size(), 4u);
    const QStringList expected[] = {{"sample rate 22.05 kHz, not 44.1 kHz"},
                                    {"mono among stereo"},
                                    {"its frames change format partway"},
                                    {"MPEG layer 2, not layer III"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.Conversions()[i].Track, i + 1);
        EXPECT_EQ(plan.Conversions()[i].Reasons, expected[i]);
    }
    EXPECT_EQ(plan.Target()->Text(), "128 kbit/s, 44.1 kHz");
    EXPECT_EQ(Plan({}, {.SameBitRate = true, .Refuse = false}).Conversions().size(), 4u);
}

// A track joined as it is would change the stream's format midway, so every way the encoder can
// fail fails the conversion, naming the track and why.
TEST_F(FormatHarmonisationTest, KeepsTheEncodersCopyOnlyWhenItSucceeds) {
    struct Case {
        const char* name;
        const char* encoder; // none: no encoder at all; "good": one that succeeds
        const char* failure; // none: converted
    };
    const Case cases[] = {
        {"succeeds", "good", nullptr},
        {"fails", "echo 'cannot read it, says lame' >&2; exit 2",
         "lame could not convert it to 160 kbit/s, 48 kHz (exit code 2); lame said:\n"
         "cannot read it, says lame"},
        {"crashes", "kill -KILL $$", "(it crashed)"},
        {"missing", nullptr, "lame was not found; it is needed to convert"},
        {"another format", "cp \"$in\" \"$out\"",
         "is at 128 kbit/s, 44.1 kHz, not at 160 kbit/s, 48 kHz"},
        {"no MP3 file", "printf 'no audio here' > \"$out\"",
         "lame's converted copy is no MP3 file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ToolsFolder() + QStringLiteral("/lame"));
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        if (c.encoder != nullptr && std::string(c.encoder) == "good")
            InstallGoodEncoder();
        else if (c.encoder != nullptr)
            InstallEncoder(c.encoder);
        JoinTrack track = JoinTrack::Of(Track(128, 44100));
        const QByteArray before = ReadAll(track.FullName);
        std::unique_ptr<TemporaryFile> converted;
        try {
            converted = Conversion::ToTemporary(
                track.FullName, FormatTarget{.BitRate = 160, .SampleRate = 48000}, {});
            EXPECT_EQ(c.failure, nullptr) << "no failure";
        } catch (const std::runtime_error& error) {
            ASSERT_NE(c.failure, nullptr) << error.what();
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(track.FullName)) << error.what();
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.failure)) << error.what();
        }

        EXPECT_EQ(EncoderCalls().size(), c.encoder != nullptr ? 1u : 0u);
        if (c.failure == nullptr) {
            ASSERT_NE(converted, nullptr);
            const QString copy = converted->FileName();
            // In the temporary folder without a name there: nothing is left however we end.
            struct stat copyStatus {
            }, folderStatus{};
            ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &copyStatus), 0);
            ASSERT_EQ(::stat(QFile::encodeName(TempFolder()).constData(), &folderStatus), 0);
            EXPECT_EQ(copyStatus.st_dev, folderStatus.st_dev);
            EXPECT_EQ(Leftovers(), QStringList());
            converted.reset();
        } else {
            EXPECT_EQ(converted, nullptr);
        }
        EXPECT_EQ(ReadAll(track.FullName), before);
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

TEST_F(FormatHarmonisationTest, AnEncoderThatFailsFailsTheJoin) {
    InstallEncoder(AfterCalls(2, "exit 1").c_str());
    Track(128, 48000, 3, 4);
    Track(128, 44100);
    Track(128, 44100);
    const QString output = work_.filePath(QStringLiteral("joined.mp3"));
    try {
        Join(output);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(tracks_[1]->FullName() + ':'))
            << error.what();
    }
    EXPECT_EQ(EncoderCalls().size(), 2u) << "conversions run ahead of the join";
    EXPECT_EQ(Leftovers(), QStringList());
}

// A track read only in its first frames whose later ones turn out to change format as the join
// copies it is re-encoded in its place: its frames already written are taken out again, and the
// output is the one of a join that knew it from the start.
TEST_F(FormatHarmonisationTest, ATrackFoundToChangeFormatAsItIsCopiedIsReEncodedInItsPlace) {
    Mp3Builder()
        .XingFrame(XingFields{.info = true, .frames = 8})
        .Frames(8)
        .WriteTo(ToolsFolder() + QStringLiteral("/converted.mp3"));
    InstallEncoder("exec cp \"$(dirname \"$0\")/converted.mp3\" \"$out\"");
    Track(128, 44100, 3, 2);
    Track(Mp3Builder().Frames(3000).Frames(100, FrameFormat{.sampleRate = 48000}));
    Track(128, 44100);
    QByteArray joined[2];
    for (const bool readInPart : {false, true}) {
        SCOPED_TRACE(readInPart ? "read in part" : "read whole");
        JoinRequest request;
        request.Tracks = Tracks();
        if (readInPart)
            request.Tracks[1] = JoinTrack::Estimated(tracks_[1]->FullName());
        request.Output = work_.filePath(QStringLiteral("joined.mp3"));
        request.ReplaceExisting = true;
        request.Tag.Write = false;
        JoinPlan plan(std::move(request));
        EXPECT_EQ(plan.Conversions().size(), readInPart ? 0u : 1u);
        ASSERT_TRUE(plan.Run({}, {}).has_value());
        joined[readInPart] = ReadAll(work_.filePath(QStringLiteral("joined.mp3")));
    }
    EXPECT_EQ(EncoderCalls().size(), 2u);
    EXPECT_EQ(joined[1].size(), joined[0].size());
    EXPECT_TRUE(joined[1] == joined[0]);
    EXPECT_EQ(Leftovers(), QStringList());
}

// lame keeps a mono input mono: a mono track among stereo ones is decoded, every sample goes to
// both channels, and lame encodes that stereo copy. A decoding that fails fails the join.
TEST_F(FormatHarmonisationTest, AMonoTrackAmongStereoOnesIsEncodedFromAStereoCopy) {
    // lame's decoding: a mono WAV file of three samples, behind a chunk it need not know.
    QByteArray wave("RIFF\0\0\0\0WAVEjunk\x02\0\0\0xyfmt \x10\0\0\0\x01\0\x01\0"
                    "\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\x06\0\0\0",
                    54);
    wave.append(QByteArray("\x01\0\xfe\xff\x03\0", 6));
    QFile mono(ToolsFolder() + QStringLiteral("/mono.wav"));
    ASSERT_TRUE(mono.open(QIODevice::WriteOnly));
    mono.write(wave);
    mono.close();
    Mp3Builder().Frames(8).WriteTo(ToolsFolder() + QStringLiteral("/converted.mp3"));
    const FrameFormat monoFormat{.channels = ChannelMode::Mono};
    for (const bool decodes : {true, false}) {
        SCOPED_TRACE(decodes ? "decoded" : "lame fails to decode");
        tracks_.clear();
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        InstallEncoder(decodes ? "tools=$(dirname \"$0\")\n"
                                 "case \"$*\" in *--decode*) cp \"$tools/mono.wav\" \"$out\" ;;\n"
                                 "*) cp \"$in\" \"$tools/encoded.wav\"; "
                                 "cp \"$tools/converted.mp3\" \"$out\" ;; esac"
                               : "exit 3");
        Track(128, 44100);
        const TrackItem& track =
            Track(Mp3Builder()
                      .XingFrame(XingFields{.info = true, .frames = 8}, monoFormat)
                      .Frames(8, monoFormat));
        const QString output = work_.filePath(QStringLiteral("joined.mp3"));
        if (!decodes) {
            try {
                Join(output);
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(QString::fromUtf8(error.what()),
                          track.FullName() +
                              QStringLiteral(": lame could not decode it to make it stereo (exit "
                                             "code 3)"));
            }
            EXPECT_EQ(Leftovers(), QStringList());
            continue;
        }
        Join(output);
        const auto calls = EncoderCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].mid(0, 3), (QStringList{"--quiet", "--decode", track.FullName()}));
        EXPECT_EQ(calls[1].mid(0, 5), (QStringList{"--quiet", "-b", "128", "--resample", "44100"}));
        // The encoder reads the stereo copy, an unnamed file it reaches by its handle.
        EXPECT_NE(calls[1][5], track.FullName());
        QByteArray stereo("RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0"
                          "\x10\xb1\x02\0\x04\0\x10\0data\x0c\0\0\0",
                          44);
        stereo.append(QByteArray("\x01\0\x01\0\xfe\xff\xfe\xff\x03\0\x03\0", 12));
        EXPECT_EQ(ReadAll(ToolsFolder() + QStringLiteral("/encoded.wav")), stereo);
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

// An encoder that never ends is killed once a stop is asked for, and its copy removed.
TEST_F(FormatHarmonisationTest, AStopEndsAHangingEncoder) {
    InstallEncoder("exec sleep 600");
    Track(128, 48000, 3, 4);
    Track(128, 44100);
    const QByteArray first = ReadAll(tracks_[0]->FullName());
    QElapsedTimer clock;
    clock.start();
    JoinPlan::Events events;
    events.StopRequested = [&] { return clock.elapsed() > 300; };
    const QString output = work_.filePath(QStringLiteral("joined.mp3"));
    EXPECT_NO_THROW(EXPECT_FALSE(Join(output, {}, events)));
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_EQ(ReadAll(tracks_[0]->FullName()), first);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(FormatHarmonisationTest, NoConvertedCopyOutlivesTheJoinHoweverItEnds) {
    struct Case {
        const char* name;
        const char* encoder; // none: one that succeeds
        int stopAt;          // the percentage at which the callback asks to stop; -1: never
        bool removeLastFile; // the last track's file vanishes before the join
        bool fails;
        int conversions; // encoder runs expected: all start with the join
    };
    // A file gone since it was added is never given to the encoder.
    const Case cases[] = {
        {"succeeds", nullptr, -1, false, false, 3},
        {"is stopped", nullptr, 50, false, false, 3},
        {"fails on a later track", nullptr, -1, true, true, 2},
        {"fails while converting", "printf garbage > \"$out\"", -1, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracks_.clear();
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        if (c.encoder == nullptr)
            InstallGoodEncoder(c.conversions);
        else
            InstallEncoder(AfterCalls(c.conversions, c.encoder).c_str());
        Track(160, 48000, 3, 4);
        Track(128, 44100);
        Track(192, 44100);
        Track(128, 44100);
        if (c.removeLastFile) {
            QFile::remove(tracks_.back()->FullName());
        }
        const QString output = work_.filePath(QStringLiteral("joined.mp3"));
        const auto stop = [&](int percent) { return percent == c.stopAt; };
        if (c.fails) {
            EXPECT_THROW(Join(output, stop), std::runtime_error);
        } else {
            EXPECT_NO_THROW(Join(output, stop));
        }

        EXPECT_EQ(EncoderCalls().size(), static_cast<std::size_t>(c.conversions));
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
