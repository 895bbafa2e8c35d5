// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

namespace Corvane::Tessellon::Presentation {

// The part of a track that the waveform strip shows, and how pixels map to it: the whole track
// until zoomed, never less than MinimumSpan (nor past the track's ends).
class WaveformZoom {
public:
    // A few frames still take a good part of a strip's width, so that a handle moved by one frame
    // moves visibly at the deepest zoom.
    static constexpr TimeSpan MinimumSpan = TimeSpan::FromMilliseconds(200);
    // One step of the keys and of the wheel.
    static constexpr double Step = 1.5;

    // Keeps the part shown within the new length; the whole of it when the whole was shown.
    void SetDuration(TimeSpan duration);
    TimeSpan Duration() const { return duration_; }
    TimeSpan Begin() const { return begin_; }
    TimeSpan Span() const { return span_; }
    TimeSpan End() const { return begin_ + span_; }
    bool IsWhole() const { return span_ >= duration_; }

    // Shows factor times closer (below 1: farther), anchor staying where it is in the strip.
    void ZoomAround(TimeSpan anchor, double factor);
    // Shows from..to, widened to MinimumSpan around its middle, kept inside the track.
    void Show(TimeSpan from, TimeSpan to);
    void ShowWhole();
    // Moves the part shown by delta, within the track.
    void Pan(TimeSpan delta);
    // Moves the part shown, keeping its length, so that time is inside it.
    void EnsureVisible(TimeSpan time);

    // The x in a strip of width pixels from left of a time (outside them when not shown), and
    // the time at an x (clamped to the part shown).
    double XOf(TimeSpan time, int left, int width) const;
    TimeSpan TimeAt(double x, int left, int width) const;

private:
    void Place(TimeSpan begin, TimeSpan span);

    TimeSpan duration_;
    TimeSpan begin_;
    TimeSpan span_;
};

} // namespace Corvane::Tessellon::Presentation
