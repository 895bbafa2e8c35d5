// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WaveformStrip.h"

#include "platform/framework/ObservableObject.h"
#include "platform/framework/TimeFormat.h"
#include "platform/widgets/RibbonColorScheme.h"
#include "platform/widgets/RibbonStyleManager.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane::Tessellon::Presentation {

namespace {

// Draws a track's waveform with a time ruler, trim handles and play position, and turns mouse,
// wheel and key input into trims, zooming and play requests. The zoom holds the part of the track
// shown, and painting and hit testing convert between times and pixels through it, so they agree.
// Trim times are not kept here: they are read from the track's properties and written back to
// them, and the track's change notice brings the repaint. Peaks are handed over separately and may
// still be decoding, so a timer looks for new ones until decoding ends.
constexpr int Margin = 8;       // beside the wave, so that a handle at either end can be held
constexpr int GrabDistance = 6; // pixels from a handle that take it
constexpr int DecodeRepaintMs = 50;
constexpr int MinimumLabelGap = 64; // pixels between ruler labels
constexpr int FarOff = 1 << 20;     // pixels past the strip where times not shown are drawn
constexpr int PanSteps = 10;        // wheel steps that scroll one strip's width

// Tenths of a second where the steps are below a second.
QString RulerText(std::int64_t ms, bool tenths) {
    // Minutes are not carried into hours, so 3600000 ms reads 60:00. With tenths, 83560 ms gives
    // 1:23 and then 560 / 100 = 5, cut rather than rounded, after the locale's decimal point.
    const std::int64_t seconds = ms / 1000;
    QString text =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (tenths)
        text += QLocale().decimalPoint() + QString::number(ms % 1000 / 100);
    return text;
}

// The smallest step, in milliseconds, whose labels stay apart.
std::int64_t RulerStep(double pixelsPerMs) {
    // Has to stay in ascending order, since the first step wide enough is taken. A minute over 584
    // pixels is about 0.0097 pixels per ms: 5000 ms covers 49 pixels, too few, and 10000 ms covers
    // 97, so labels stand ten seconds apart.
    static constexpr std::array<std::int64_t, 15> steps{
        100, 200, 500, 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000,
        1800000, 3600000};
    for (const std::int64_t step : steps)
        if (step * pixelsPerMs >= MinimumLabelGap)
            return step;
    // Beyond the largest step labels may come closer than MinimumLabelGap.
    return steps.back();
}

QColor WaveColor(const RibbonColorScheme& scheme) {
    return scheme.highContrast ? scheme.text : scheme.accent;
}

QColor PositionColor(const RibbonColorScheme& scheme) {
    if (scheme.highContrast)
        return scheme.hoverBorder;
    return scheme.dark ? QColor(0xff, 0x8a, 0x65) : QColor(0xd8, 0x43, 0x15);
}

} // namespace

WaveformStrip::WaveformStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Move events are needed with no button held, for the pointer's time and the cursor's shape.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Waveform"));
    setAccessibleDescription(
        tr("The selected track's waveform with its start and end handles. Drag a handle, or press "
           "S or E to pick one and Left or Right to move it by a frame, with Shift by a second. "
           "A click elsewhere plays from there; Space pauses and resumes. Plus and Minus, or "
           "Ctrl and the wheel, zoom; 0 shows the whole track."));
    zoomIn_ = MakeAction(tr("Zoom in"), &WaveformStrip::ZoomIn);
    zoomOut_ = MakeAction(tr("Zoom out"), &WaveformStrip::ZoomOut);
    zoomToTrim_ = MakeAction(tr("Zoom to the trimmed part"), &WaveformStrip::ZoomToTrim);
    zoomWhole_ = MakeAction(tr("Whole track"), &WaveformStrip::ZoomWhole);
    zoomIn_->setToolTip(tr("Show the waveform closer around the active handle (+, or Ctrl and "
                           "the wheel)"));
    zoomOut_->setToolTip(tr("Show more of the waveform (-, or Ctrl and the wheel)"));
    zoomToTrim_->setToolTip(tr("Show the part between the start and end handles"));
    zoomWhole_->setToolTip(tr("Show the whole track again (0)"));
    // The text-only buttons take their captions from the icon text, while the context menu shows
    // the longer action text.
    zoomIn_->setIconText(QStringLiteral("+"));
    zoomOut_->setIconText(QStringLiteral("\u2212"));
    //: Short captions of the waveform's zoom buttons.
    zoomToTrim_->setIconText(tr("Trimmed"));
    zoomWhole_->setIconText(tr("Whole"));
    // The order matters from here: the buttons are built from the actions above, and
    // ShowPointerTime needs the label that BuildTools creates.
    tools_ = BuildTools();
    ShowPointerTime(std::nullopt);
    ZoomChanged();
    decodeTimer_.setInterval(DecodeRepaintMs);
    connect(&decodeTimer_, &QTimer::timeout, this, &WaveformStrip::FollowDecode);
    connect(&RibbonStyleManager::Instance(), &RibbonStyleManager::StyleChanged, this,
            qOverload<>(&QWidget::update));
}

