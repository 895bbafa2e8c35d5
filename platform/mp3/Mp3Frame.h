// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/Mp3FrameHeader.h"

#include <cstdint>
#include <span>

namespace Corvane::Tessellon::Presentation {

// One MPEG audio frame as a reader returns it. RawData is a view that stays valid until the
// owner of the bytes moves on (for Mp3FileReader: until its next ReadNextFrame).
class Mp3Frame {
public:
    Mp3Frame(const Mp3FrameHeader& header, std::int64_t fileOffset,
             std::span<const std::uint8_t> rawData)
        : header_(header), fileOffset_(fileOffset), rawData_(rawData) {}

    int SampleCount() const { return header_.SampleCount(); }
    int SampleRate() const { return header_.SampleRate(); }
    int BitRate() const { return header_.BitRate(); }
    const Mp3FrameHeader& Header() const { return header_; }
    // Where the frame starts in its file.
    std::int64_t FileOffset() const { return fileOffset_; }
    // All bytes of the frame, header included; empty when the frame carries none.
    std::span<const std::uint8_t> RawData() const { return rawData_; }

private:
    Mp3FrameHeader header_;
    std::int64_t fileOffset_;
    std::span<const std::uint8_t> rawData_;
};

} // namespace Corvane::Tessellon::Presentation
