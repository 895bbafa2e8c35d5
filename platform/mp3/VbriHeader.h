#pragma once

#include "platform/mp3/Mp3Frame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The VBRI header that some encoders put in the first frame instead of a Xing header: frame
// count, byte count and a seek table of byte counts per group of frames. It owns a copy of its
// frame; the setters write into that copy.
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
    // Sets the counts and rebuilds the table for frames frames of bytes bytes in all, from the
    // position (counted from the start of this frame) at which each frame begins.
    void Describe(std::uint32_t frames, std::uint32_t bytes,
                  const std::function<std::int64_t(std::int64_t frame)>& positionOfFrame);
    // The table as the bytes each entry stands for.
    std::vector<std::int64_t> TocBytes() const;
    int FramesPerEntry() const;

    Presentation::Mp3Frame Mp3Frame() const;

private:
    explicit VbriHeader(const Presentation::Mp3Frame& frame);
    std::uint32_t Read(int at, int size) const;
    void Write(int at, int size, std::uint32_t value);

    Mp3FrameHeader header_;
    std::int64_t fileOffset_ = 0;
    std::vector<std::uint8_t> data_;
};

} // namespace Corvane::Tessellon::Presentation
