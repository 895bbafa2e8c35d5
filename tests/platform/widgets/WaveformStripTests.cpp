// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"
#include "platform/widgets/WaveformStrip.h"
#include "tests/platform/widgets/WidgetTest.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;

// A move has no button as its cause but the left one held, so every move sent here counts as a
// drag. A release is the reverse: the left button as its cause and none held.
void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(&widget, &event);
}

void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// 383 frames of 1152 samples at 44.1 kHz: ten seconds.
TimeSpan Frames(std::int64_t n) {
    // Adding 22050, half the divisor, rounds to the nearest tick instead of down. One frame is
    // 1152 / 44100 s, about 26.12 ms, and 383 frames are about 10.005 s.
    return TimeSpan((n * 1152 * TimeSpan::TicksPerSecond + 22050) / 44100);
}

class WaveformStripTest : public WidgetTest {
protected:
    // The file has to be written before the track is made from its path. The peaks get the same
    // 1152 samples and 44100 Hz that Frames() counts with, so the strip's frames and the expected
    // times fall together.
    void SetUp() override {
        const QString path = dir.filePath(QStringLiteral("a.mp3"));
        Mp3Builder().Frames(383).WriteTo(path);
        track = std::make_unique<TrackItem>(path);
        strip.resize(816, 100);
        strip.SetTrack(track.get());
        strip.SetPeaks(std::make_shared<WaveformPeaks>(track->Time(), 1152, 44100));
    }

    // Destroyed in reverse: the strip before the track it points to, and the directory with the
    // file last.
    QTemporaryDir dir;
    std::unique_ptr<TrackItem> track;
    WaveformStrip strip;
};

TEST_F(WaveformStripTest, DraggingAHandleSetsTheTrackTimeOnAFrame) {
    // The press that plays from a position, further down, uses the same height, so the distance
    // from a handle is what tells the two apart.
    const int y = 70;
    Mouse(strip, QEvent::MouseButtonPress, {strip.XOf(TimeSpan()), y});
    Mouse(strip, QEvent::MouseMove, {strip.XOf(TimeSpan::FromSeconds(3)), y});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.XOf(TimeSpan::FromSeconds(3)), y});
    const TimeSpan start = track->StartTime();
    EXPECT_NEAR(start.TotalSeconds(), 3, 0.03); // a pixel and half a frame
    // Snapping a time that is already on a frame changes nothing, so equality shows the drag ended
    // on one.
    EXPECT_EQ(strip.Peaks()->SnapToFrame(start), start);

    // The end handle goes no further left than the start, and back to the end means the end.
    const int endX = strip.XOf(track->Time());
    // Start is at about 3 s, so dragging the end to 1 s must stop it there. The same press then
    // carries on to the last pixel, which has to give the track's full rounded time.
    Mouse(strip, QEvent::MouseButtonPress, {endX, y});
    Mouse(strip, QEvent::MouseMove, {strip.XOf(TimeSpan::FromSeconds(1)), y});
    EXPECT_EQ(track->EndTime(), start);
    Mouse(strip, QEvent::MouseMove, {strip.width() - 1, y});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.width() - 1, y});
    EXPECT_EQ(track->EndTime(), track->RoundedTime());
}

TEST_F(WaveformStripTest, KeysMoveTheChosenHandleByAFrameOrASecond) {
    strip.setFocus();
    // The steps build on each other. A second is 38.28 frames, taken as 38, so Shift+Right goes
    // from frame 1 to 39 and Left back to 38. E and S choose a handle without moving it, and S
    // finds the start still at 38.
    const struct {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        WaveformStrip::Handle handle;
        TimeSpan expected;
    } steps[] = {
        {"Right", Qt::Key_Right, {}, WaveformStrip::Handle::Start, Frames(1)},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, WaveformStrip::Handle::Start,
         Frames(1 + 38)},
        {"Left", Qt::Key_Left, {}, WaveformStrip::Handle::Start, Frames(38)},
        {"E", Qt::Key_E, {}, WaveformStrip::Handle::End, track->RoundedTime()},
        {"Left", Qt::Key_Left, {}, WaveformStrip::Handle::End, Frames(382)},
        {"S", Qt::Key_S, {}, WaveformStrip::Handle::Start, Frames(38)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        Key(strip, step.key, step.modifiers);
        EXPECT_EQ(strip.ActiveHandle(), step.handle);
        EXPECT_EQ(strip.HandleTime(step.handle), step.expected);
    }
    EXPECT_FALSE(strip.accessibleName().isEmpty());
    EXPECT_FALSE(strip.accessibleDescription().isEmpty());
}