// Setting the same track again keeps the zoom and a drag in progress. Another track starts out
// shown whole; the peaks and the play position stay as they are until their own setters are
// called.
void WaveformStrip::SetTrack(QObject* track) {
    if (track == track_)
        return;
    disconnect(trackConnection_);
    track_ = track;
    // A track that is not an ObservableObject is still shown, but a change of its times does not
    // reach the strip.
    if (auto* observable = qobject_cast<ObservableObject*>(track))
        trackConnection_ = connect(observable, &ObservableObject::PropertyChanged, this,
                                   &WaveformStrip::OnTrackPropertyChanged);
    // A drag begun on the former track must not go on to move a handle of the new one.
    dragging_.reset();
    zoom_.SetDuration(Duration());
    zoom_.ShowWhole();
    ZoomChanged();
}

void WaveformStrip::SetPeaks(WaveformPeaksPtr peaks) {
    peaks_ = std::move(peaks);
    // Differs from the 0 that FollowDecode uses for no peaks, so the count is taken afresh even
    // when the peaks are removed.
    paintedReady_ = -1;
    // Also stops a timer still running for the former peaks when the new ones are not decoding.
    FollowDecode();
    if (peaks_ && peaks_->CurrentState() == WaveformPeaks::State::Decoding)
        decodeTimer_.start();
    UpdateToolTip();
    update();
}

// A negative value means no position: it neither turns the page nor is drawn. With 10 to 20 s
// shown, 20.5 s asks for 20.5 to 30.5 s, which keeps the zoom's span, while exactly 20 s leaves
// the page alone.
void WaveformStrip::SetPlayPosition(TimeSpan value) {
    if (value == playPosition_)
        return;
    playPosition_ = value;
    // A preview past the part shown turns the page to it.
    if (value >= TimeSpan() && (value < zoom_.Begin() || value > zoom_.End()))
        zoom_.Show(value, value + zoom_.Span());
    update();
}

void WaveformStrip::SetActiveHandle(Handle handle) {
    active_ = handle;
    update();
}

// The handles' times are read afresh when painting, so a repaint is enough for them. A new length
// also changes the range the zoom works in and which zoom actions make sense.
void WaveformStrip::OnTrackPropertyChanged(const QString& name) {
    if (name == QLatin1String("StartTime") || name == QLatin1String("EndTime")) {
        update();
    } else if (name == QLatin1String("Time")) {
        zoom_.SetDuration(Duration());
        ZoomChanged();
    }
}

QWidget* WaveformStrip::BuildTools() {
    auto* tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("WaveformZoom"));
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(0);
    pointerTime_ = new QLabel(tools);
    pointerTime_->setObjectName(QStringLiteral("PointerTime"));
    pointerTime_->setAccessibleName(tr("Time under the pointer"));
    pointerTime_->setContentsMargins(0, 0, 6, 0);
    row->addWidget(pointerTime_);
    for (QAction* action : {zoomIn_, zoomOut_, zoomToTrim_, zoomWhole_}) {
        auto* button = new QToolButton(tools);
        button->setDefaultAction(action);
        button->setAccessibleName(action->text());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // the keys of the strip do the same
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->addWidget(button);
    }
    return tools;
}

void WaveformStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // One pixel less than the ruler's height keeps its bottom line visible, and the pixel left
    // free at the right is for the frame.
    const QSize size(tools_->sizeHint().width(), RulerHeight() - 1);
    tools_->setGeometry(QRect(QPoint(width() - 1 - size.width(), 0), size));
}

void WaveformStrip::ShowPointerTime(std::optional<TimeSpan> at) {
    pointerTime_->setText(at ? TimeFormat::FormatTime(*at) : QString());
    // Room for the longest time, so that the buttons do not move as it changes.
    pointerTime_->setMinimumWidth(pointerTime_->fontMetrics().horizontalAdvance(
                                      TimeFormat::FormatTime(TimeSpan::FromSeconds(35999))) +
                                  6);
}

// The strip owns the action, and the button and the menu entry share it, so ZoomChanged enables or
// disables both at once.
QAction* WaveformStrip::MakeAction(const QString& text, void (WaveformStrip::*slot)()) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// The point that key and button zooming holds on to: the active handle if it is in view, otherwise
// the middle. With 40 to 60 s shown and the handle at 10 s, that is 40 + 20 / 2 = 50 s.
TimeSpan WaveformStrip::KeyAnchor() const {
    const TimeSpan handle = HandleTime(active_);
    if (handle >= zoom_.Begin() && handle <= zoom_.End())
        return handle;
    return zoom_.Begin() + TimeSpan(zoom_.Span().Ticks() / 2);
}

void WaveformStrip::ZoomIn() {
    zoom_.ZoomAround(KeyAnchor(), WaveformZoom::Step);
    ZoomChanged();
}

void WaveformStrip::ZoomOut() {
    // The reciprocal factor makes a step out the counterpart of a step in.
    zoom_.ZoomAround(KeyAnchor(), 1 / WaveformZoom::Step);
    ZoomChanged();
}

// With a little room on each side, so that both handles can still be taken.
void WaveformStrip::ZoomToTrim() {
    const TimeSpan start = HandleTime(Handle::Start);
    const TimeSpan end = HandleTime(Handle::End);
    // A twentieth of the trimmed length: a trim from 60 to 160 s has 5 s of room and asks for 55
    // to 165 s.
    const TimeSpan room((end - start).Ticks() / 20);
    zoom_.Show(start - room, end + room);
    ZoomChanged();
}

void WaveformStrip::ZoomWhole() {
    zoom_.ShowWhole();
    ZoomChanged();
}

// Has to follow a change of the zoom's span or of the track, since the actions' enabled state is
// worked out nowhere else.
void WaveformStrip::ZoomChanged() {
    const bool shown = track_ && Duration() > TimeSpan();
    // A track shorter than MinimumSpan is limited by its own duration instead, so zooming in is
    // off once it is shown whole.
    zoomIn_->setEnabled(shown && zoom_.Span() > std::min(WaveformZoom::MinimumSpan, Duration()));
    zoomOut_->setEnabled(shown && !zoom_.IsWhole());
    zoomWhole_->setEnabled(shown && !zoom_.IsWhole());
    zoomToTrim_->setEnabled(shown);
    update();
}

// Runs on the timer and once from SetPeaks. When decoding has ended it stops the timer but still
// compares the counts below, so that the points read since the last tick are painted.
void WaveformStrip::FollowDecode() {
    const bool decoding = peaks_ && peaks_->CurrentState() == WaveformPeaks::State::Decoding;
    if (!decoding) {
        decodeTimer_.stop();
        UpdateToolTip();
    }
    if (const int ready = peaks_ ? peaks_->Ready() : 0; ready != paintedReady_) {
        paintedReady_ = ready;
        update();
    }
}

