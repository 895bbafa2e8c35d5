// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WaveformZoom.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tessellon::Presentation {

void WaveformZoom::SetDuration(TimeSpan duration) {
    // Must be read before duration_ changes, since IsWhole compares span_ with it. A freshly built
    // object has equal spans, so its first track is shown whole.
    const bool whole = IsWhole();
    duration_ = std::max(duration, TimeSpan());
    if (whole)
        ShowWhole();
    else
        Place(begin_, span_);
}

void WaveformZoom::ShowWhole() {
    begin_ = TimeSpan();
    span_ = duration_;
}

// Every change ends here: the span between the minimum and the track, the part inside the track.
void WaveformZoom::Place(TimeSpan begin, TimeSpan span) {
    // The span is settled first because the limit for begin_ depends on it. Taking the smaller of
    // MinimumSpan and duration_ keeps the clamp's bounds in order: a 150 ms track gets 150 ms, not
    // 200.
    span_ = std::clamp(span, std::min(MinimumSpan, duration_), duration_);
    begin_ = std::clamp(begin, TimeSpan(), duration_ - span_);
}

void WaveformZoom::ZoomAround(TimeSpan anchor, double factor) {
    if (factor <= 0 || span_.Ticks() <= 0)
        return;
    const auto span = TimeSpan(std::llround(static_cast<double>(span_.Ticks()) / factor));
    // Clamped here as well as in Place, so that the new begin is worked out from the span really
    // used; otherwise the anchor would drift at the zoom limits.
    const TimeSpan clamped = std::clamp(span, std::min(MinimumSpan, duration_), duration_);
    const double share = static_cast<double>((anchor - begin_).Ticks()) /
                         static_cast<double>(span_.Ticks());
    // With 10 s to 40 s shown, anchor 20 s and factor 1.5, the span becomes 20 s and the share
    // stays 1/3, so the view begins at about 13.33 s.
    Place(anchor - TimeSpan(std::llround(share * static_cast<double>(clamped.Ticks()))), clamped);
}

void WaveformZoom::Show(TimeSpan from, TimeSpan to) {
    if (to < from)
        std::swap(from, to);
    // For 5.00 s to 5.10 s the span becomes 200 ms and the view begins at 4.95 s.
    const TimeSpan span = std::max(to - from, MinimumSpan);
    const TimeSpan middle = from + TimeSpan((to - from).Ticks() / 2);
    Place(middle - TimeSpan(span.Ticks() / 2), span);
}

void WaveformZoom::Pan(TimeSpan delta) {
    Place(begin_ + delta, span_);
}

void WaveformZoom::EnsureVisible(TimeSpan time) {
    if (time < begin_)
        Place(time, span_);
    else if (time > End())
        Place(time - span_, span_);
}

double WaveformZoom::XOf(TimeSpan time, int left, int width) const {
    if (span_.Ticks() <= 0)
        return left;
    return left + static_cast<double>((time - begin_).Ticks()) * width /
                      static_cast<double>(span_.Ticks());
}

TimeSpan WaveformZoom::TimeAt(double x, int left, int width) const {
    if (width <= 0)
        return begin_;
    const double share = std::clamp((x - left) / width, 0.0, 1.0);
    return begin_ + TimeSpan(std::llround(share * static_cast<double>(span_.Ticks())));
}

} // namespace Corvane::Tessellon::Presentation
