// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/Mp3Frame.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The VBRI header that some encoders put in the first frame instead of a Xing header: frame
// count, byte count and a seek table of byte counts per group of frames. It owns a copy of its
// frame. Readers take its frame count each in their own way, so a join writes a Xing header
// instead.
class VbriHeader {
public:
    // Where the header sits in a Layer III frame, whatever the channels and CRC.
    static constexpr int Offset = 36;

    // The header carried by frame, or none; none too when its table runs past the frame.
    static std::optional<VbriHeader> Load(const Presentation::Mp3Frame& frame);
    // Whether frame carries a VBRI tag where the header would be, sound or not.
    static bool IsTagged(const Presentation::Mp3Frame& frame);

    std::uint32_t Frames() const;
    std::uint32_t Bytes() const;
    int TocEntries() const;

    Presentation::Mp3Frame Mp3Frame() const;

private:
    explicit VbriHeader(const Presentation::Mp3Frame& frame);
    std::uint32_t Read(int at, int size) const;

    Mp3FrameHeader header_;
    std::int64_t fileOffset_ = 0;
    std::vector<std::uint8_t> data_;
};

} // namespace Corvane::Tessellon::Presentation
