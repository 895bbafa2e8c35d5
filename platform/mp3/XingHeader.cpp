// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/XingHeader.h"

#include "platform/mp3/SilentFrame.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

// Finds, reads, builds and edits the Xing or Info header of a Layer III frame and the LAME tag
// behind it. Load and Create both end in the constructor, which turns the flags into byte offsets
// within the copied frame, with -1 for an absent field. Getters and setters work through those
// offsets, so an absent field reads as none and ignores writes. A setter that changes bytes
// finishes by renewing the LAME tag's CRC, which also covers the Xing fields.
constexpr int TagAndFlagsSize = 8;
constexpr int LameTagSize = 36;
constexpr int LameMethodOffset = 9; // the low four bits; the revision has the high ones
constexpr int LamePeakOffset = 11;
constexpr int LameGainEnd = 19; // the peak and both ReplayGain fields end here
constexpr int LameBitRateOffset = 20;
constexpr int LameDelayOffset = 21;
constexpr int LameMusicLengthOffset = 28;
constexpr int LameTagCrcOffset = 34;

// CRC-16 with the reflected polynomial 0xA001, as the LAME tag uses it.
std::uint16_t Crc16(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0;
    for (const auto byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

std::uint32_t BigEndian32(const std::uint8_t* b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

void WriteBigEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Encoders that write a LAME tag begin it with their name and version ("LAME3.100", "Lavc58.91").
bool LooksLikeEncoderName(const std::uint8_t* b) {
    // The uint8_t parameter keeps the value within 0 to 255, which isalnum requires; a negative
    // char would be undefined behaviour.
    return std::all_of(b, b + 4, [](std::uint8_t c) { return std::isalnum(c) != 0; });
}

} // namespace

std::optional<int> XingHeader::TagOffset(const Presentation::Mp3Frame& frame) {
    const auto& header = frame.Header();
    const auto raw = frame.RawData();
    if (header.Layer() != 3)
        return std::nullopt;
    const int standard = header.SideInfoEnd();
    // SideInfoEnd counts the CRC's two bytes. An MPEG-1 stereo frame with a CRC has its side
    // information end at 4 + 2 + 32 = 38, so 36 is tried first, then 38. Without a CRC both places
    // are the same.
    for (const int offset : {header.HasCrc() ? standard - 2 : standard, standard}) {
        // Room for the flags is required along with the name, since the constructor reads both
        // unchecked.
        if (static_cast<int>(raw.size()) >= offset + TagAndFlagsSize &&
            (std::memcmp(&raw[offset], "Xing", 4) == 0 ||
             std::memcmp(&raw[offset], "Info", 4) == 0))
            return offset;
    }
    return std::nullopt;
}

bool XingHeader::IsTagged(const Presentation::Mp3Frame& frame) {
    return TagOffset(frame).has_value();
}

std::optional<XingHeader> XingHeader::Load(const Presentation::Mp3Frame& frame) {
    const auto offset = TagOffset(frame);
    if (!offset)
        return std::nullopt;
    XingHeader xing(frame, *offset);
    // The constructor only adds up the sizes the flags claim, without reading those fields, so a
    // short frame can be turned down here. All four flags claim 8 + 4 + 4 + 100 + 4 = 120 bytes
    // from the tag on.
    if (xing.fieldsEnd_ > static_cast<int>(frame.RawData().size()))
        return std::nullopt;
    return xing;
}

std::optional<XingHeader> XingHeader::Create(const Mp3FrameHeader& format) {
    if (format.Layer() != 3)
        return std::nullopt;
    // The silent frame has no CRC, so the two bytes that format's CRC would take are left out of
    // the offset.
    const int offset = format.SideInfoEnd() - (format.HasCrc() ? 2 : 0);
    // The LAME tag starts 8 + 4 + 4 + 100 = 116 bytes after the Xing tag. With the tag at 36 that
    // is 152, and the frame must hold 152 + 36 = 188 bytes.
    const int lameAt = offset + TagAndFlagsSize + 4 + 4 + TocSize;
    auto data = SilentFrame::Bytes(format, lameAt + LameTagSize);
    if (data.empty())
        return std::nullopt;
    std::memcpy(&data[offset], "Xing", 4);
    // These flags must match the sum in lameAt: the constructor finds the LAME tag by walking
    // them, and a quality flag would make it look four bytes too far on.
    WriteBigEndian32(&data[offset + 4], FramesFlag | BytesFlag | TocFlag);
    // The tag's layout is that of LAME 3.100; readers look for its name before they read it.
    std::memcpy(&data[lameAt], "LAME3.100", 9);
    // Parsed from the new bytes, because their bitrate and CRC bit can differ from format's.
    const auto header = Mp3FrameHeader::Parse(data.data());
    XingHeader xing(Presentation::Mp3Frame(*header, 0, data), offset);
    xing.UpdateLameCrc();
    return xing;
}

XingHeader::XingHeader(const Presentation::Mp3Frame& frame, int offset)
    : header_(frame.Header()), fileOffset_(frame.FileOffset()),
      data_(frame.RawData().begin(), frame.RawData().end()) {
    fieldsStart_ = offset;
    isInfo_ = std::memcmp(&data_[offset], "Info", 4) == 0;
    flags_ = BigEndian32(&data_[offset + 4]);
    int next = offset + TagAndFlagsSize;
    // Present fields are packed without gaps, so the calls below must keep the order of the fields
    // in the frame. With the tag at 36 and flags 5 (frames and seek table), the frame count is at
    // 44, the table at 48 and the end at 148; the byte count and quality stay at -1.
    const auto take = [&](Flag flag, int size) {
        if ((flags_ & flag) == 0)
            return -1;
        const int at = next;
        next += size;
        return at;
    };
    framesOffset_ = take(FramesFlag, 4);
    bytesOffset_ = take(BytesFlag, 4);
    tocOffset_ = take(TocFlag, TocSize);
    qualityOffset_ = take(QualityFlag, 4);
    fieldsEnd_ = next;
    // The whole 36-byte tag must fit before lameOffset_ is set, so the other methods need only
    // HasLameTag before they index into it.
    if (next + LameTagSize <= static_cast<int>(data_.size()) && LooksLikeEncoderName(&data_[next]))
        lameOffset_ = next;
}

std::optional<std::uint32_t> XingHeader::ReadField(int offset) const {
    if (offset < 0 || offset + 4 > static_cast<int>(data_.size()))
        return std::nullopt;
    return BigEndian32(&data_[offset]);
}

void XingHeader::WriteField(int offset, std::uint32_t value) {
    if (offset < 0 || offset + 4 > static_cast<int>(data_.size()))
        return;
    WriteBigEndian32(&data_[offset], value);
    UpdateLameCrc();
}

std::optional<std::uint32_t> XingHeader::Frames() const {
    return ReadField(framesOffset_);
}
void XingHeader::SetFrames(std::uint32_t frames) {
    WriteField(framesOffset_, frames);
}
std::optional<std::uint32_t> XingHeader::Bytes() const {
    return ReadField(bytesOffset_);
}

// LAME keeps the stream's length in its tag too, and readers take either.
void XingHeader::SetBytes(std::uint32_t bytes) {
    // Each write is dropped on its own when its field is absent, so the LAME length is still set
    // under a header without a byte count.
    WriteField(bytesOffset_, bytes);
    if (HasLameTag())
        WriteField(lameOffset_ + LameMusicLengthOffset, bytes);
}

std::optional<std::span<const std::uint8_t>> XingHeader::Toc() const {
    if (tocOffset_ < 0 || tocOffset_ + TocSize > static_cast<int>(data_.size()))
        return std::nullopt;
    return std::span<const std::uint8_t>(&data_[tocOffset_], TocSize);
}

void XingHeader::SetToc(std::span<const std::uint8_t, TocSize> toc) {
    if (tocOffset_ < 0 || tocOffset_ + TocSize > static_cast<int>(data_.size()))
        return;
    std::copy(toc.begin(), toc.end(), data_.begin() + tocOffset_);
    UpdateLameCrc();
}

std::optional<std::uint32_t> XingHeader::Quality() const {
    return ReadField(qualityOffset_);
}

// Readers that trust the LAME tag's method over the header's name would take a variable stream
// for a constant one and reckon its length from its first bitrate, or the other way round.
void XingHeader::SetInfo(bool info) {
    const int at = fieldsStart_;
    std::memcpy(&data_[at], info ? "Info" : "Xing", 4);
    isInfo_ = info;
    if (HasLameTag()) {
        std::uint8_t& method = data_[lameOffset_ + LameMethodOffset];
        const int now = method & 0x0F;
        const bool constant = now == MethodCbr || now == MethodCbrTwoPass;
        // Rewritten only when the two disagree in kind, so that a finer method survives: 8 stays
        // under Info and 3 stays under Xing, while 4 under Info becomes 1. The high four bits are
        // kept.
        if (info != constant)
            method = static_cast<std::uint8_t>((method & 0xF0) | (info ? MethodCbr : MethodVbr));
    }
    UpdateLameCrc();
}

std::optional<int> XingHeader::Method() const {
    if (!HasLameTag())
        return std::nullopt;
    return data_[lameOffset_ + LameMethodOffset] & 0x0F;
}

// Readers reckon a constant stream's length from it.
void XingHeader::SetLameBitRate(int bitRate) {
    if (!HasLameTag())
        return;
    // The field is one byte, so 320 kbit/s is stored as 255.
    data_[lameOffset_ + LameBitRateOffset] = static_cast<std::uint8_t>(std::clamp(bitRate, 0, 255));
    UpdateLameCrc();
}

std::optional<int> XingHeader::EncoderDelay() const {
    if (!HasLameTag())
        return std::nullopt;
    const int at = lameOffset_ + LameDelayOffset;
    // Delay and padding share three bytes, 12 bits each, with the middle byte split between them.
    // Bytes 0x24 0x13 0xE8 give a delay of 0x241 = 577 and a padding of 0x3E8 = 1000.
    return (data_[at] << 4) | (data_[at + 1] >> 4);
}

std::optional<int> XingHeader::Padding() const {
    if (!HasLameTag())
        return std::nullopt;
    const int at = lameOffset_ + LameDelayOffset;
    return ((data_[at + 1] & 0x0F) << 8) | data_[at + 2];
}

void XingHeader::SetDelayAndPadding(int delay, int padding) {
    if (!HasLameTag())
        return;
    const int at = lameOffset_ + LameDelayOffset;
    // Cut before packing, or high bits of the padding would spill into the delay's half of the
    // middle byte. A delay of 4097 is stored as 1.
    delay &= 0xFFF;
    padding &= 0xFFF;
    data_[at] = static_cast<std::uint8_t>(delay >> 4);
    data_[at + 1] = static_cast<std::uint8_t>(((delay & 0x0F) << 4) | (padding >> 8));
    data_[at + 2] = static_cast<std::uint8_t>(padding & 0xFF);
    UpdateLameCrc();
}

// They describe the loudness of the first track alone.
void XingHeader::ClearReplayGain() {
    if (!HasLameTag())
        return;
    // Clears bytes 11 to 18 of the tag; the end offset is exclusive, so the bitrate at 20 is
    // untouched.
    std::fill(data_.begin() + lameOffset_ + LamePeakOffset,
              data_.begin() + lameOffset_ + LameGainEnd, 0);
    UpdateLameCrc();
}

std::optional<std::uint16_t> XingHeader::LameTagCrc() const {
    if (!HasLameTag())
        return std::nullopt;
    const int at = lameOffset_ + LameTagCrcOffset;
    return static_cast<std::uint16_t>((data_[at] << 8) | data_[at + 1]);
}

// The tag's CRC covers every byte of the frame before it.
std::optional<std::uint16_t> XingHeader::ComputeLameTagCrc() const {
    if (!HasLameTag())
        return std::nullopt;
    // The range runs from the frame's first byte to the one before the stored CRC, so writing the
    // CRC does not change its own result.
    return Crc16(std::span(data_).first(lameOffset_ + LameTagCrcOffset));
}

void XingHeader::UpdateLameCrc() {
    // Must come after a setter's last change to the bytes. Without a LAME tag there is no CRC, and
    // nothing is written.
    if (const auto crc = ComputeLameTagCrc()) {
        const int at = lameOffset_ + LameTagCrcOffset;
        data_[at] = static_cast<std::uint8_t>(*crc >> 8);
        data_[at + 1] = static_cast<std::uint8_t>(*crc & 0xFF);
    }
}

Presentation::Mp3Frame XingHeader::Mp3Frame() const {
    return Presentation::Mp3Frame(header_, fileOffset_, data_);
}

} // namespace Corvane::Tessellon::Presentation