void WaveformStrip::UpdateToolTip() {
    setToolTip(peaks_ && peaks_->CurrentState() == WaveformPeaks::State::Failed ? peaks_->Failure()
                                                                                : QString());
}

// Read by name through Qt's property system, so the strip needs no particular track class. No
// track, or a property that does not convert, gives zero.
TimeSpan WaveformStrip::TimeProperty(const char* name) const {
    return track_ ? track_->property(name).value<TimeSpan>() : TimeSpan();
}

TimeSpan WaveformStrip::Duration() const {
    return TimeProperty("Time");
}

TimeSpan WaveformStrip::HandleTime(Handle handle) const {
    if (handle == Handle::Start)
        return TimeProperty("StartTime");
    const TimeSpan end = TimeProperty("EndTime");
    // A zero EndTime means that no end is set, and the handle then stands at the end of the track.
    return end.IsZero() ? Duration() : end;
}

// Keeps 0 <= start <= end <= RoundedTime by clamping the handle moved against the other one, which
// stays put. Without peaks the time is not snapped to a frame. The result goes to the track alone.
void WaveformStrip::MoveHandle(Handle handle, TimeSpan to) {
    if (!track_)
        return;
    const TimeSpan last = TimeProperty("RoundedTime");
    TimeSpan at = peaks_ ? peaks_->SnapToFrame(std::max(to, TimeSpan())) : to;
    if (handle == Handle::Start) {
        at = std::clamp(at, TimeSpan(), std::min(HandleTime(Handle::End), last));
        track_->setProperty("StartTime", QVariant::fromValue(at));
    } else {
        const TimeSpan frame = peaks_ ? peaks_->FrameTime() : TimeSpan();
        // An end with less than a frame left after it goes to the very end, as snapping could not
        // reach it there. With last at 10000 ms and a 26 ms frame, 9984 + 26 = 10010 is past last,
        // so the end becomes 10000.
        if (at + frame > last)
            at = last;
        // std::clamp needs a lower bound no higher than the upper one, hence the min for a start
        // that lies past last.
        at = std::clamp(at, std::min(HandleTime(Handle::Start), last), last);
        track_->setProperty("EndTime", QVariant::fromValue(at));
    }
}

int WaveformStrip::RulerHeight() const {
    return fontMetrics().height() + 6;
}

QRect WaveformStrip::WaveArea() const {
    // A strip 600 pixels wide has its wave at 8 to 591, 584 pixels. The floor of 1 keeps a tiny
    // widget from giving a zero or negative size to the time conversions.
    return QRect(Margin, RulerHeight(), std::max(1, width() - 2 * Margin),
                 std::max(1, height() - RulerHeight() - 1));
}

int WaveformStrip::XOf(TimeSpan time) const {
    const QRect area = WaveArea();
    const double x = zoom_.XOf(time, area.left(), area.width());
    // Zoomed in closely, a distant time can lie outside the range of int, where the cast would be
    // undefined, so it is clamped first. floor sends -0.5 to -1, whereas a bare cast would put it
    // on 0, inside the strip.
    return static_cast<int>(std::clamp(std::floor(x), -double(FarOff), double(width() + FarOff)));
}

TimeSpan WaveformStrip::TimeAt(int x) const {
    const QRect area = WaveArea();
    return zoom_.TimeAt(x, area.left(), area.width());
}

// A distance of 6 pixels still takes a handle and 7 does not. Equal distances also occur midway
// between two close handles: with them at 200 and 208, a click at 204 is not left of the start and
// takes the end.
std::optional<WaveformStrip::Handle> WaveformStrip::HandleNear(int x) const {
    if (!track_)
        return std::nullopt;
    const int toStart = std::abs(x - XOf(HandleTime(Handle::Start)));
    const int toEnd = std::abs(x - XOf(HandleTime(Handle::End)));
    if (std::min(toStart, toEnd) > GrabDistance)
        return std::nullopt;
    // Where the two meet, the side of the click tells them apart.
    if (toStart == toEnd)
        return x < XOf(HandleTime(Handle::Start)) ? Handle::Start : Handle::End;
    return toStart < toEnd ? Handle::Start : Handle::End;
}

