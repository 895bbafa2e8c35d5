// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"
#include "engine/JoinPlan.h"
#include "model/TrackItem.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace Corvane::Tessellon::Presentation {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end; its standard output, or none when it did not exit with 0.
std::optional<QByteArray> Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return output;
}

// Joins real encoder output: tracks made by lame at different formats, converted by lame.
class HarmonisedJoinTest : public testing::Test {
protected:
    void SetUp() override {
        lame_ = ResolveToolPath(QStringLiteral("lame"));
        if (lame_.isEmpty()) {
            GTEST_SKIP() << "lame is not installed";
        }
    }

    // Two seconds of a tone in stereo (or mono), encoded at bitRate kbit/s and sampleRate Hz.
    TrackItem& Track(const QString& name, int bitRate, int sampleRate, bool mono = false) {
        const QString raw = dir_.filePath(name + QStringLiteral(".raw"));
        QFile pcm(raw);
        EXPECT_TRUE(pcm.open(QIODevice::WriteOnly));
        QByteArray samples;
        for (int i = 0; i < 2 * sampleRate; ++i) {
            const double phase = 2 * std::numbers::pi * 440 * i / sampleRate;
            const auto value = qToLittleEndian(static_cast<qint16>(8000 * std::sin(phase)));
            for (int channel = 0; channel < (mono ? 1 : 2); ++channel) {
                samples.append(reinterpret_cast<const char*>(&value), sizeof value);
            }
        }
        pcm.write(samples);
        pcm.close();
        const QString path = dir_.filePath(name + QStringLiteral(".mp3"));
        // Without an Info frame, so that the tag library reads the bitrate off the frame headers.
        const QStringList arguments = {QStringLiteral("--quiet"),
                                       QStringLiteral("-t"),
                                       QStringLiteral("-r"),
                                       QStringLiteral("--signed"),
                                       QStringLiteral("--bitwidth"),
                                       QStringLiteral("16"),
                                       QStringLiteral("--little-endian"),
                                       QStringLiteral("-s"),
                                       QString::number(sampleRate / 1000.0),
                                       QStringLiteral("-m"),
                                       mono ? QStringLiteral("m") : QStringLiteral("j"),
                                       QStringLiteral("-b"),
                                       QString::number(bitRate),
                                       raw,
                                       path};
        EXPECT_TRUE(Output(lame_, arguments).has_value());
        tracks_.push_back(std::make_unique<TrackItem>(path));
        return *tracks_.back();
    }

    std::vector<JoinTrack> Tracks() const {
        std::vector<JoinTrack> list;
        for (const auto& track : tracks_) {
            list.push_back(JoinTrack::Of(*track));
        }
        return list;
    }

    static QByteArray Frames(const QString& path) {
        QByteArray frames;
        Mp3FileReader reader(path);
        while (const auto frame = reader.ReadNextFrame()) {
            frames.append(reinterpret_cast<const char*>(frame->RawData().data()),
                          static_cast<qsizetype>(frame->RawData().size()));
        }
        return frames;
    }

    // The plan of a join of the tracks into output, without a tag.
    JoinPlan Plan(const QString& output, ConversionSettings settings = {}) const {
        JoinRequest request;
        request.Tracks = Tracks();
        request.Output = output;
        request.ReplaceExisting = true;
        request.Tag.Write = false;
        request.Conversion = settings;
        return JoinPlan(std::move(request));
    }
    void Join(const QString& output, ConversionSettings settings = {}) const {
        JoinPlan plan = Plan(output, settings);
        plan.Run({}, {});
    }

    QString lame_;
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<TrackItem>> tracks_;
};

