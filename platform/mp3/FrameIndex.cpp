#include "platform/mp3/FrameIndex.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

void FrameIndex::Append(std::int64_t offset, const Mp3FrameHeader& header, bool info) {
    const int samples = info ? 0 : header.SampleCount();
    const int rate = header.SampleRate();
    if (frames_ % CheckpointInterval == 0)
        checkpoints_.push_back(offset);
    ++frames_;
    if (runs_.empty() || runs_.back().End() != offset || runs_.back().SamplesPerFrame != samples ||
        runs_.back().SampleRate != rate)
        runs_.push_back({.Offset = offset, .SamplesPerFrame = samples, .SampleRate = rate});
    FrameRun& run = runs_.back();
    run.Bytes += header.FrameLength();
    ++run.Frames;
    if (info) {
        if (audioFrames_ == 0)
            firstAudioHeader_ = header;
        return;
    }
    const int kbps = header.BitRate() / 1000;
    if (audioFrames_ == 0) {
        firstAudioHeader_ = header;
        minBitRate_ = maxBitRate_ = kbps;
    } else if (!header.Agrees(firstAudioHeader_) ||
               (header.Channels() == ChannelMode::Mono) !=
                   (firstAudioHeader_.Channels() == ChannelMode::Mono)) {
        changesFormat_ = true;
    }
    minBitRate_ = std::min(minBitRate_, kbps);
    maxBitRate_ = std::max(maxBitRate_, kbps);
    ++audioFrames_;
    audioBytes_ += header.FrameLength();
    audioUnits_ += UnitsPerFrame(samples, rate);
}

int FrameIndex::BitRate() const {
    if (!IsVariableBitRate() || audioUnits_ == 0)
        return minBitRate_;
    // bits / seconds / 1000, rounded to the nearest kbit/s
    const auto numerator = static_cast<__int128>(audioBytes_) * 8 * UnitsPerSecond;
    const auto denominator = static_cast<__int128>(audioUnits_) * 1000;
    return static_cast<int>((numerator + denominator / 2) / denominator);
}

TimeSpan FrameIndex::UnitsToTime(std::int64_t units) {
    return TimeSpan(units / UnitsPerSecond * TimeSpan::TicksPerSecond +
                    units % UnitsPerSecond * TimeSpan::TicksPerSecond / UnitsPerSecond);
}

} // namespace Corvane::Tessellon::Presentation
