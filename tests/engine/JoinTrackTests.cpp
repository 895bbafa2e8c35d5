// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinTrack.h"
#include "model/TrackItem.h"
#include "tests/support/Mp3Builder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

// Checks that JoinTrack::Of copies a track's values when it is called. Load writes a ten-frame
// file and opens it as the item, the test takes a JoinTrack from it, and later changes to the item
// must not show in that copy.
class JoinTrackTest : public testing::Test {
protected:
    TrackItem& Load(const FrameFormat& format = {}) {
        const QString path = folder_.filePath(QStringLiteral("track.mp3"));
        Mp3Builder().Frames(10, format).WriteTo(path);
        // A second call destroys the previous item, so references returned earlier dangle.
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
    // Ten frames of 24 ms last 240 ms, so an end at 100 ms would be noticed if it reached the
    // copy.
    item.SetEndTime(TimeSpan::FromMilliseconds(100));

    EXPECT_EQ(track.FullName, item.FullName());
    EXPECT_EQ(track.Time, item.Time());
    EXPECT_EQ(track.StartTime, TimeSpan::FromMilliseconds(24));
    EXPECT_EQ(track.EffectiveEndTime, item.Time()) << "the end as loaded: to the last frame";
    EXPECT_EQ(track.Frames, item.Frames());
    // The frames' 160000 bit/s appear here as 160 kbit/s.
    EXPECT_EQ(track.Format,
              (FormatTarget{.BitRate = 160, .SampleRate = 48000, .VariableBitRate = false}));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
