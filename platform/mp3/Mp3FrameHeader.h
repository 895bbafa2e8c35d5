// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

enum class MpegVersion : std::uint8_t { Mpeg1, Mpeg2, Mpeg25 };
enum class ChannelMode : std::uint8_t { Stereo, JointStereo, DualChannel, Mono };

// The four-byte header of an MPEG audio frame (ISO/IEC 11172-3, 13818-3 and the 2.5 extension).
class Mp3FrameHeader {
public:
    static constexpr int Size = 4;
    // The longest frame any header can describe (MPEG-2 Layer II, 160 kbit/s at 8 kHz, padded).
    static constexpr int MaxFrameLength = 2881;

    // A header with a reserved or free-format field is no header.
    static std::optional<Mp3FrameHeader> Parse(const std::uint8_t* bytes);
    // Whether bytes start a free-format header, which this reader does not support.
    static bool IsFreeFormat(const std::uint8_t* bytes);
    // The bitrates in kbit/s of Layer III frames, MPEG-1's and MPEG-2's together, ascending.
    static std::vector<int> LayerThreeBitRates();

    MpegVersion Version() const { return version_; }
    int Layer() const { return layer_; }
    bool HasCrc() const { return hasCrc_; }
    int BitRate() const { return bitRate_; }
    int SampleRate() const { return sampleRate_; }
    bool Padding() const { return padding_; }
    ChannelMode Channels() const { return channels_; }
    int FrameLength() const { return frameLength_; }
    int SampleCount() const { return sampleCount_; }

    // Whether other can belong to the same stream: same version, layer and sample rate.
    bool Agrees(const Mp3FrameHeader& other) const {
        return version_ == other.version_ && layer_ == other.layer_ &&
               sampleRate_ == other.sampleRate_;
    }
    // Bytes from the frame's start to the end of the Layer III side information.
    int SideInfoEnd() const;

private:
    // Kept small: scans copy headers by the million.
    MpegVersion version_ : 2 = MpegVersion::Mpeg1;
    ChannelMode channels_ : 2 = ChannelMode::Stereo;
    std::uint8_t layer_ : 2 = 3;
    bool hasCrc_ : 1 = false;
    bool padding_ : 1 = false;
    std::uint16_t frameLength_ = 0;
    std::uint16_t sampleCount_ = 0;
    std::int32_t bitRate_ = 0;
    std::int32_t sampleRate_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
