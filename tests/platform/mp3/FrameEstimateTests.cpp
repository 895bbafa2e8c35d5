// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameEstimate.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Mp3Builder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;
using Testing::XingFields;

// Builds MP3 files and compares what FrameEstimate::Read says of them with the numbers that their
// header and first frames suggest. Files that can't be read must fail with the same message as
// Mp3FileReader, and a last test measures how many bytes an estimate costs. The audio is all at 48
// kHz, where a frame of 1152 samples lasts 24 ms.
constexpr FrameFormat At128{.bitRate = 128000, .sampleRate = 48000};
constexpr FrameFormat At192{.bitRate = 192000, .sampleRate = 48000};

// The bitrate is in kbps, and 0 leaves it unchecked. The tolerance is a share of the expected
// time: 500 frames are 12000 ms, give or take 120.
struct EstimateCase {
    const char* name;
    Mp3Builder file;
    int estimatedFrames; // 24 ms each
    int bitRate;
    bool variable;
    double tolerance = 0.01;
};

// The first frames and the header say what the file holds, true or not; the walk says what it
// holds.
TEST(FrameEstimateTest, TakesTheHeaderAndTheFirstFramesAtTheirWord) {
    // The last case expects 125 frames though it holds 100: 50 frames of 384 bytes and 50 of 576
    // make 48000 bytes, which at 384 each are 125.
    const EstimateCase cases[] = {
        {"constant, no header", Mp3Builder().Frames(500, At128), 500, 128, false},
        {"Info header",
         Mp3Builder().XingFrame({.info = true, .frames = 300}, At128).Frames(300, At128), 300, 128,
         false},
        {"header promising more",
         Mp3Builder().XingFrame({.info = true, .frames = 1000}, At128).Frames(100, At128), 1000,
         128, false},
        {"header promising fewer",
         Mp3Builder().XingFrame({.info = true, .frames = 20}, At128).Frames(100, At128), 20, 128,
         false},
        {"varying, no header", Mp3Builder().Frames(5, At128).Frames(5, At192).Frames(90, At128),
         100, 0, true, 0.15},
        // Its bytes at the first frames' bitrate.
        {"constant at first, varying later", Mp3Builder().Frames(50, At128).Frames(50, At192), 125,
         128, false},
    };
    QTemporaryDir dir;
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".mp3");
        c.file.WriteTo(path);
        const FrameEstimate estimate = FrameEstimate::Read(path);
        EXPECT_NEAR(estimate.AudioTime.TotalSeconds() * 1000, c.estimatedFrames * 24.0,
                    c.estimatedFrames * 24.0 * c.tolerance);
        if (c.bitRate != 0) {
            EXPECT_EQ(estimate.BitRate, c.bitRate);
        }
        EXPECT_EQ(estimate.VariableBitRate, c.variable);
        EXPECT_EQ(estimate.FirstAudioHeader.SampleRate(), 48000);
        EXPECT_EQ(estimate.Stamp.Size, QFileInfo(path).size());
    }
}

TEST(FrameEstimateTest, FailsAsTheWalkWould) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.mp3");
    Mp3Builder().Bytes(std::vector<std::uint8_t>(5000, 0x41)).WriteTo(junk);
    for (const QString& path : {junk, dir.filePath("missing.mp3")}) {
        SCOPED_TRACE(path.toStdString());
        // Stays empty if the reader doesn't throw, and then no message of the estimate can match
        // it.
        std::string walk;
        try {
            Mp3FileReader(path).RequireAudio();
        } catch (const std::runtime_error& error) {
            walk = error.what();
        }
        try {
            FrameEstimate::Read(path);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), walk);
        }
    }
}

// The bytes this process has read so far, as the kernel counts them.
std::int64_t BytesRead() {
    // The rchar line counts bytes returned by read calls, whether from disk or from the page
    // cache, so a cached file measures the same.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

// However long the file and its leading tag, the estimate reads its first frames and the end
// where tags lie: a few kilobytes.
TEST(FrameEstimateTest, ReadsAFewKilobytesOfALongFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.mp3");
    // 20,000 frames of 384 bytes are 7,680,000 bytes; the limit of 65,536 is less than one percent
    // of that.
    Mp3Builder().Id3v2(3, 200'000).Frames(20'000, At128).Id3v1().WriteTo(path);
    const std::int64_t before = BytesRead();
    if (before < 0)
        GTEST_SKIP() << "no /proc/self/io";
    const FrameEstimate estimate = FrameEstimate::Read(path);
    // The difference also includes the first reading of the counter file, a small addition that
    // the limit has room for.
    const std::int64_t read = BytesRead() - before;
    EXPECT_NEAR(estimate.AudioTime.TotalSeconds() * 1000, 20'000 * 24.0, 24.0);
    EXPECT_LT(read, 64 << 10) << "of " << QFileInfo(path).size();
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