QSize WaveformStrip::sizeHint() const {
    return {600, RulerHeight() + 80};
}

QSize WaveformStrip::minimumSizeHint() const {
    return {120, RulerHeight() + 40};
}

void WaveformStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !track_)
        return QWidget::mousePressEvent(event);
    const int x = event->position().toPoint().x();
    // Set while a handle is held; a press elsewhere leaves it empty and asks for playback at once,
    // without waiting for the release.
    dragging_ = HandleNear(x);
    if (dragging_)
        SetActiveHandle(*dragging_);
    else
        emit PositionClicked(TimeAt(x));
}

void WaveformStrip::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (track_ && Duration() > TimeSpan())
        ShowPointerTime(TimeAt(x));
    // Qt keeps sending moves from outside the strip while the button is held, so x can lie off the
    // wave; MoveHandle's clamping keeps the handle within the track.
    if (dragging_)
        MoveHandle(*dragging_, TimeAt(x));
    else
        setCursor(HandleNear(x) ? Qt::SizeHorCursor : Qt::PointingHandCursor);
}

void WaveformStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        MoveHandle(*dragging_, TimeAt(event->position().toPoint().x()));
        dragging_.reset();
    }
}

void WaveformStrip::keyPressEvent(QKeyEvent* event) {
    if (!track_)
        return QWidget::keyPressEvent(event);
    const bool bySecond = event->modifiers() & Qt::ShiftModifier;
    // Without peaks, or with peaks that have no frame time, the arrow keys move by 26 ms.
    const TimeSpan frame = peaks_ && !peaks_->FrameTime().IsZero() ? peaks_->FrameTime()
                                                                   : TimeSpan::FromMilliseconds(26);
    const TimeSpan step = bySecond ? TimeSpan::FromSeconds(1) : frame;
    switch (event->key()) {
    case Qt::Key_S:
    case Qt::Key_BracketLeft:
        SetActiveHandle(Handle::Start);
        break;
    case Qt::Key_E:
    case Qt::Key_BracketRight:
        SetActiveHandle(Handle::End);
        break;
    case Qt::Key_Space:
        emit PauseToggled();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MoveHandle(active_, HandleTime(active_) + (event->key() == Qt::Key_Left ? -step : step));
        // Reads the time back from the track, because MoveHandle may have snapped or clamped the
        // one asked for.
        zoom_.EnsureVisible(HandleTime(active_));
        ZoomChanged();
        break;
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so the key works without Shift too.
    case Qt::Key_Equal:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    case Qt::Key_0:
        ZoomWhole();
        break;
    default:
        // Returns before the accept below, so that keys the strip does not use can go on to the
        // parent.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void WaveformStrip::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel, and finer wheels send fractions of it.
    // Purely sideways scrolling gives 0 and is passed on.
    const double steps = event->angleDelta().y() / 120.0;
    if (!track_ || steps == 0)
        return QWidget::wheelEvent(event);
    if (event->modifiers() & Qt::ControlModifier) {
        // The time under the pointer is the anchor. The power makes two notches zoom by Step
        // twice, and one notch back by 1 / Step.
        zoom_.ZoomAround(TimeAt(event->position().toPoint().x()),
                         std::pow(WaveformZoom::Step, steps));
    } else if (!zoom_.IsWhole()) {
        // Turning the wheel up goes to earlier times: with 20 s shown, one notch pans by -1 * 20 /
        // 10 = -2 s.
        zoom_.Pan(TimeSpan(std::llround(-steps * zoom_.Span().Ticks() / PanSteps)));
    } else {
        // With the whole track shown there is nothing to pan, so a scroll area around the strip
        // can have the wheel.
        return QWidget::wheelEvent(event);
    }
    ZoomChanged();
    event->accept();
}

void WaveformStrip::leaveEvent(QEvent* event) {
    ShowPointerTime(std::nullopt);
    QWidget::leaveEvent(event);
}

void WaveformStrip::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions({zoomIn_, zoomOut_, zoomToTrim_, zoomWhole_});
    menu.exec(event->globalPos());
}

