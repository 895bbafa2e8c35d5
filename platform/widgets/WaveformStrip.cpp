// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WaveformStrip.h"

#include "platform/framework/ObservableObject.h"
#include "platform/widgets/RibbonColorScheme.h"
#include "platform/widgets/RibbonStyleManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int Margin = 8;       // beside the wave, so that a handle at either end can be held
constexpr int GrabDistance = 6; // pixels from a handle that take it
constexpr int DecodeRepaintMs = 50;
constexpr int MinimumLabelGap = 64; // pixels between ruler labels

QString RulerText(std::int64_t seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The smallest step of whole seconds whose labels stay apart.
std::int64_t RulerStep(double pixelsPerSecond) {
    static constexpr std::array<std::int64_t, 12> steps{1,  2,   5,   10,  15,   30,
                                                        60, 120, 300, 600, 1800, 3600};
    for (const std::int64_t step : steps)
        if (step * pixelsPerSecond >= MinimumLabelGap)
            return step;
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
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Waveform"));
    setAccessibleDescription(
        tr("The selected track's waveform with its start and end handles. Drag a handle, or press "
           "S or E to pick one and Left or Right to move it by a frame, with Shift by a second. "
           "A click elsewhere plays from there; Space pauses and resumes."));
    decodeTimer_.setInterval(DecodeRepaintMs);
    connect(&decodeTimer_, &QTimer::timeout, this, &WaveformStrip::FollowDecode);
    connect(&RibbonStyleManager::Instance(), &RibbonStyleManager::StyleChanged, this,
            qOverload<>(&QWidget::update));
}

void WaveformStrip::SetTrack(QObject* track) {
    if (track == track_)
        return;
    disconnect(trackConnection_);
    track_ = track;
    if (auto* observable = qobject_cast<ObservableObject*>(track))
        trackConnection_ = connect(observable, &ObservableObject::PropertyChanged, this,
                                   &WaveformStrip::OnTrackPropertyChanged);
    dragging_.reset();
    update();
}

void WaveformStrip::SetPeaks(WaveformPeaksPtr peaks) {
    peaks_ = std::move(peaks);
    paintedReady_ = -1;
    FollowDecode();
    if (peaks_ && peaks_->CurrentState() == WaveformPeaks::State::Decoding)
        decodeTimer_.start();
    UpdateToolTip();
    update();
}

void WaveformStrip::SetPlayPosition(TimeSpan value) {
    if (value == playPosition_)
        return;
    playPosition_ = value;
    update();
}

void WaveformStrip::SetActiveHandle(Handle handle) {
    active_ = handle;
    update();
}

void WaveformStrip::OnTrackPropertyChanged(const QString& name) {
    if (name == QLatin1String("StartTime") || name == QLatin1String("EndTime"))
        update();
}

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
    return end.IsZero() ? Duration() : end;
}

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
        if (at + frame > last)
            at = last;
        at = std::clamp(at, std::min(HandleTime(Handle::Start), last), last);
        track_->setProperty("EndTime", QVariant::fromValue(at));
    }
}

int WaveformStrip::RulerHeight() const {
    return fontMetrics().height() + 6;
}

QRect WaveformStrip::WaveArea() const {
    return QRect(Margin, RulerHeight(), std::max(1, width() - 2 * Margin),
                 std::max(1, height() - RulerHeight() - 1));
}

int WaveformStrip::XOf(TimeSpan time) const {
    const QRect area = WaveArea();
    const std::int64_t duration = Duration().Ticks();
    if (duration <= 0)
        return area.left();
    return area.left() + static_cast<int>(static_cast<double>(time.Ticks()) * area.width() /
                                          static_cast<double>(duration));
}

TimeSpan WaveformStrip::TimeAt(int x) const {
    const QRect area = WaveArea();
    const double share = std::clamp(static_cast<double>(x - area.left()) / area.width(), 0.0, 1.0);
    return TimeSpan(static_cast<std::int64_t>(share * static_cast<double>(Duration().Ticks())));
}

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
    dragging_ = HandleNear(x);
    if (dragging_)
        SetActiveHandle(*dragging_);
    else
        emit PositionClicked(TimeAt(x));
}

void WaveformStrip::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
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
        MoveHandle(active_, HandleTime(active_) - step);
        break;
    case Qt::Key_Right:
        MoveHandle(active_, HandleTime(active_) + step);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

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
    const double seconds = Duration().TotalSeconds();
    if (seconds <= 0)
        return;
    const QRect area = WaveArea();
    const std::int64_t step = RulerStep(area.width() / seconds);
    painter.setPen(scheme.captionText);
    for (std::int64_t s = 0; s <= static_cast<std::int64_t>(seconds); s += step) {
        const int x = XOf(TimeSpan::FromSeconds(s));
        painter.drawLine(x, ruler.bottom() - 4, x, ruler.bottom());
        if (x + 3 + painter.fontMetrics().horizontalAdvance(RulerText(s)) > width() - 2)
            break;
        painter.drawText(QRect(x + 3, 0, MinimumLabelGap, ruler.height() - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, RulerText(s));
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
    painter.setPen(WaveColor(scheme));
    for (int x = 0; x < area.width(); ++x) {
        const int first = static_cast<int>(static_cast<std::int64_t>(x) * points / area.width());
        const int last = std::max(
            first + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * points / area.width()));
        if (last > ready)
            break;
        int low = 0;
        int high = 0;
        for (int p = first; p < last; ++p) {
            low = std::min<int>(low, peaks_->At(p).Low);
            high = std::max<int>(high, peaks_->At(p).High);
        }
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
        painter.fillRect(part, wash);
        painter.fillRect(part, tint);
    };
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
        const bool active = handle == active_ && hasFocus();
        const QColor colour = scheme.highContrast ? scheme.hoverBorder : scheme.accent.darker(115);
        painter.setPen(QPen(colour, active ? 3 : 2));
        painter.drawLine(x, area.top(), x, area.bottom());
        // A flag on the kept side, so that the two can be told apart where they meet.
        const int toward = handle == Handle::Start ? 1 : -1;
        QPainterPath flag;
        flag.moveTo(x, area.top());
        flag.lineTo(x + toward * 9, area.top());
        flag.lineTo(x, area.top() + 11);
        flag.closeSubpath();
        painter.fillPath(flag, colour);
    }

    if (playPosition_ >= TimeSpan()) {
        const int x = XOf(playPosition_);
        painter.setPen(QPen(PositionColor(scheme), 1));
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}

} // namespace Corvane::Tessellon::Presentation
