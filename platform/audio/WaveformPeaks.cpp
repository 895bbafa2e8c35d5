// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveformPeaks.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Reduces a mono sample stream to one low and high pair per slice of the track. Add gathers the
// extremes in current_, stores them when a slice ends and then publishes how many slices are
// final; Finish stores the last slice and sets the state. The release stores pair with the
// readers' acquire loads, so peaks below Ready() are read without a lock.
WaveformPeaks::WaveformPeaks(TimeSpan duration, int samplesPerFrame, int sampleRate, int points)
    : duration_(duration), samplesPerFrame_(samplesPerFrame), sampleRate_(sampleRate),
      points_(std::max(1, points)), peaks_(std::make_unique<Peak[]>(points_)) {}

TimeSpan WaveformPeaks::FrameTime() const {
    if (sampleRate_ <= 0)
        return {};
    return TimeSpan(TimeSpan::TicksPerSecond * samplesPerFrame_ / sampleRate_);
}

TimeSpan WaveformPeaks::SnapToFrame(TimeSpan time) const {
    if (sampleRate_ <= 0 || samplesPerFrame_ <= 0)
        return time;
    // Time and frame length are both scaled by the sample rate, which keeps the division in whole
    // numbers.
    const __int128 frameTicks = static_cast<__int128>(TimeSpan::TicksPerSecond) * samplesPerFrame_;
    const __int128 scaled = static_cast<__int128>(time.Ticks()) * sampleRate_;
    // Half a frame is added to round to the nearest: 0.04 s at 44100 Hz is 1764 samples, or 1.53
    // frames of 1152, so frame 2.
    const __int128 frames = (scaled + frameTicks / 2) / frameTicks;
    return TimeSpan(
        static_cast<std::int64_t>((frames * frameTicks + sampleRate_ / 2) / sampleRate_));
}

std::optional<TimeSpan> WaveformPeaks::FailedAt() const {
    if (CurrentState() != State::Failed)
        return std::nullopt;
    // With 1024 of 4096 slices ready, a 60 s track failed at 15 s.
    return TimeSpan(duration_.Ticks() * Ready() / points_);
}

QString WaveformPeaks::Failure() const {
    const std::lock_guard lock(failureMutex_);
    return failure_;
}

void WaveformPeaks::Add(const std::int16_t* samples, std::int64_t count, int rate) {
    if (duration_.Ticks() <= 0 || rate <= 0)
        return;
    const int before = point_;
    std::int64_t sliceEnd = SliceEnd(point_, rate);
    for (std::int64_t i = 0; i < count; ++i, ++samples_) {
        // Slices shorter than a sample repeat the previous peak. The last slice never closes here,
        // so it takes any samples past the duration.
        while (point_ < points_ - 1 && samples_ >= sliceEnd) {
            peaks_[point_++] = current_;
            started_ = false;
            sliceEnd = SliceEnd(point_, rate);
        }
        // The high byte keeps the sign: 32767 becomes 127 and -32768 becomes -128.
        const auto value = static_cast<std::int8_t>(samples[i] >> 8);
        if (!started_) {
            current_ = {value, value};
            started_ = true;
        } else {
            current_.Low = std::min(current_.Low, value);
            current_.High = std::max(current_.High, value);
        }
    }
    if (point_ != before)
        Publish(point_);
}

// The first sample past a slice; wide arithmetic, as hours of samples times the slices overflow.
std::int64_t WaveformPeaks::SliceEnd(int point, int rate) const {
    // Each end is counted from the track's start, so rounding does not add up: 60 s at 11025 Hz in
    // 4096 slices ends the first at sample 161.
    const __int128 ticks = static_cast<__int128>(duration_.Ticks()) * (point + 1) / points_;
    return static_cast<std::int64_t>(ticks * rate / TimeSpan::TicksPerSecond);
}

void WaveformPeaks::Finish(State state, const QString& failure) {
    if (started_)
        peaks_[point_] = current_;
    {
        const std::lock_guard lock(failureMutex_);
        failure_ = failure;
    }
    // A whole decode fills every slice; one that stopped early shows what it reached.
    Publish(state == State::Done ? points_ : point_ + (started_ ? 1 : 0));
    // Stored last, so a reader that sees the end also finds the final count and the failure text.
    state_.store(state, std::memory_order_release);
}

void WaveformPeaks::Publish(int ready) {
    ready_.store(ready, std::memory_order_release);
}

} // namespace Corvane::Tessellon::Presentation
