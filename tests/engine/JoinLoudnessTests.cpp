// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinLoudness.h"
#include "support/Mp3Builder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

OutputPoint At(std::int64_t offset) {
    return {TimeSpan::Zero(), offset};
}

TEST(JoinLoudnessTest, SilenceKeepsAGainOfZeroAndAShortFileNamesTheTrackItCutsShort) {
    QTemporaryDir dir;
    const QString path = dir.filePath("joined.mp3");
    Testing::Mp3Builder().Frames(200).WriteTo(path);
    const std::int64_t size = QFileInfo(path).size();

    const auto silent =
        JoinLoudness::Measure(path, {{At(0), At(size / 2)}, At(size)}, 2, {"a.mp3", "b.mp3"});
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->GainDb, 0);
    EXPECT_EQ(silent->Peak, 0);

    try {
        JoinLoudness::Measure(path, {{At(0), At(size)}, At(size + 1000)}, 2, {"a.mp3", "b.mp3"});
        ADD_FAILURE() << "measured";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("b.mp3: its frames cannot be decoded"))
            << error.what();
    }
    EXPECT_FALSE(JoinLoudness::Measure(path, {{At(0)}, At(size)}, 2, {"a.mp3"}, [] {
        return true;
    })) << "stopped";
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
