// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameIndex.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// All modes but mono count as alike, so a stream that switches between two-channel modes keeps its
// format.
bool SameFormat(const Mp3FrameHeader& a, const Mp3FrameHeader& b) {
    return a.Agrees(b) &&
           (a.Channels() == ChannelMode::Mono) == (b.Channels() == ChannelMode::Mono);
}

} // namespace

void FrameIndex::Append(std::int64_t offset, const Mp3FrameHeader& header, bool info) {
    // Zero samples keep a header frame in a run of its own, as the audio frame after it differs in
    // SamplesPerFrame; HasInfoFrame looks for that zero.
    const int samples = info ? 0 : header.SampleCount();
    const int rate = header.SampleRate();
    // Tested before the count goes up, so frames 0, 64, 128 and so on are recorded. In a part that
    // starts at frame 100 the first checkpoint is frame 128, as in the whole.
    if (frames_ % CheckpointInterval == 0)
        checkpoints_.push_back(offset);
    ++frames_;
    if (runs_.empty() || runs_.back().End() != offset || runs_.back().SamplesPerFrame != samples ||
        runs_.back().SampleRate != rate)
        runs_.push_back({.Offset = offset, .SamplesPerFrame = samples, .SampleRate = rate});
    FrameRun& run = runs_.back();
    // Frames of one run may differ in length, so Bytes is a sum; an offset inside a run cannot be
    // had by multiplying.
    run.Bytes += header.FrameLength();
    ++run.Frames;
    if (info) {
        // Stands in until an audio frame replaces it.
        if (audioFrames_ == 0)
            firstAudioHeader_ = header;
        return;
    }
    const int kbps = header.BitRate() / 1000;
    if (audioFrames_ == 0) {
        firstAudioHeader_ = header;
        minBitRate_ = maxBitRate_ = kbps;
    } else if (!SameFormat(header, firstAudioHeader_)) {
        changesFormat_ = true;
    }
    minBitRate_ = std::min(minBitRate_, kbps);
    maxBitRate_ = std::max(maxBitRate_, kbps);
    ++audioFrames_;
    audioBytes_ += header.FrameLength();
    audioUnits_ += UnitsPerFrame(samples, rate);
}

void FrameIndex::AppendPart(const FrameIndex& part) {
    // Both numbers count from the start of the whole stream, so a part that is skipped, repeated
    // or out of order is refused before anything changes.
    if (part.partStart_ != frames_)
        throw std::logic_error("a part of an index must follow the frames before it");
    auto run = part.runs_.begin();
    // A run cut by the border between parts is joined again, and the step past it keeps it from
    // being inserted twice.
    if (run != part.runs_.end() && !runs_.empty() && runs_.back().End() == run->Offset &&
        runs_.back().SamplesPerFrame == run->SamplesPerFrame &&
        runs_.back().SampleRate == run->SampleRate) {
        runs_.back().Bytes += run->Bytes;
        runs_.back().Frames += run->Frames;
        ++run;
    }
    runs_.insert(runs_.end(), run, part.runs_.end());
    checkpoints_.insert(checkpoints_.end(), part.checkpoints_.begin(), part.checkpoints_.end());
    // The first test holds while this index has no frames of its own. These checks need the old
    // totals, so the counts are updated last.
    if (frames_ == partStart_ || (audioFrames_ == 0 && part.audioFrames_ > 0))
        firstAudioHeader_ = part.firstAudioHeader_;
    // Each part compares its frames only with its own first audio frame, so the first frames of
    // both sides must be compared here.
    if (part.audioFrames_ > 0 && audioFrames_ > 0 &&
        !SameFormat(part.firstAudioHeader_, firstAudioHeader_))
        changesFormat_ = true;
    changesFormat_ = changesFormat_ || part.changesFormat_;
    if (part.audioFrames_ > 0) {
        // Without audio so far the bounds are still 0 and must be replaced, not compared.
        minBitRate_ =
            audioFrames_ == 0 ? part.minBitRate_ : std::min(minBitRate_, part.minBitRate_);
        maxBitRate_ =
            audioFrames_ == 0 ? part.maxBitRate_ : std::max(maxBitRate_, part.maxBitRate_);
    }
    // Assigned, not added: a part of 50 frames that starts at frame 100 already counts 150.
    frames_ = part.frames_;
    audioFrames_ += part.audioFrames_;
    audioBytes_ += part.audioBytes_;
    audioUnits_ += part.audioUnits_;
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
    // Whole seconds and the rest are converted apart to keep the products small. For example,
    // 21,168,000 units are one second plus 7,056,000 units, which give half of TicksPerSecond.
    return TimeSpan(units / UnitsPerSecond * TimeSpan::TicksPerSecond +
                    units % UnitsPerSecond * TimeSpan::TicksPerSecond / UnitsPerSecond);
}

} // namespace Corvane::Tessellon::Presentation
