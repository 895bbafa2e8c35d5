// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveformPeaks.h"
#include "platform/framework/TimeSpan.h"
#include "platform/widgets/WaveformZoom.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace Corvane::Tessellon::Presentation {

struct RibbonColorScheme;

// A track's waveform over its whole length under a time ruler, with what lies before its start
// and after its end greyed out, and a handle on each. Dragging a handle, or the keys, set the
// track's StartTime and EndTime, snapped to frame boundaries; the strip reads and writes them by
// name, as the list's cells do, and follows their changes. A click elsewhere asks to play from
// there, Space pauses and resumes; a line shows the play position. Ctrl+wheel (around the
// pointer), + and - zoom, the wheel then scrolls; the strip's actions also zoom to the trimmed
// part and back to the whole track. Colours follow the ribbon's style.
class WaveformStrip final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* Track READ Track WRITE SetTrack)
    Q_PROPERTY(Corvane::Tessellon::Presentation::WaveformPeaksPtr Peaks READ Peaks WRITE SetPeaks)
    Q_PROPERTY(Corvane::Tessellon::Presentation::TimeSpan PlayPosition READ PlayPosition WRITE
                   SetPlayPosition)

public:
    enum class Handle { Start, End };

    explicit WaveformStrip(QWidget* parent = nullptr);

    // An object with the TimeSpan properties StartTime, EndTime (zero: the end), Time and
    // RoundedTime that notifies their changes as an ObservableObject; or none.
    QObject* Track() const { return track_; }
    void SetTrack(QObject* track);
    WaveformPeaksPtr Peaks() const { return peaks_; }
    void SetPeaks(WaveformPeaksPtr peaks);
    // Negative: no line.
    TimeSpan PlayPosition() const { return playPosition_; }
    void SetPlayPosition(TimeSpan value);

    Handle ActiveHandle() const { return active_; }
    void SetActiveHandle(Handle handle);
    // Where a handle stands now.
    TimeSpan HandleTime(Handle handle) const;
    // Sets the track's time of a handle: snapped to a frame boundary and kept between the other
    // handle and the track's ends; the end handle at the last boundary means the end.
    void MoveHandle(Handle handle, TimeSpan to);
    // The strip's own coordinates of a time, and back; the wave spans the width but a margin.
    int XOf(TimeSpan time) const;
    TimeSpan TimeAt(int x) const;
    const WaveformZoom& Zoom() const { return zoom_; }

    // For buttons beside the strip and its context menu; enabled as they can act.
    QAction* ZoomInAction() const { return zoomIn_; }
    QAction* ZoomOutAction() const { return zoomOut_; }
    QAction* ZoomToTrimAction() const { return zoomToTrim_; }
    QAction* ZoomWholeAction() const { return zoomWhole_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click off the handles: play from there.
    void PositionClicked(Corvane::Tessellon::Presentation::TimeSpan at);
    // Space: pause the preview, or go on with it.
    void PauseToggled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TimeSpan Duration() const;
    TimeSpan TimeProperty(const char* name) const;
    QRect WaveArea() const;
    int RulerHeight() const;
    // The handle within grabbing distance of x, the nearer one first.
    std::optional<Handle> HandleNear(int x) const;
    void OnTrackPropertyChanged(const QString& name);
    void FollowDecode();
    void UpdateToolTip();
    QAction* MakeAction(const QString& text, void (WaveformStrip::*slot)());
    void ZoomIn();
    void ZoomOut();
    void ZoomToTrim();
    void ZoomWhole();
    // Where + and - zoom around: the active handle when it is shown, else the middle.
    TimeSpan KeyAnchor() const;
    void ZoomChanged();
    // The zoom buttons and the time under the pointer, at the ruler's right end.
    QWidget* BuildTools();
    void ShowPointerTime(std::optional<TimeSpan> at);
    void PaintRuler(QPainter& painter, const RibbonColorScheme& scheme) const;
    void PaintWave(QPainter& painter, const RibbonColorScheme& scheme) const;
    void PaintMarks(QPainter& painter, const RibbonColorScheme& scheme) const;

    QPointer<QObject> track_;
    QMetaObject::Connection trackConnection_;
    WaveformPeaksPtr peaks_;
    TimeSpan playPosition_ = TimeSpan(-1);
    Handle active_ = Handle::Start;
    std::optional<Handle> dragging_;
    // Repaints while the peaks fill in.
    QTimer decodeTimer_;
    int paintedReady_ = -1;
    WaveformZoom zoom_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* zoomToTrim_;
    QAction* zoomWhole_;
    QLabel* pointerTime_ = nullptr;
    QWidget* tools_;
};

} // namespace Corvane::Tessellon::Presentation
