// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/Mp3Frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The Xing or Info header in the first frame of a file, with the LAME tag behind it when present.
// It owns a copy of its frame; every setter writes into that copy and keeps the LAME tag's CRC
// true.
class XingHeader {
public:
    enum Flag : std::uint32_t { FramesFlag = 1, BytesFlag = 2, TocFlag = 4, QualityFlag = 8 };
    static constexpr int TocSize = 100;

    // The header carried by frame, or none. Encoders put it right after the side information,
    // and most do so even in a frame with a CRC, where the standard's layout would have it two
    // bytes later: both places are looked at.
    static std::optional<XingHeader> Load(const Presentation::Mp3Frame& frame);
    // Whether frame carries a Xing or Info tag where a header would be, sound or not.
    static bool IsTagged(const Presentation::Mp3Frame& frame);
    // A new silent Layer III frame in format's version, sample rate and channels that carries a
    // Xing header with frame count, byte count and seek table, and a LAME tag; none when format
    // is not Layer III.
    static std::optional<XingHeader> Create(const Mp3FrameHeader& format);

    // The LAME tag's bitrate methods that matter here: a constant bitrate (also of two passes)
    // and the variable bitrate of LAME's default.
    enum Method : int { MethodCbr = 1, MethodVbr = 4, MethodCbrTwoPass = 8 };

    // "Info" marks a constant-bitrate stream, "Xing" a variable one.
    bool IsInfo() const { return isInfo_; }
    // Also makes the LAME tag's method agree: a constant one under Info, a variable or average
    // one under Xing.
    void SetInfo(bool info);
    // The LAME tag's bitrate method; none without a LAME tag.
    std::optional<int> Method() const;
    // The LAME tag's bitrate, of a constant stream, in kbit/s (255 for more); ignored without a
    // LAME tag.
    void SetLameBitRate(int bitRate);
    std::uint32_t Flags() const { return flags_; }

    // The frame count, or none when the header has no frame-count field.
    std::optional<std::uint32_t> Frames() const;
    // Ignored when the header has no frame-count field: there is no room to add one.
    void SetFrames(std::uint32_t frames);
    std::optional<std::uint32_t> Bytes() const;
    void SetBytes(std::uint32_t bytes);
    // The seek table: 100 entries, each a position in 1/256 of the stream's bytes.
    std::optional<std::span<const std::uint8_t>> Toc() const;
    void SetToc(std::span<const std::uint8_t, TocSize> toc);
    std::optional<std::uint32_t> Quality() const;

    bool HasLameTag() const { return lameOffset_ >= 0; }
    // The LAME tag's encoder delay and padding, in samples; none without a LAME tag.
    std::optional<int> EncoderDelay() const;
    std::optional<int> Padding() const;
    // Ignored without a LAME tag; values are cut to their 12 bits.
    void SetDelayAndPadding(int delay, int padding);
    // Clears the LAME tag's peak amplitude and its two ReplayGain fields.
    void ClearReplayGain();
    // The LAME tag's stored CRC, and the CRC its bytes call for.
    std::optional<std::uint16_t> LameTagCrc() const;
    std::optional<std::uint16_t> ComputeLameTagCrc() const;

    // The frame that carries the header; its RawData is owned by this object.
    Presentation::Mp3Frame Mp3Frame() const;

private:
    XingHeader(const Presentation::Mp3Frame& frame, int offset);
    static std::optional<int> TagOffset(const Presentation::Mp3Frame& frame);

    std::optional<std::uint32_t> ReadField(int offset) const;
    void WriteField(int offset, std::uint32_t value);
    void UpdateLameCrc();

    Mp3FrameHeader header_;
    std::int64_t fileOffset_ = 0;
    std::vector<std::uint8_t> data_;
    bool isInfo_ = false;
    std::uint32_t flags_ = 0;
    int fieldsStart_ = 0;
    int framesOffset_ = -1;
    int bytesOffset_ = -1;
    int tocOffset_ = -1;
    int qualityOffset_ = -1;
    int fieldsEnd_ = 0;
    int lameOffset_ = -1;
};

} // namespace Corvane::Tessellon::Presentation
