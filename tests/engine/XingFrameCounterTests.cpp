// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/XingFrameCounter.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "support/Mp3Builder.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;

// frames frames of 417 bytes counted in groups of group from position on; where they end.
std::int64_t Count(XingFrameCounter& counter, std::int64_t position, std::int64_t frames,
                   std::int64_t group) {
    for (std::int64_t done = 0; done < frames; done += group) {
        const std::int64_t n = std::min(group, frames - done);
        counter.CountFrames(position, n * 417, n, 1152 * 320);
        position += n * 417;
    }
    return position;
}

XingFrameCounter Started(const XingHeader& xing) {
    XingFrameCounter counter;
    counter.AddInput(xing, 0, 0);
    counter.CountFrames(0, 417, 1, 0);
    return counter;
}

// Frames counted after a mark and then restored leave no trace in the header, however many
// there were: also where they made the counter thin its seek points.
TEST(XingFrameCounterTest, RestoringAMarkForgetsTheFramesCountedSince) {
    const auto header = Mp3FrameHeader::Parse(Testing::FrameBytes(FrameFormat{}, 0).data());
    ASSERT_TRUE(header);
    const auto xing = XingHeader::Create(*header);
    ASSERT_TRUE(xing && xing->Toc());
    struct Case {
        const char* name;
        std::int64_t before; // frames, one by one
        std::int64_t dropped;
        std::int64_t group; // of the dropped frames
    };
    const Case cases[] = {
        {"nothing dropped", 100, 0, 1},
        {"while frames count one by one", 100, 500, 1},
        {"past the frames counted one by one", 1000, 3000, 1},
        {"enough to thin the seek points", 3000, 400000, 64},
        {"enough to thin them twice", 3000, 1000000, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XingFrameCounter plain = Started(*xing);
        XingFrameCounter restored = Started(*xing);
        const std::int64_t at = Count(plain, 417, c.before, 1);
        ASSERT_EQ(Count(restored, 417, c.before, 1), at);
        restored.Mark();
        Count(restored, at, c.dropped, c.group);
        restored.Restore();
        EXPECT_EQ(restored.Units(), plain.Units());
        const std::int64_t end = Count(plain, at, 5000, 64);
        ASSERT_EQ(Count(restored, at, 5000, 64), end);
        for (XingFrameCounter* counter : {&plain, &restored})
            counter->Describe(false, 128, 576, 1000);
        EXPECT_EQ(restored.Update(end), plain.Update(end));
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
