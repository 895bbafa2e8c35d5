// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WaveformZoom.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

constexpr TimeSpan Seconds(double s) {
    return TimeSpan(static_cast<std::int64_t>(s * TimeSpan::TicksPerSecond));
}

WaveformZoom Track(double seconds) {
    WaveformZoom zoom;
    zoom.SetDuration(Seconds(seconds));
    return zoom;
}

// Zooming keeps the time under the anchor at the same pixel, never leaves the track and never
// goes below the smallest span; zooming out all the way is the whole track again.
TEST(WaveformZoom, ZoomsAroundItsAnchorWithinTheTrack) {
    WaveformZoom zoom = Track(100);
    EXPECT_TRUE(zoom.IsWhole());
    EXPECT_DOUBLE_EQ(zoom.XOf(Seconds(25), 8, 800), 208);

    zoom.ZoomAround(Seconds(25), 4);
    EXPECT_EQ(zoom.Span(), Seconds(25));
    EXPECT_EQ(zoom.Begin(), Seconds(18.75));
    EXPECT_NEAR(zoom.XOf(Seconds(25), 8, 800), 208, 1e-6) << "the anchor stays put";
    EXPECT_FALSE(zoom.IsWhole());

    zoom.ZoomAround(Seconds(99), 2); // near the end: the part shown stops at it
    EXPECT_EQ(zoom.Span(), Seconds(12.5));
    EXPECT_LE(zoom.End(), Seconds(100));
    EXPECT_GE(zoom.Begin(), TimeSpan());

    zoom.ZoomAround(Seconds(50), 1e6);
    EXPECT_EQ(zoom.Span(), WaveformZoom::MinimumSpan);
    zoom.ZoomAround(Seconds(50), 1e-6);
    EXPECT_TRUE(zoom.IsWhole());
    EXPECT_EQ(zoom.Begin(), TimeSpan());

    WaveformZoom tiny = Track(0.1); // shorter than the smallest span: always whole
    tiny.ZoomAround(Seconds(0.05), 10);
    EXPECT_TRUE(tiny.IsWhole());
}

// Showing a range, panning and following a time all keep the span and stay inside the track.
TEST(WaveformZoom, ShowsARangeAndMovesWithinTheTrack) {
    struct Case {
        double from, to;
        double begin, span;
    };
    for (const Case& c : {Case{10, 20, 10, 10}, Case{20, 10, 10, 10}, Case{-5, 10, 0, 15},
                          Case{95, 105, 90, 10}, Case{50, 50.05, 49.925, 0.2},
                          Case{-10, 200, 0, 100}}) {
        WaveformZoom zoom = Track(100);
        zoom.Show(Seconds(c.from), Seconds(c.to));
        EXPECT_EQ(zoom.Begin(), Seconds(c.begin)) << c.from << ".." << c.to;
        EXPECT_EQ(zoom.Span(), Seconds(c.span)) << c.from << ".." << c.to;
    }
    WaveformZoom zoom = Track(100);
    zoom.Show(Seconds(40), Seconds(50));
    zoom.Pan(Seconds(-100));
    EXPECT_EQ(zoom.Begin(), TimeSpan());
    zoom.EnsureVisible(Seconds(75));
    EXPECT_EQ(zoom.End(), Seconds(75));
    zoom.EnsureVisible(Seconds(70)); // already shown: nothing moves
    EXPECT_EQ(zoom.End(), Seconds(75));
    zoom.EnsureVisible(Seconds(5));
    EXPECT_EQ(zoom.Begin(), Seconds(5));
    EXPECT_EQ(zoom.Span(), Seconds(10));
}

// Pixels and times map both ways over the part shown; a time off it maps off the strip, an x
// off it to the nearer end. A longer track keeps the part shown; a shorter one clamps it.
TEST(WaveformZoom, MapsPixelsToTheTimesShown) {
    WaveformZoom zoom = Track(100);
    zoom.Show(Seconds(40), Seconds(50));
    EXPECT_EQ(zoom.TimeAt(8, 8, 1000), Seconds(40));
    EXPECT_EQ(zoom.TimeAt(508, 8, 1000), Seconds(45));
    EXPECT_EQ(zoom.TimeAt(-50, 8, 1000), Seconds(40));
    EXPECT_EQ(zoom.TimeAt(5000, 8, 1000), Seconds(50));
    EXPECT_DOUBLE_EQ(zoom.XOf(Seconds(30), 8, 1000), -992);
    // One frame of 1152 samples at 44.1 kHz is about 2.6 pixels per 1000 at the whole track's
    // 100 s, but 130 pixels at the deepest zoom.
    const TimeSpan frame(261224);
    zoom.ZoomAround(Seconds(45), 1e6);
    EXPECT_NEAR(zoom.XOf(Seconds(45) + frame, 0, 1000) - zoom.XOf(Seconds(45), 0, 1000), 130.6,
                0.1);

    zoom.SetDuration(Seconds(200));
    EXPECT_EQ(zoom.Span(), WaveformZoom::MinimumSpan);
    zoom.Show(Seconds(150), Seconds(190));
    zoom.SetDuration(Seconds(160));
    EXPECT_EQ(zoom.End(), Seconds(160));
    EXPECT_EQ(zoom.Span(), Seconds(40));
    WaveformZoom whole = Track(100);
    whole.SetDuration(Seconds(120));
    EXPECT_TRUE(whole.IsWhole()) << "the whole track stays whole as its length is known";
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
