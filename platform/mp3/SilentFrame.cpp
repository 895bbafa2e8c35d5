// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/SilentFrame.h"

#include <algorithm>
#include <iterator>

namespace Corvane::Tessellon::Presentation {

// Tries the bitrates in ascending order and returns the first Layer III frame that has at least
// length bytes and at least the bitrate of format. For 128 kbit/s at 44100 Hz and length 500, 417
// bytes are too few, so the 160 kbit/s frame of 522 bytes is taken. The result can thus be longer
// than length, and is empty where even the highest bitrate is too short.
std::vector<std::uint8_t> SilentFrame::Bytes(const Mp3FrameHeader& format, int length) {
    const int versionBits = format.Version() == MpegVersion::Mpeg1   ? 3
                            : format.Version() == MpegVersion::Mpeg2 ? 2
                                                                     : 0;
    const auto channelBits = static_cast<std::uint8_t>(static_cast<int>(format.Channels()) << 6);
    for (int rateIndex = 0; rateIndex < 3; ++rateIndex) {
        for (int bitRateIndex = 1; bitRateIndex < 15; ++bitRateIndex) {
            const std::uint8_t word[4] = {
                0xFF, static_cast<std::uint8_t>(0xE0 | versionBits << 3 | 1 << 1 | 1),
                static_cast<std::uint8_t>(bitRateIndex << 4 | rateIndex << 2), channelBits};
            const auto header = Mp3FrameHeader::Parse(word);
            if (!header || header->SampleRate() != format.SampleRate() ||
                header->FrameLength() < length)
                continue;
            if (header->BitRate() < format.BitRate())
                continue;
            // Zeroed side information means no reservoir and no main data, which decodes to
            // silence.
            std::vector<std::uint8_t> frame(header->FrameLength(), 0);
            std::copy(std::begin(word), std::end(word), frame.begin());
            return frame;
        }
    }
    return {};
}

// Unlike Bytes, keeps the bitrate of the given header. FF FA 92 becomes FF FB 90, so a padded
// frame of 418 bytes yields one of 417. The result is empty for a header that does not parse or is
// not Layer III.
std::vector<std::uint8_t>
SilentFrame::Like(std::span<const std::uint8_t, Mp3FrameHeader::Size> header) {
    // Protection bit set (no CRC), padding, private bit and mode extension cleared.
    const std::uint8_t word[4] = {header[0], static_cast<std::uint8_t>(header[1] | 1),
                                  static_cast<std::uint8_t>(header[2] & 0xFC),
                                  static_cast<std::uint8_t>(header[3] & 0xCF)};
    const auto parsed = Mp3FrameHeader::Parse(word);
    if (!parsed || parsed->Layer() != 3)
        return {};
    std::vector<std::uint8_t> frame(parsed->FrameLength(), 0);
    std::copy(std::begin(word), std::end(word), frame.begin());
    return frame;
}

} // namespace Corvane::Tessellon::Presentation
