// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LayoutRecorder.h"

#include "platform/mp3/FrameIndex.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns the unit counts noted for each track, in the order of the calls, into times on a timeline
// that begins after the encoder delay; a time before that point becomes zero.
TimeSpan TimeOf(std::int64_t units) {
    constexpr std::int64_t PerSecond = FrameIndex::UnitsPerSecond;
    units = std::max<std::int64_t>(0, units);
    // Whole seconds are converted apart from the remainder, so that the product of units and ticks
    // stays small for long joins and the fraction of a second is still kept.
    return TimeSpan::FromTicks(units / PerSecond * TimeSpan::TicksPerSecond +
                               units % PerSecond * TimeSpan::TicksPerSecond / PerSecond);
}

} // namespace

void LayoutRecorder::TrackStarts(std::int64_t position, std::int64_t units, std::int64_t leadIn) {
    positions_.push_back(position);
    units_.push_back(units + leadIn);
}

JoinLayout LayoutRecorder::Finish(std::int64_t endPosition, std::int64_t units, int encoderDelay,
                                  int padding, int sampleRate) const {
    const std::int64_t delay = FrameIndex::UnitsPerFrame(encoderDelay, sampleRate);
    JoinLayout layout;
    for (std::size_t i = 0; i < positions_.size(); ++i)
        layout.TrackStarts.push_back({TimeOf(units_[i] - delay), positions_[i]});
    layout.End = {TimeOf(units - delay - FrameIndex::UnitsPerFrame(padding, sampleRate)),
                  endPosition};
    return layout;
}

} // namespace Corvane::Tessellon::Presentation
