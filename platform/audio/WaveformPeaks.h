// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QMetaType>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// The lowest and highest sample of each of a fixed number of equal slices of a track, filled in
// from the start by one decode on a worker thread while the window's thread draws what is ready.
// Samples are kept at 8 bits: a strip on screen is never 256 pixels tall.
class WaveformPeaks {
public:
    struct Peak {
        std::int8_t Low = 0;
        std::int8_t High = 0;
    };
    enum class State { Decoding, Done, Failed, Stopped };
    static constexpr int DefaultPoints = 4096;

    // duration is what the slices span; the frames' length in samples and their rate are for
    // snapping times to frame boundaries.
    WaveformPeaks(TimeSpan duration, int samplesPerFrame, int sampleRate,
                  int points = DefaultPoints);

    int Points() const { return points_; }
    TimeSpan Duration() const { return duration_; }
    // The length of one frame, rounded to the tick; zero when unknown.
    TimeSpan FrameTime() const;
    // The frame boundary nearest to time, counted exactly in samples from the first frame.
    TimeSpan SnapToFrame(TimeSpan time) const;
    // The slices from the first that hold their final value; any thread.
    int Ready() const { return ready_.load(std::memory_order_acquire); }
    // Valid below Ready().
    Peak At(int point) const { return peaks_[point]; }
    State CurrentState() const { return state_.load(std::memory_order_acquire); }
    // Where a failed decode stopped and why, naming the file; none otherwise.
    std::optional<TimeSpan> FailedAt() const;
    QString Failure() const;
    // Bytes the peaks take.
    std::size_t MemorySize() const { return sizeof *this + points_ * sizeof(Peak); }

    // Asks the decode to stop; any thread.
    void Stop() { stopRequested_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }

    // The decode's side, on one thread.
    // Takes 16-bit samples of one channel at rate, from the sample after the last one taken.
    void Add(const std::int16_t* samples, std::int64_t count, int rate);
    // The decode has ended: at the end of the audio, where it failed, or on request.
    void Finish(State state, const QString& failure = {});

private:
    void Publish(int ready);
    std::int64_t SliceEnd(int point, int rate) const;

    const TimeSpan duration_;
    const int samplesPerFrame_;
    const int sampleRate_;
    const int points_;
    std::unique_ptr<Peak[]> peaks_;
    std::atomic<int> ready_ = 0;
    std::atomic<State> state_ = State::Decoding;
    std::atomic<bool> stopRequested_ = false;
    mutable std::mutex failureMutex_;
    QString failure_;
    // The decode's position.
    std::int64_t samples_ = 0;
    int point_ = 0;
    Peak current_{};
    bool started_ = false;
};

} // namespace Corvane::Tessellon::Presentation

namespace Corvane::Tessellon::Presentation {
// How the window's objects hand peaks around: shared with the decode that fills them.
using WaveformPeaksPtr = std::shared_ptr<const WaveformPeaks>;
} // namespace Corvane::Tessellon::Presentation

Q_DECLARE_METATYPE(Corvane::Tessellon::Presentation::WaveformPeaksPtr)
