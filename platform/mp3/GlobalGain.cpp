// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/GlobalGain.h"

#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Reads and shifts the 8-bit gain fields of a Layer III frame in place, without decoding any
// audio. Read and Add both start at SideInfoOf, which turns away an unsuitable frame before a
// field is touched, then visit the bit positions that GranulesOf derives from the header. Those
// positions count from the start of the side information, not of the frame. Add writes the CRC
// last, since it covers the gain bits just changed.
constexpr int Part23LengthBits = 12;
constexpr int GlobalGainAt = 21; // after part2_3_length (12) and big_values (9)

int ReadBits(std::span<const std::uint8_t> bytes, int bit, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i, ++bit)
        value = value << 1 | (bytes[static_cast<std::size_t>(bit / 8)] >> (7 - bit % 8) & 1);
    return value;
}

// Touches only the count bits, most significant first, so fields sharing a byte keep theirs: a
// gain at bit 41 fills the last seven bits of byte 5 and the first of byte 6.
void WriteBits(std::span<std::uint8_t> bytes, int bit, int count, int value) {
    for (int i = count - 1; i >= 0; --i, ++bit) {
        auto& byte = bytes[static_cast<std::size_t>(bit / 8)];
        const auto mask = static_cast<std::uint8_t>(0x80 >> bit % 8);
        byte = static_cast<std::uint8_t>((value >> i & 1) ? byte | mask : byte & ~mask);
    }
}

// Where each granule's fields start in the side information, in bits, channel by channel within
// each granule. MPEG-1 has two granules of 59 bits a channel after main_data_begin (9), the
// private bits (5 mono, 3 otherwise) and scfsi (4 a channel); MPEG-2 and 2.5 one of 63 bits
// after main_data_begin (8) and the private bits (1 or 2).
std::vector<int> GranulesOf(const Mp3FrameHeader& header) {
    const int channels = header.Channels() == ChannelMode::Mono ? 1 : 2;
    const bool mpeg1 = header.Version() == MpegVersion::Mpeg1;
    // MPEG-1 stereo starts at 9 + 3 + 8 = 20 and gives 20, 79, 138 and 197; MPEG-2 mono gives only
    // 9.
    int bit = mpeg1 ? 9 + (channels == 1 ? 5 : 3) + 4 * channels : 8 + channels;
    const int granules = mpeg1 ? 2 : 1;
    const int length = mpeg1 ? 59 : 63;
    std::vector<int> list;
    for (int i = 0; i < granules * channels; ++i, bit += length)
        list.push_back(bit);
    return list;
}

struct SideInfo {
    Mp3FrameHeader header;
    int start; // byte where it starts in the frame
    int end;
};

std::optional<SideInfo> SideInfoOf(std::span<const std::uint8_t> frame) {
    if (frame.size() < Mp3FrameHeader::Size)
        return std::nullopt;
    const auto header = Mp3FrameHeader::Parse(frame.data());
    if (!header || header->Layer() != 3 || static_cast<int>(frame.size()) < header->SideInfoEnd())
        return std::nullopt;
    const int start = Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
    // A mismatch rejects the frame, so Add never puts a matching CRC over damaged side
    // information.
    if (header->HasCrc() &&
        GlobalGain::Crc(frame, header->SideInfoEnd()) != (frame[4] << 8 | frame[5]))
        return std::nullopt;
    return SideInfo{*header, start, header->SideInfoEnd()};
}

} // namespace

std::uint16_t GlobalGain::Crc(std::span<const std::uint8_t> frame, int sideInfoEnd) {
    std::uint16_t crc = 0xffff;
    const auto add = [&](std::uint8_t byte) {
        for (int i = 7; i >= 0; --i) {
            const bool carry = ((crc >> 15) ^ (byte >> i)) & 1;
            crc = static_cast<std::uint16_t>(crc << 1);
            if (carry)
                crc ^= 0x8005;
        }
    };
    add(frame[2]);
    add(frame[3]);
    // Starts at byte 6: bytes 4 and 5 hold the stored CRC, which cannot cover itself. The result
    // therefore only has meaning for a frame that carries one.
    for (int i = Mp3FrameHeader::Size + 2; i < sideInfoEnd; ++i)
        add(frame[static_cast<std::size_t>(i)]);
    return crc;
}

std::optional<std::vector<int>> GlobalGain::Read(std::span<const std::uint8_t> frame) {
    const auto side = SideInfoOf(frame);
    if (!side)
        return std::nullopt;
    const auto bits = frame.subspan(static_cast<std::size_t>(side->start));
    std::vector<int> gains;
    for (const int granule : GranulesOf(side->header))
        gains.push_back(ReadBits(bits, granule + GlobalGainAt, 8));
    return gains;
}

GlobalGain::Shift GlobalGain::Add(std::span<std::uint8_t> frame, int steps) {
    const auto side = SideInfoOf(frame);
    if (!side)
        return Shift::Unreadable;
    const auto bits = frame.subspan(static_cast<std::size_t>(side->start));
    Shift shift = Shift::Done;
    for (const int granule : GranulesOf(side->header)) {
        // No audio: the header frames, and granules of digital silence.
        if (ReadBits(bits, granule, Part23LengthBits) == 0)
            continue;
        // A gain of 250 plus 10 steps is stored as 255 and reported as Clamped, while the other
        // granules still take the full shift. Adding -10 afterwards gives 245, so a clamped shift
        // cannot be undone by its opposite.
        const int gain = ReadBits(bits, granule + GlobalGainAt, 8) + steps;
        if (gain < 0 || gain > 255)
            shift = Shift::Clamped;
        WriteBits(bits, granule + GlobalGainAt, 8, std::clamp(gain, 0, 255));
    }
    if (side->header.HasCrc()) {
        const std::uint16_t crc = Crc(frame, side->end);
        frame[4] = static_cast<std::uint8_t>(crc >> 8);
        frame[5] = static_cast<std::uint8_t>(crc);
    }
    return shift;
}

} // namespace Corvane::Tessellon::Presentation
