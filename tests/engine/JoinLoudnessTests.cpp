// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinLoudness.h"
#include "platform/loudness/LoudnessMeter.h"
#include "platform/loudness/Mp3Decoder.h"
#include "support/Mp3Builder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks JoinLoudness::Measure on files whose result can be known beforehand: silent frames, a
// file shorter than its track points say, and a long noisy recording that is also decoded and
// metered in one pass. Each call takes the tracks' start points, the end point and one name per
// track. At builds such points from byte offsets alone, leaving their time at zero.
OutputPoint At(std::int64_t offset) {
    return {TimeSpan::Zero(), offset};
}

TEST(JoinLoudnessTest, SilenceKeepsAGainOfZeroAndAShortFileNamesTheTrackItCutsShort) {
    QTemporaryDir dir;
    const QString path = dir.filePath("joined.mp3");
    Testing::Mp3Builder().Frames(200).WriteTo(path);
    const std::int64_t size = QFileInfo(path).size();

    // Silence has no finite loudness to correct, so the result is present with a gain of 0 instead
    // of being empty or infinite.
    const auto silent =
        JoinLoudness::Measure(path, {{At(0), At(size / 2)}, At(size)}, 2, {"a.mp3", "b.mp3"});
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->GainDb, 0);
    EXPECT_EQ(silent->Peak, 0);

    try {
        // The second track starts exactly where the file ends and claims 1000 bytes more. The
        // first has all its bytes, so the error has to name b.mp3.
        JoinLoudness::Measure(path, {{At(0), At(size)}, At(size + 1000)}, 2, {"a.mp3", "b.mp3"});
        ADD_FAILURE() << "measured";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("b.mp3: its frames cannot be decoded"))
            << error.what();
    }
    // A callback that returns true ends the measuring with an empty result, not an exception.
    EXPECT_FALSE(JoinLoudness::Measure(path, {{At(0)}, At(size)}, 2, {"a.mp3"}, [] {
        return true;
    })) << "stopped";
}

// Pieces start mid-stream, where a decoder's first frames lack their reservoir and overlap and
// decode to spikes: they are decoded as pre-roll and never metered, so that the peak is the
// decoded file's own and the gain that of the file measured whole.
TEST(JoinLoudnessTest, PiecesMeasureAsTheWholeFileDecodes) {
    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty())
        GTEST_SKIP() << "lame is needed";
    QTemporaryDir dir;
    QFile raw(dir.filePath("loud.raw"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    constexpr int Rate = 44100;
    std::uint32_t noise = 1;
    QByteArray samples;
    for (int i = 0; i < 200 * Rate; ++i)
        for (int channel = 0; channel < 2; ++channel) {
            // The unsigned product wraps, which makes the noise the same on every run.
            noise = noise * 1664525u + 1013904223u;
            // The tone's 30000 plus noise between -2048 and 2047 stays below 32767, so the cast
            // cannot overflow.
            const double tone = 30000 * std::sin(2 * std::numbers::pi * (440 + 3 * channel) * i /
                                                 Rate * (1 + i % Rate / double(Rate)));
            const auto sample = qToLittleEndian(static_cast<std::int16_t>(
                tone + static_cast<double>(static_cast<std::int32_t>(noise) >> 20)));
            samples.append(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    raw.write(samples);
    raw.close();
    const QString path = dir.filePath("loud.mp3");
    QProcess encode;
    encode.start(lame, {"--quiet", "-r", "-s", "44.1", "-b", "128", raw.fileName(), path});
    ASSERT_TRUE(encode.waitForFinished(120'000) && encode.exitCode() == 0);
    const std::int64_t size = QFileInfo(path).size();
    // 200 seconds at 128 kbit/s are about 3.2 million bytes. Below three pieces the test would
    // hardly cover starts in mid-stream.
    ASSERT_GT(size, 3 * JoinLoudness::PieceBytes);

    // The file decoded in one pass.
    Mp3Decoder decoder(path, 2, 0, size);
    LoudnessMeter whole(2, Rate);
    for (auto read = decoder.Read(); !read.empty(); read = decoder.Read())
        whole.Add(read);
    const auto measured = JoinLoudness::Measure(path, {{At(0)}, At(size)}, 2, {"loud.mp3"});
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->Peak, whole.Peak(), whole.Peak() * 0.001);
    EXPECT_NEAR(measured->GainDb,
                JoinLoudness::ReferenceLoudness - LoudnessMeter::IntegratedLoudness({&whole}),
                0.01);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
