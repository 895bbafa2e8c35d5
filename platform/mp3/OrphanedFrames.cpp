// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/OrphanedFrames.h"

#include "platform/mp3/GlobalGain.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Takes two unpadded MPEG-1 stereo frames of 417 bytes without CRC, pointing back 200 and 300
// bytes: the first finds an empty reservoir and is silenced, but adds 417 - 36 = 381 bytes, so the
// second stays. The reservoir is then 762, past 511, and the search ends.
std::vector<OrphanedFrames::Silenced>
OrphanedFrames::Silence(std::span<const std::uint8_t> frames) {
    std::vector<Silenced> silenced;
    // The bytes after the side information of the frames so far: what a decoder can reach back
    // into. Past the farthest main_data_begin can point, no frame is orphaned.
    std::int64_t reservoir = 0;
    for (std::size_t at = 0; at + Mp3FrameHeader::Size <= frames.size();) {
        const auto header = Mp3FrameHeader::Parse(frames.data() + at);
        // Has to come before the side information is read: it ensures that the whole frame, and
        // its side information within it, lies inside the span.
        if (!header || header->Layer() != 3 || header->FrameLength() < header->SideInfoEnd() ||
            at + static_cast<std::size_t>(header->FrameLength()) > frames.size())
            break;
        const bool mpeg1 = header->Version() == MpegVersion::Mpeg1;
        if (reservoir >= (mpeg1 ? 511 : 255))
            break;
        const std::size_t sideInfo = at + Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
        // The field has nine bits in MPEG-1 and eight otherwise; FF 80 reads as 510 | 1 = 511.
        const int begin =
            mpeg1 ? frames[sideInfo] << 1 | frames[sideInfo + 1] >> 7 : frames[sideInfo];
        if (begin > reservoir) {
            Silenced frame{
                static_cast<std::int64_t>(at),
                {frames.begin() + static_cast<std::ptrdiff_t>(at),
                 frames.begin() + static_cast<std::ptrdiff_t>(at) + header->SideInfoEnd()}};
            std::fill(frame.Bytes.begin() + static_cast<std::ptrdiff_t>(sideInfo - at),
                      frame.Bytes.end(), 0);
            // Computed after the zeroing, because the Layer III CRC covers the side information.
            if (header->HasCrc()) {
                const std::uint16_t crc = GlobalGain::Crc(frame.Bytes, header->SideInfoEnd());
                frame.Bytes[4] = static_cast<std::uint8_t>(crc >> 8);
                frame.Bytes[5] = static_cast<std::uint8_t>(crc);
            }
            silenced.push_back(std::move(frame));
        }
        reservoir += header->FrameLength() - header->SideInfoEnd();
        at += static_cast<std::size_t>(header->FrameLength());
    }
    return silenced;
}

} // namespace Corvane::Tessellon::Presentation
