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
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;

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
    return TimeSpan((n * 1152 * TimeSpan::TicksPerSecond + 22050) / 44100);
}

class WaveformStripTest : public WidgetTest {
protected:
    void SetUp() override {
        const QString path = dir.filePath(QStringLiteral("a.mp3"));
        Mp3Builder().Frames(383).WriteTo(path);
        track = std::make_unique<TrackItem>(path);
        strip.resize(816, 100);
        strip.SetTrack(track.get());
        strip.SetPeaks(std::make_shared<WaveformPeaks>(track->Time(), 1152, 44100));
    }

    QTemporaryDir dir;
    std::unique_ptr<TrackItem> track;
    WaveformStrip strip;
};

TEST_F(WaveformStripTest, DraggingAHandleSetsTheTrackTimeOnAFrame) {
    const int y = 70;
    Mouse(strip, QEvent::MouseButtonPress, {strip.XOf(TimeSpan()), y});
    Mouse(strip, QEvent::MouseMove, {strip.XOf(TimeSpan::FromSeconds(3)), y});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.XOf(TimeSpan::FromSeconds(3)), y});
    const TimeSpan start = track->StartTime();
    EXPECT_NEAR(start.TotalSeconds(), 3, 0.03); // a pixel and half a frame
    EXPECT_EQ(strip.Peaks()->SnapToFrame(start), start);

    // The end handle goes no further left than the start, and back to the end means the end.
    const int endX = strip.XOf(track->Time());
    Mouse(strip, QEvent::MouseButtonPress, {endX, y});
    Mouse(strip, QEvent::MouseMove, {strip.XOf(TimeSpan::FromSeconds(1)), y});
    EXPECT_EQ(track->EndTime(), start);
    Mouse(strip, QEvent::MouseMove, {strip.width() - 1, y});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.width() - 1, y});
    EXPECT_EQ(track->EndTime(), track->RoundedTime());
}

TEST_F(WaveformStripTest, KeysMoveTheChosenHandleByAFrameOrASecond) {
    strip.setFocus();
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

TEST_F(WaveformStripTest, AClickOffTheHandlesAsksToPlayFromThere) {
    TimeSpan asked(-1);
    QObject::connect(&strip, &WaveformStrip::PositionClicked, [&](TimeSpan at) { asked = at; });
    Mouse(strip, QEvent::MouseButtonPress, {strip.XOf(TimeSpan::FromSeconds(6)), 70});
    Mouse(strip, QEvent::MouseButtonRelease, {strip.XOf(TimeSpan::FromSeconds(6)), 70});
    EXPECT_NEAR(asked.TotalSeconds(), 6, 0.02);
    EXPECT_EQ(track->StartTime(), TimeSpan());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
