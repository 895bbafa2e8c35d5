// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/FileStamp.h"
#include "platform/framework/TimeSpan.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "platform/mp3/VbriHeader.h"
#include "platform/mp3/XingHeader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Frames that follow each other without a gap and share their length in samples and their rate.
struct FrameRun {
    std::int64_t Offset = 0; // of the first frame, in the file
    std::int64_t Bytes = 0;
    std::int64_t Frames = 0;
    int SamplesPerFrame = 0; // 0 for a Xing, Info or VBRI frame, which carries no audio
    int SampleRate = 0;

    std::int64_t End() const { return Offset + Bytes; }
};

// What one walk over every frame of a file learns, kept small: runs of frames instead of a table
// of them, and the offset of every CheckpointInterval-th frame, so that a frame can be found by
// its number without walking the file again.
class FrameIndex {
public:
    static constexpr std::int64_t CheckpointInterval = 64;
    // Every frame of every MPEG sample rate lasts a whole number of these.
    static constexpr std::int64_t UnitsPerSecond = 14112000;

    FrameIndex() = default;
    // An index of a part of a stream that begins with frame firstFrame of the whole, so that its
    // checkpoints fall where those of the whole do; AppendPart joins it to the parts before.
    explicit FrameIndex(std::int64_t firstFrame) : frames_(firstFrame), partStart_(firstFrame) {}

    // Adds the next frame in file order; info marks a header frame without audio.
    void Append(std::int64_t offset, const Mp3FrameHeader& header, bool info);
    // Adds the frames of part, which must begin with frame Frames() and follow in file order.
    void AppendPart(const FrameIndex& part);

    // The file's identity when it was walked.
    FileStamp Stamp;
    std::int64_t HeaderDataLength = 0; // bytes before the first frame
    // The sound header of the first frame, if it carries one.
    std::optional<XingHeader> Xing;
    std::optional<VbriHeader> Vbri;

    const std::vector<FrameRun>& Runs() const { return runs_; }
    const std::vector<std::int64_t>& Checkpoints() const { return checkpoints_; }
    std::int64_t Frames() const { return frames_; }
    // Whether the first frame is a Xing, Info or VBRI frame, sound or damaged.
    bool HasInfoFrame() const { return !runs_.empty() && runs_.front().SamplesPerFrame == 0; }
    // Frames that carry audio, and their length.
    std::int64_t AudioFrames() const { return audioFrames_; }
    TimeSpan AudioTime() const { return UnitsToTime(audioUnits_); }
    bool IsVariableBitRate() const { return minBitRate_ != maxBitRate_; }
    // Whether audio frames differ from the first in version, layer, sample rate or in having
    // one channel or two.
    bool ChangesFormat() const { return changesFormat_; }
    // The nominal bitrate of a constant stream, the exact average of a variable one; kbit/s.
    int BitRate() const;
    // Of the first audio frame, or of the first frame when none carries audio.
    const Mp3FrameHeader& FirstAudioHeader() const { return firstAudioHeader_; }

    // A time span in whole ticks, rounded down.
    static TimeSpan UnitsToTime(std::int64_t units);
    static std::int64_t UnitsPerFrame(int samplesPerFrame, int sampleRate) {
        return sampleRate == 0 ? 0 : samplesPerFrame * (UnitsPerSecond / sampleRate);
    }

private:
    std::vector<FrameRun> runs_;
    std::vector<std::int64_t> checkpoints_;
    std::int64_t frames_ = 0;
    std::int64_t partStart_ = 0;
    std::int64_t audioFrames_ = 0;
    std::int64_t audioBytes_ = 0;
    std::int64_t audioUnits_ = 0;
    int minBitRate_ = 0;
    int maxBitRate_ = 0; // kbit/s, of the audio frames
    bool changesFormat_ = false;
    Mp3FrameHeader firstAudioHeader_;
};

} // namespace Corvane::Tessellon::Presentation