// Only the track at another sample rate is re-encoded, to the rate of most of the audio; the
// others keep their bitrates, which MP3 frames may change freely.
TEST_F(HarmonisedJoinTest, MixedTracksJoinIntoOneStreamOfTheCommonFormat) {
    Track(QStringLiteral("low"), 128, 44100);
    const TrackItem& high = Track(QStringLiteral("high"), 192, 48000);
    const TrackItem& common = Track(QStringLiteral("common"), 160, 48000);
    const QString output = dir_.filePath(QStringLiteral("joined.mp3"));
    Join(output);

    Mp3FileReader reader(output);
    ASSERT_TRUE(reader.HasInfoFrame());
    ASSERT_TRUE(reader.Index().IsVariableBitRate());
    reader.ReadNextFrame(); // the header frame
    int frames = 0;
    while (const auto frame = reader.ReadNextFrame()) {
        ASSERT_TRUE(frame->BitRate() == 160000 || frame->BitRate() == 192000) << "frame " << frames;
        ASSERT_EQ(frame->SampleRate(), 48000) << "frame " << frames;
        ++frames;
    }
    EXPECT_GT(frames, 3 * 2 * 48000 / 1152);
    EXPECT_TRUE(ReadAll(output).contains(Frames(high.FullName())));
    EXPECT_TRUE(ReadAll(output).contains(Frames(common.FullName())));

    if (const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        !ffprobe.isEmpty()) {
        const auto streams =
            Output(ffprobe,
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                    QStringLiteral("stream=codec_name,sample_rate"), QStringLiteral("-of"),
                    QStringLiteral("default=noprint_wrappers=1"), output});
        EXPECT_EQ(streams, QByteArray("codec_name=mp3\nsample_rate=48000\n"));
    }
    if (const QString mpg123 = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
        !mpg123.isEmpty()) {
        const QString wave = dir_.filePath(QStringLiteral("joined.wav"));
        ASSERT_TRUE(Output(mpg123, {QStringLiteral("-q"), QStringLiteral("-w"), wave, output}));
        const QByteArray header = ReadAll(wave).left(44);
        ASSERT_EQ(header.size(), 44);
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 24), 48000u);
        // The whole stream decodes at that one rate: about six seconds of stereo 16-bit audio.
        const double seconds = (QFileInfo(wave).size() - 44) / (48000.0 * 4);
        EXPECT_NEAR(seconds, 6.0, 0.2);
    }
}

// The ReplayGain describes the joined file as it plays, conversions included: ffmpeg's EBU R128
// meter on the output agrees within 0.1 dB.
TEST_F(HarmonisedJoinTest, TheLoudnessIsThatOfTheJoinedFile) {
    Track(QStringLiteral("low"), 128, 44100);
    Track(QStringLiteral("high"), 192, 48000);
    Track(QStringLiteral("common"), 160, 48000);
    const QString output = dir_.filePath(QStringLiteral("joined.mp3"));
    std::optional<JoinedAudioTag::Loudness> measured;
    // The plan's conversions, then a join of its own that only measures.
    JoinPlan plan = Plan(output, {.SameBitRate = true});
    ASSERT_EQ(plan.Conversions().size(), 2u);
    plan.Run({}, {});
    std::vector<JoinTrack> joined;
    joined.push_back(JoinTrack::Of(TrackItem(output)));
    JoinOptions options;
    options.HeaderData = std::vector<std::uint8_t>(10, 0);
    options.MeasureLoudness = true;
    options.FinalHeaderData = [&](const JoinLayout&, const auto& loudness) {
        measured = loudness;
        return *options.HeaderData;
    };
    ASSERT_TRUE(
        FrameJoiner::Join(joined, dir_.filePath(QStringLiteral("measured.mp3")), {}, options));
    ASSERT_TRUE(measured);
    // The tone's peak is 8000 of 32768, a little more once encoded.
    EXPECT_NEAR(measured->Peak, 8000.0 / 32768, 0.02);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString log = dir_.filePath(QStringLiteral("r128.txt"));
    ASSERT_TRUE(Output(ffmpeg, {"-nostats", "-i", output, "-af",
                                "ebur128=metadata=1,ametadata=print:key=lavfi.r128.I:file=" + log,
                                "-f", "null", "-"}));
    const QList<QByteArray> lines = ReadAll(log).trimmed().split('\n');
    const double integrated = lines.last().split('=').last().toDouble();
    EXPECT_NEAR(measured->GainDb, -18 - integrated, 0.1);
}

