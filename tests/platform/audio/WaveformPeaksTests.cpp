// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/PeakDecoder.h"
#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/audio/WaveformPeaks.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Tests the peaks drawn from a track's sound, the snapping of times to frame boundaries and the
// decoding of a part of a track. Tests that need a real MP3 file have EncodedTone make one with
// lame and are skipped where lame is not installed. The others hand samples or times straight to
// WaveformPeaks.
constexpr int Rate = 44100;

// A stereo 440 Hz tone, loud for loudSeconds, then silent to the end; empty without lame.
QString EncodedTone(const QTemporaryDir& dir, int loudSeconds, int seconds) {
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    if (lame.isEmpty())
        return {};
    const QString raw = dir.filePath(QStringLiteral("tone.raw"));
    QFile pcm(raw);
    EXPECT_TRUE(pcm.open(QIODevice::WriteOnly));
    for (int i = 0; i < seconds * Rate; ++i) {
        // Peaks keep the upper byte of a sample, so 20000 becomes about 78 and a loud slice spans
        // about 156, well over the 100 asked for below.
        const double loudness = i < loudSeconds * Rate ? 20000 : 0;
        const auto value = qToLittleEndian(
            static_cast<qint16>(loudness * std::sin(2 * std::numbers::pi * 440 * i / Rate)));
        for (int channel = 0; channel < 2; ++channel)
            pcm.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Closed before lame starts, so that no samples are left in the buffer.
    pcm.close();
    const QString path = dir.filePath(QStringLiteral("tone.mp3"));
    QProcess process;
    // Raw samples carry no header, so rate, width and byte order must be told and must agree with
    // the loop above; 44.1 is Rate in kHz.
    process.start(lame, {"--quiet", "-r", "--signed", "--bitwidth", "16", "--little-endian", "-s",
                         "44.1", "-b", "128", raw, path});
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0);
    return path;
}