// The layers go from back to front: the marks dim the wave already painted, and the frame comes
// last so that neither the ruler nor the dimming covers it.
void WaveformStrip::paintEvent(QPaintEvent*) {
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    QPainter painter(this);
    painter.fillRect(rect(), scheme.fieldBase);
    PaintRuler(painter, scheme);
    PaintWave(painter, scheme);
    PaintMarks(painter, scheme);
    painter.setPen(hasFocus() ? scheme.accent : scheme.border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WaveformStrip::PaintRuler(QPainter& painter, const RibbonColorScheme& scheme) const {
    const QRect ruler(0, 0, width(), RulerHeight());
    painter.fillRect(ruler, scheme.panel);
    painter.setPen(scheme.separator);
    painter.drawLine(ruler.bottomLeft(), ruler.bottomRight());
    const std::int64_t spanMs = zoom_.Span().Ticks() / TimeSpan::TicksPerMillisecond;
    // Without a track, or with less than a millisecond shown, there is no scale to divide by.
    if (spanMs <= 0)
        return;
    const std::int64_t step = RulerStep(double(WaveArea().width()) / double(spanMs));
    const std::int64_t beginMs = zoom_.Begin().Ticks() / TimeSpan::TicksPerMillisecond;
    const std::int64_t endMs = zoom_.End().Ticks() / TimeSpan::TicksPerMillisecond;
    painter.setPen(scheme.captionText);
    // Starts at the first multiple of step not before the part shown, so that labels keep to round
    // times while panning. From 12300 ms with a step of 5000, 17299 / 5000 = 3 gives 15000 ms.
    for (std::int64_t ms = (beginMs + step - 1) / step * step; ms <= endMs; ms += step) {
        const int x = XOf(TimeSpan::FromMilliseconds(ms));
        const QString text = RulerText(ms, step < 1000);
        painter.drawLine(x, ruler.bottom() - 4, x, ruler.bottom());
        // Ends the ruler at the first label that would run under the zoom buttons; its tick is
        // already drawn.
        if (x + 3 + painter.fontMetrics().horizontalAdvance(text) > tools_->x() - 2)
            break;
        painter.drawText(QRect(x + 3, 0, MinimumLabelGap, ruler.height() - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void WaveformStrip::PaintWave(QPainter& painter, const RibbonColorScheme& scheme) const {
    const QRect area = WaveArea();
    const int middle = area.center().y();
    const double half = area.height() / 2.0 - 2;
    painter.setPen(scheme.separator);
    painter.drawLine(area.left(), middle, area.right(), middle);
    if (!peaks_ || !track_) {
        painter.setPen(scheme.captionText);
        painter.drawText(area, Qt::AlignCenter,
                         track_ ? QString() : tr("Select a track to see its waveform"));
        return;
    }
    const int points = peaks_->Points();
    const int ready = peaks_->Ready();
    const double duration = static_cast<double>(Duration().Ticks());
    if (duration <= 0 || points <= 0)
        return;
    // The peaks cover the whole track: a pixel takes those of the times it spans.
    const auto pointAt = [&](int x) {
        // x counts from the wave's left edge here, not the widget's, which is why area.left() is
        // added when drawing. With 1000 points over 100 s, a pixel at 25 s falls on point 250.
        const TimeSpan at = zoom_.TimeAt(x, 0, area.width());
        return static_cast<int>(static_cast<double>(at.Ticks()) * points / duration);
    };
    painter.setPen(WaveColor(scheme));
    for (int x = 0; x < area.width(); ++x) {
        // The last pixels can map to points itself, one past the final index.
        const int first = std::min(pointAt(x), points - 1);
        // Zoomed in closely, neighbouring pixels share a point; taking at least one leaves no gaps
        // in the wave.
        const int last = std::max(first + 1, pointAt(x + 1));
        // Points from ready on are not there yet, so drawing stops at the first pixel that needs
        // one of them.
        if (last > ready)
            break;
        // Starting both at 0 makes each column touch the middle line, even where the peaks lie on
        // one side of it.
        int low = 0;
        int high = 0;
        for (int p = first; p < last; ++p) {
            low = std::min<int>(low, peaks_->At(p).Low);
            high = std::max<int>(high, peaks_->At(p).High);
        }
        // A value of 128 would fill half, so a High of 64 with half at 38 reaches 19 pixels up; y
        // grows downward, hence the subtraction.
        painter.drawLine(area.left() + x, middle - static_cast<int>(high * half / 128),
                         area.left() + x, middle - static_cast<int>(low * half / 128));
    }
    if (peaks_->CurrentState() == WaveformPeaks::State::Decoding) {
        painter.setPen(scheme.captionText);
        painter.drawText(area.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom,
                         tr("Reading the waveform\u2026"));
    }
}

void WaveformStrip::PaintMarks(QPainter& painter, const RibbonColorScheme& scheme) const {
    if (!track_)
        return;
    const QRect area = WaveArea();
    const int start = XOf(HandleTime(Handle::Start));
    const int end = XOf(HandleTime(Handle::End));
    // What the merge leaves out: the wave washed toward the background, the part tinted so that
    // it shows where there is no wave; hatched in high contrast, where a tint would not show.
    const auto dim = [&](const QRect& part) {
        if (scheme.highContrast) {
            painter.fillRect(part, QBrush(scheme.text, Qt::BDiagPattern));
            return;
        }
        QColor wash = scheme.fieldBase;
        wash.setAlpha(150);
        QColor tint = scheme.border;
        tint.setAlpha(scheme.dark ? 110 : 90);
        // The wash has to go on first, or it would fade the tint as well.
        painter.fillRect(part, wash);
        painter.fillRect(part, tint);
    };
    // These corners are inclusive: start - 1 and end + 1 leave the handles' own columns undimmed,
    // and width() - 2 stops short of the frame.
    dim(QRect(QPoint(0, area.top()), QPoint(start - 1, area.bottom())));
    dim(QRect(QPoint(end + 1, area.top()), QPoint(width() - 2, area.bottom())));

    if (const auto failed = peaks_ ? peaks_->FailedAt() : std::nullopt) {
        const int x = XOf(*failed);
        const QColor mark = scheme.highContrast ? scheme.text : QColor(0xc6, 0x28, 0x28);
        painter.setPen(QPen(mark, 2, Qt::DashLine));
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.setPen(mark);
        painter.drawText(QRect(x + 4, area.top() + 2, width() - x - 8, area.height() - 4),
                         Qt::AlignLeft | Qt::AlignTop, tr("Decoding stopped here"));
    }

    for (const Handle handle : {Handle::Start, Handle::End}) {
        const int x = handle == Handle::Start ? start : end;
        // The thicker line marks the handle that the arrow keys move, so it is shown just while
        // the strip has the keyboard focus.
        const bool active = handle == active_ && hasFocus();
        const QColor colour = scheme.highContrast ? scheme.hoverBorder : scheme.accent.darker(115);
        painter.setPen(QPen(colour, active ? 3 : 2));
        painter.drawLine(x, area.top(), x, area.bottom());
        // A flag on the kept side, so that the two can be told apart where they meet.
        const int toward = handle == Handle::Start ? 1 : -1;
        // For a start handle at 200 the corners are at 200 and 209 on the top edge and 11 pixels
        // down at 200; the end handle's flag is its mirror image.
        QPainterPath flag;
        flag.moveTo(x, area.top());
        flag.lineTo(x + toward * 9, area.top());
        flag.lineTo(x, area.top() + 11);
        flag.closeSubpath();
        painter.fillPath(flag, colour);
    }

    // Drawn after the handles, so that the position stays visible when it passes over one.
    if (playPosition_ >= TimeSpan()) {
        const int x = XOf(playPosition_);
        painter.setPen(QPen(PositionColor(scheme), 1));
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}

} // namespace Corvane::Tessellon::Presentation
