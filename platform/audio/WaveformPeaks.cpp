#include "platform/audio/WaveformPeaks.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

WaveformPeaks::WaveformPeaks(TimeSpan duration, TimeSpan frameTime, int points)
    : duration_(duration), frameTime_(frameTime), points_(std::max(1, points)),
      peaks_(std::make_unique<Peak[]>(points_)) {}

std::optional<TimeSpan> WaveformPeaks::FailedAt() const {
    if (CurrentState() != State::Failed)
        return std::nullopt;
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
        while (point_ < points_ - 1 && samples_ >= sliceEnd) {
            peaks_[point_++] = current_;
            started_ = false;
            sliceEnd = SliceEnd(point_, rate);
        }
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
    state_.store(state, std::memory_order_release);
}

void WaveformPeaks::Publish(int ready) {
    ready_.store(ready, std::memory_order_release);
}

} // namespace Corvane::Tessellon::Presentation