// The decoder takes the size and this time along with the path. The seconds are widened to 64 bits
// before they are multiplied, as nanoseconds since 1970 do not fit in 32.
std::int64_t ModifiedNs(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

TEST(WaveformPeaksTest, ADecodeFillsEverySliceWithTheTrackLoudness) {
    QTemporaryDir dir;
    const QString path = EncodedTone(dir, 2, 4);
    if (path.isEmpty())
        GTEST_SKIP() << "lame is not installed";
    const Mp3FileReader reader(path);
    // 400 slices over about 4 seconds are about 10 ms each, so the tone ends near slice 200.
    WaveformPeaks peaks(reader.TotalTime(), 1152, Rate, 400);
    PeakDecoder::Run(path, QFileInfo(path).size(), ModifiedNs(path), peaks);

    ASSERT_EQ(peaks.CurrentState(), WaveformPeaks::State::Done) << peaks.Failure().toStdString();
    ASSERT_EQ(peaks.Ready(), 400);
    // The first two seconds (but the encoder's start) are loud, the last ones silent.
    for (int p = 20; p < 180; ++p)
        ASSERT_GT(peaks.At(p).High - peaks.At(p).Low, 100) << "slice " << p;
    // Slices 180 to 219 are left out because the change from loud to silent is not sharp after
    // encoding. A spread of 2 leaves room for coding noise.
    for (int p = 220; p < 400; ++p)
        ASSERT_LE(peaks.At(p).High - peaks.At(p).Low, 2) << "slice " << p;
}

TEST(WaveformPeaksTest, ADecodeThatCannotRunOrIsStoppedSaysSo) {
    QTemporaryDir dir;
    const QString path = EncodedTone(dir, 1, 2);
    if (path.isEmpty())
        GTEST_SKIP() << "lame is not installed";
    const TimeSpan length = Mp3FileReader(path).TotalTime();
    const auto size = QFileInfo(path).size();
    {
        SCOPED_TRACE("the file changed after its track was made");
        WaveformPeaks peaks(length, 1152, Rate);
        // One byte more than the file has: the mismatch must end the run as failed, at time zero
        // and with the path in the message.
        PeakDecoder::Run(path, size + 1, ModifiedNs(path), peaks);
        EXPECT_EQ(peaks.CurrentState(), WaveformPeaks::State::Failed);
        EXPECT_TRUE(peaks.Failure().contains(path)) << peaks.Failure().toStdString();
        EXPECT_EQ(peaks.FailedAt(), TimeSpan());
    }
    {
        SCOPED_TRACE("stopped before it began");
        WaveformPeaks peaks(length, 1152, Rate);
        // A stop made before Run must hold: the state stays Stopped and no slice is filled.
        peaks.Stop();
        PeakDecoder::Run(path, size, ModifiedNs(path), peaks);
        EXPECT_EQ(peaks.CurrentState(), WaveformPeaks::State::Stopped);
        EXPECT_EQ(peaks.Ready(), 0);
    }
}

// A decode that fails partway keeps what it reached and says where it stopped.
TEST(WaveformPeaksTest, AFailurePartwayKeepsThePeaksBeforeIt) {
    // 10 seconds at 1000 samples a second in 100 slices make 100 samples a slice, so 4000 samples
    // fill 40 slices and slice 39 is the last.
    WaveformPeaks peaks(TimeSpan::FromSeconds(10), 1152, 1000, 100);
    const std::vector<std::int16_t> loud(4000, 12000); // 4 of the 10 seconds
    peaks.Add(loud.data(), static_cast<std::int64_t>(loud.size()), 1000);
    peaks.Finish(WaveformPeaks::State::Failed, QStringLiteral("x.mp3: cannot be decoded"));

    EXPECT_EQ(peaks.Ready(), 40);
    EXPECT_EQ(peaks.At(39).High, 12000 >> 8);
    EXPECT_EQ(peaks.FailedAt(), TimeSpan::FromSeconds(4));
    EXPECT_EQ(peaks.Failure(), QStringLiteral("x.mp3: cannot be decoded"));
}

TEST(WaveformPeaksTest, TimesSnapToTheNearestFrameBoundary) {
    const WaveformPeaks peaks(TimeSpan::FromSeconds(60), 1152, 44100);
    const auto frames = [](std::int64_t n) {
        // The start of frame n in ticks. Adding 22050, half the divisor, rounds to the nearest
        // tick instead of down. Frame 1 starts at about 26.12 ms, so 13 ms snaps back to zero and
        // 14 ms forward.
        return TimeSpan((n * 1152 * TimeSpan::TicksPerSecond + 22050) / 44100);
    };
    const struct {
        TimeSpan time;
        TimeSpan snapped;
    } cases[] = {
        {TimeSpan(), TimeSpan()},
        {TimeSpan::FromMilliseconds(13), TimeSpan()}, // just below half a frame
        {TimeSpan::FromMilliseconds(14), frames(1)},  // just above
        {TimeSpan::FromSeconds(1), frames(38)},       // 38.28 frames
        {frames(2297), frames(2297)},                 // a boundary stays
        {TimeSpan::FromSeconds(60), frames(2297)},    // 2296.9 frames
    };
    // The last case snaps to a boundary about 3 ms past the 60 seconds, so the result is not cut
    // to the track's length.
    for (const auto& c : cases)
        EXPECT_EQ(peaks.SnapToFrame(c.time), c.snapped) << c.time.Ticks();
}

TEST(WaveFormatConversionStreamTest, ARangeDecodesOnlyItsFrames) {
    QTemporaryDir dir;
    const QString path = EncodedTone(dir, 3, 3);
    if (path.isEmpty())
        GTEST_SKIP() << "lame is not installed";
    Mp3FileReader reader(path);
    PcmRange range;
    // At 44100 Hz, 1200 ms is sample 52920, which is 45.9 frames of 1152: the range starts and
    // ends inside a frame and must still be exact.
    range.From = TimeSpan::FromMilliseconds(1200);
    range.To = TimeSpan::FromMilliseconds(2200);
    const auto stream = WaveFormatConversionStream::CreatePcmStream(reader, range);
    std::int64_t bytes = 0;
    char buffer[4096];
    while (const std::int64_t got = stream->Read(buffer, sizeof buffer))
        bytes += got;
    // Bytes over the block size give samples per channel, whatever the channel count; one second
    // holds Rate of them.
    EXPECT_EQ(bytes / stream->Format().BlockAlign(), Rate);
    EXPECT_TRUE(stream->Failure().isEmpty());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