TEST_F(HarmonisedJoinTest, ConversionsTargetTheChosenBitrateOrAreRefusedTrackByTrack) {
    const TrackItem& low = Track(QStringLiteral("low"), 128, 44100);
    const TrackItem& high = Track(QStringLiteral("high"), 192, 48000);
    const QString output = dir_.filePath(QStringLiteral("joined.mp3"));
    Join(output, {.BitRate = 96, .SameBitRate = true});
    Mp3FileReader reader(output);
    int frames = 0;
    while (const auto frame = reader.ReadNextFrame()) {
        ASSERT_EQ(frame->BitRate(), 96000) << "frame " << frames;
        ASSERT_EQ(frame->SampleRate(), 48000) << "frame " << frames;
        ++frames;
    }
    EXPECT_GT(frames, 2 * 2 * 48000 / 1152);

    const QString refused = dir_.filePath(QStringLiteral("refused.mp3"));
    try {
        Join(refused, {.SameBitRate = true, .Refuse = true});
        ADD_FAILURE() << "joined";
    } catch (const std::runtime_error& error) {
        // The first line counts the tracks in the catalog's plural forms, which the test
        // binary does not install.
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith("the tracks cannot be joined without re-encoding "))
            << error.what();
        EXPECT_TRUE(message.contains(" to 160 kbit/s, 48 kHz:\n  ")) << error.what();
        EXPECT_EQ(message.section(":\n  ", 1),
                  low.FullName() + ": sample rate 44.1 kHz, not 48 kHz; bitrate 128 kbit/s, " +
                      "not 160 kbit/s\n  " + high.FullName() +
                      ": bitrate 192 kbit/s, not 160 kbit/s");
    }
    EXPECT_FALSE(QFileInfo::exists(refused));
    // MPEG-1 has no 144 kbit/s: refused before anything is converted or written.
    const JoinPlan odd = Plan(refused, {.BitRate = 144});
    ASSERT_FALSE(odd.CanRun());
    EXPECT_EQ(odd.Refusals().front().Text(),
              low.FullName() + ": 144 kbit/s is no bitrate of MP3 audio at 48 kHz; it cannot be "
                               "re-encoded to it");
    EXPECT_THROW(Join(refused, {.BitRate = 144}), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(refused));
}

// A mono track among stereo ones becomes stereo, so that the stream keeps one channel count
// (decoders keep only a part, or mix a part, of one that switches); it plays in both channels.
TEST_F(HarmonisedJoinTest, AMonoTrackAmongStereoOnesBecomesStereo) {
    Track(QStringLiteral("stereo"), 128, 44100);
    TrackItem& mono = Track(QStringLiteral("mono"), 128, 44100, true);
    ASSERT_EQ(mono.Frames()->FirstAudioHeader().Channels(), ChannelMode::Mono);
    const QString output = dir_.filePath(QStringLiteral("joined.mp3"));
    Join(output);

    Mp3FileReader reader(output);
    EXPECT_FALSE(reader.Index().ChangesFormat());
    EXPECT_NE(reader.Index().FirstAudioHeader().Channels(), ChannelMode::Mono);
    const QString mpg123 = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
    if (mpg123.isEmpty())
        return;
    const QString wave = dir_.filePath(QStringLiteral("joined.wav"));
    ASSERT_TRUE(Output(mpg123, {QStringLiteral("-q"), QStringLiteral("-w"), wave, output}));
    const QByteArray pcm = ReadAll(wave).mid(44);
    EXPECT_EQ(qFromLittleEndian<quint16>(ReadAll(wave).constData() + 22), 2u);
    const qsizetype frames = pcm.size() / 4;
    EXPECT_NEAR(frames / 44100.0, 4.0, 0.1);
    // In the second track's half, both channels carry the tone alike.
    double left = 0, right = 0, apart = 0;
    for (qsizetype i = frames * 5 / 8; i < frames * 7 / 8; ++i) {
        const double l = qFromLittleEndian<qint16>(pcm.constData() + 4 * i);
        const double r = qFromLittleEndian<qint16>(pcm.constData() + 4 * i + 2);
        left += l * l, right += r * r, apart += (l - r) * (l - r);
    }
    EXPECT_GT(left, 0.1 * 8000.0 * 8000.0 * (frames / 4));
    EXPECT_LT(apart, 0.001 * left);
    EXPECT_NEAR(right / left, 1.0, 0.01);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
