// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/Mp3FrameHeader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A Layer III frame that decodes to silence: its side information and body are all zero, so it
// has no main data, and its zeros are all that a decoder can reach back into after it.
class SilentFrame {
public:
    SilentFrame() = delete;

    // The frame in format's version, sample rate and channel mode, without a CRC, at format's
    // bitrate when its frames hold length bytes (readers take a frame at another bitrate for a
    // sign of a variable stream), else at the lowest bitrate whose frames do; empty when none
    // does.
    static std::vector<std::uint8_t> Bytes(const Mp3FrameHeader& format, int length);
    // The frame at the bitrate, version, sample rate, channel mode, copyright, original and
    // emphasis of the audio frame whose header is given, without a CRC or padding: readers take
    // a frame whose header differs from the next one's in these for junk. Empty where the header
    // is no Layer III one.
    static std::vector<std::uint8_t>
    Like(std::span<const std::uint8_t, Mp3FrameHeader::Size> header);
};

} // namespace Corvane::Tessellon::Presentation
