// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveStream.h"
#include "platform/framework/TimeSpan.h"
#include "platform/loudness/Mp3Decoder.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class Mp3FileReader;

// What part of the frames to decode, and how finely.
struct PcmRange {
    // The first frames are skipped unread by the decoder; decoding starts a little before.
    TimeSpan From;
    // None: to the last frame.
    std::optional<TimeSpan> To;
    // One channel at a quarter of the rate, enough to draw a waveform and several times faster.
    bool Overview = false;

    // Every frame, coarsely.
    static PcmRange WholeOverview() {
        PcmRange range;
        range.Overview = true;
        return range;
    }
};

// The frames of a reader decoded to 16-bit PCM, from the first frame to the last (no gapless
// trimming: the preview plays every frame), or over a range of them. Reads must be whole blocks.
class WaveFormatConversionStream final : public WaveStream {
public:
    // Decodes up to the first audio so that the format is known; fails with a std::runtime_error
    // naming the reader's file when the decoder finds no audio it can decode. The reader must
    // outlive the stream.
    static std::unique_ptr<WaveFormatConversionStream> CreatePcmStream(Mp3FileReader& reader,
                                                                       const PcmRange& range = {});
    ~WaveFormatConversionStream() override = default;
    WaveFormatConversionStream(const WaveFormatConversionStream&) = delete;
    WaveFormatConversionStream& operator=(const WaveFormatConversionStream&) = delete;

    const WaveFormat& Format() const override { return format_; }
    std::int64_t Read(char* buffer, std::int64_t count) override;
    // Why the stream ended before the last frame, naming the file; empty while it reads on or
    // once it has reached its end.
    const QString& Failure() const { return failure_; }

private:
    WaveFormatConversionStream(Mp3FileReader& reader, const PcmRange& range);
    // Samples the decoder gives before a range's start, at the rate of the file's frames.
    struct Lead {
        std::int64_t samples = 0;
        int sampleRate = 0;
    };
    // Passes over the frames that end before from, but for a few the decoder needs first, and
    // keeps a copy of the first frame not passed over, the decoder's first input.
    Lead SkipBefore(TimeSpan from);
    // The decoder's input: the frame SkipBefore kept, then the reader's next frames.
    std::span<const std::uint8_t> NextFrame();
    // Up to count bytes from the decoder; 0 at the end or where it fails.
    std::int64_t Decode(char* buffer, std::int64_t count);
    // Drops decoded samples until the range begins; false when the stream ends first.
    bool Discard();

    Mp3FileReader& reader_;
    std::vector<std::uint8_t> firstFrame_;
    bool firstFrameFed_ = true;
    Mp3Decoder decoder_;
    WaveFormat format_;
    std::int64_t discardBytes_ = 0;
    std::optional<std::int64_t> remainingBytes_;
    QString failure_;
};

} // namespace Corvane::Tessellon::Presentation