// However far in or out the strip is zoomed, a key moves a handle by one frame exactly, and the
// part shown follows the handle past its edge.
TEST_F(WaveformStripTest, KeysMoveAHandleByAFrameAtAnyZoom) {
    // The returned function runs after this one has ended, so it holds its own copy of the count.
    const auto zoomIn = [&](int times) {
        return [this, times] {
            for (int i = 0; i < times; ++i)
                Key(strip, Qt::Key_Plus, {});
        };
    };
    // Each step in divides the span by 1.5, hence 2.25 for two. Twenty steps would leave about 3
    // ms of the ten seconds, so the zoom must have stopped at its minimum span.
    const struct {
        const char* zoom;
        std::function<void()> apply;
        double seconds; // shown
    } zooms[] = {
        {"whole track", [] {}, Frames(383).TotalSeconds()},
        {"zoomed in twice", zoomIn(2), Frames(383).TotalSeconds() / 2.25},
        {"deepest", zoomIn(20), WaveformZoom::MinimumSpan.TotalSeconds()},
        {"deepest, then out once",
         [&] {
             zoomIn(20)();
             Key(strip, Qt::Key_Minus, {});
         },
         WaveformZoom::MinimumSpan.TotalSeconds() * WaveformZoom::Step},
        // The trim and a twentieth of it on each side.
        {"to the trimmed part", [&] { strip.ZoomToTrimAction()->trigger(); },
         Frames(200).TotalSeconds() * 1.1},
    };
    // Past the part shown at the deepest zoom, a few frames long.
    const int presses = 12;
    strip.setFocus();
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.zoom);
        // All passes share one strip. The pass before left it zoomed, with the handles at frames
        // 112 and 299 and the end chosen, so the zoom, both handles and the choice are set again.
        strip.ZoomWholeAction()->trigger();
        strip.MoveHandle(WaveformStrip::Handle::Start, Frames(100));
        strip.MoveHandle(WaveformStrip::Handle::End, Frames(300));
        Key(strip, Qt::Key_S, {});
        zoom.apply();
        const TimeSpan span = strip.Zoom().Span();
        EXPECT_NEAR(span.TotalSeconds(), zoom.seconds, 0.001);
        for (int i = 1; i <= presses; ++i) {
            Key(strip, Qt::Key_Right, {});
            // Stops at the first wrong step, since the steps after it would fail as well.
            ASSERT_EQ(strip.HandleTime(WaveformStrip::Handle::Start), Frames(100 + i)) << i;
            EXPECT_GE(strip.HandleTime(WaveformStrip::Handle::Start), strip.Zoom().Begin());
            EXPECT_LE(strip.HandleTime(WaveformStrip::Handle::Start), strip.Zoom().End());
        }
        EXPECT_EQ(strip.Zoom().Span(), span) << "the keys pan, they do not zoom";
        // At the deepest zoom the part shown lies near the start, at about frame 112, so the end
        // handle at 300 is out of sight and the strip has to go to it.
        Key(strip, Qt::Key_E, {});
        Key(strip, Qt::Key_Left, {});
        EXPECT_EQ(strip.HandleTime(WaveformStrip::Handle::End), Frames(299));
        EXPECT_GE(strip.HandleTime(WaveformStrip::Handle::End), strip.Zoom().Begin());
        EXPECT_LE(strip.HandleTime(WaveformStrip::Handle::End), strip.Zoom().End());
    }
}

TEST_F(WaveformStripTest, AClickOffTheHandlesAsksToPlayFromThere) {
    // A negative time is no place in the track, so the check fails if the signal does not come.
    TimeSpan asked(-1);
    QObject::connect(&strip, &WaveformStrip::PositionClicked, [&](TimeSpan at) { asked = at; });
    // Six seconds is far from both handles, at 0 and at about 10, so the press must not grab one
    // and the start stays where it was.
    Mouse(strip, QEvent::MouseButtonPress, {strip.XOf(TimeSpan::FromSeconds(6)), 70});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.XOf(TimeSpan::FromSeconds(6)), 70});
    EXPECT_NEAR(asked.TotalSeconds(), 6, 0.02);
    EXPECT_EQ(track->StartTime(), TimeSpan());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
