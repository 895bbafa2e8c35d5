// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinTrack.h"
#include "model/TrackItem.h"
#include "tests/support/Mp3Builder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

class JoinTrackTest : public testing::Test {
protected:
    TrackItem& Load(const FrameFormat& format = {}) {
        const QString path = folder_.filePath(QStringLiteral("track.mp3"));
        Mp3Builder().Frames(10, format).WriteTo(path);
        item_ = std::make_unique<TrackItem>(path);
        return *item_;
    }

    QTemporaryDir folder_;
    std::unique_ptr<TrackItem> item_;
};

// What the join reads is what the item held when the join began, whatever the item does later.
TEST_F(JoinTrackTest, TakesTheTracksValuesAsTheyAreNow) {
    TrackItem& item = Load({.bitRate = 160000, .sampleRate = 48000});
    item.SetStartTime(TimeSpan::FromMilliseconds(24));
    const JoinTrack track = JoinTrack::Of(item);
    item.SetStartTime(TimeSpan::FromMilliseconds(48));
    item.SetEndTime(TimeSpan::FromMilliseconds(100));

    EXPECT_EQ(track.FullName, item.FullName());
    EXPECT_EQ(track.Time, item.Time());
    EXPECT_EQ(track.StartTime, TimeSpan::FromMilliseconds(24));
    EXPECT_EQ(track.EffectiveEndTime, item.Time()) << "the end as loaded: to the last frame";
    EXPECT_EQ(track.Frames, item.Frames());
    EXPECT_EQ(track.Format,
              (FormatTarget{.BitRate = 160, .SampleRate = 48000, .VariableBitRate = false}));
    EXPECT_FALSE(track.PendingConversion);
    EXPECT_EQ(track.TempFile, nullptr);
}

TEST_F(JoinTrackTest, SourcePathRunsThePendingConversionOnEveryRead) {
    JoinTrack track = JoinTrack::Of(Load());
    EXPECT_EQ(track.SourcePath(), track.FullName);

    int runs = 0;
    track.PendingConversion = [&] { ++runs; };
    EXPECT_EQ(track.SourcePath(), track.FullName);
    EXPECT_EQ(track.SourcePath(), track.FullName);
    EXPECT_EQ(runs, 2);

    track.PendingConversion = [&track] {
        track.TempFile = TemporaryFile::Create(QStringLiteral("mp3"));
    };
    const QString converted = track.SourcePath();
    ASSERT_NE(track.TempFile, nullptr);
    EXPECT_EQ(converted, track.TempFile->FileName());
    EXPECT_TRUE(QFileInfo::exists(converted));

    track.ReleaseTempFile();
    EXPECT_FALSE(track.PendingConversion);
    EXPECT_EQ(track.TempFile, nullptr);
    EXPECT_FALSE(QFileInfo::exists(converted));
    EXPECT_EQ(track.SourcePath(), track.FullName);
}

TEST_F(JoinTrackTest, ReleaseWithoutTempFileOnlyClearsThePendingConversion) {
    JoinTrack track = JoinTrack::Of(Load());
    track.PendingConversion = [] {};
    track.ReleaseTempFile();
    EXPECT_FALSE(track.PendingConversion);
    EXPECT_EQ(track.TempFile, nullptr);
    EXPECT_TRUE(QFileInfo::exists(track.FullName));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
