// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/MainDataRelayer.h"

#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>
#include <optional>

namespace Corvane::Tessellon::Presentation {

namespace {

struct Frame {
    std::span<const std::uint8_t> bytes;
    Mp3FrameHeader header;
    int mainDataBegin = 0;
    int mainDataBytes = 0;
    std::int64_t payloadStart = 0; // in the reservoir: every frame's bytes after its side info
};

class BitReader {
public:
    explicit BitReader(const std::uint8_t* bytes) : bytes_(bytes) {}
    int Read(int bits) {
        int value = 0;
        for (int i = 0; i < bits; ++i, ++at_)
            value = value << 1 | (bytes_[at_ / 8] >> (7 - at_ % 8) & 1);
        return value;
    }
    void Skip(int bits) { at_ += bits; }

private:
    const std::uint8_t* bytes_;
    int at_ = 0;
};

bool IsMpeg1(const Mp3FrameHeader& header) {
    return header.Version() == MpegVersion::Mpeg1;
}

int Channels(const Mp3FrameHeader& header) {
    return header.Channels() == ChannelMode::Mono ? 1 : 2;
}

int SideInfoStart(const Mp3FrameHeader& header) {
    return Mp3FrameHeader::Size + (header.HasCrc() ? 2 : 0);
}

int MaxMainDataBegin(const Mp3FrameHeader& header) {
    return IsMpeg1(header) ? 511 : 255;
}

// main_data_begin and the bytes of main data that the granules' part2_3_length add up to.
void ReadSideInfo(Frame& frame) {
    const Mp3FrameHeader& h = frame.header;
    BitReader bits(frame.bytes.data() + SideInfoStart(h));
    const int channels = Channels(h);
    frame.mainDataBegin = bits.Read(IsMpeg1(h) ? 9 : 8);
    if (IsMpeg1(h))
        bits.Skip((channels == 1 ? 5 : 3) + 4 * channels);
    else
        bits.Skip(channels == 1 ? 1 : 2);
    const int granules = IsMpeg1(h) ? 2 : 1;
    const int rest = IsMpeg1(h) ? 59 - 12 : 63 - 12;
    int total = 0;
    for (int i = 0; i < granules * channels; ++i) {
        total += bits.Read(12);
        bits.Skip(rest);
    }
    frame.mainDataBytes = (total + 7) / 8;
}

bool SameFormat(const Mp3FrameHeader& a, const Mp3FrameHeader& b) {
    return a.Agrees(b) && Channels(a) == Channels(b);
}

// The Layer III frames that follow each other from the start of bytes, up to limit, in the
// format of the first or the one given; stops at anything else.
std::vector<Frame> ParseFrames(std::span<const std::uint8_t> bytes,
                               std::optional<Mp3FrameHeader> format, std::size_t limit) {
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (frames.size() < limit && bytes.size() - at >= Mp3FrameHeader::Size) {
        const auto header = Mp3FrameHeader::Parse(bytes.data() + at);
        if (!header || header->Layer() != 3 ||
            bytes.size() - at < static_cast<std::size_t>(header->FrameLength()) ||
            header->FrameLength() < header->SideInfoEnd() ||
            !SameFormat(*header, format.value_or(*header)))
            break;
        format = *header;
        Frame frame{bytes.subspan(at, header->FrameLength()), *header};
        ReadSideInfo(frame);
        frames.push_back(frame);
        at += header->FrameLength();
    }
    return frames;
}

// CRC-16 with polynomial 0x8005 over the header's last two bytes and the side information.
std::uint16_t FrameCrc(const std::uint8_t* frame, const Mp3FrameHeader& header) {
    std::uint16_t crc = 0xFFFF;
    const auto add = [&crc](std::uint8_t byte) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool top = ((crc >> 15) ^ (byte >> bit)) & 1;
            crc = static_cast<std::uint16_t>(crc << 1);
            if (top)
                crc ^= 0x8005;
        }
    };
    add(frame[2]);
    add(frame[3]);
    for (int i = SideInfoStart(header); i < header.SideInfoEnd(); ++i)
        add(frame[i]);
    return crc;
}

// The frame's header at the lowest bitrate index from its own on whose frames hold payload bytes
// of main data after the side information; none when no index does.
std::optional<Mp3FrameHeader> WithRoom(const std::uint8_t* frame, int payload,
                                       std::uint8_t& bitRateByte) {
    std::uint8_t word[Mp3FrameHeader::Size] = {frame[0], frame[1], frame[2], frame[3]};
    for (int index = frame[2] >> 4; index < 15; ++index) {
        word[2] = static_cast<std::uint8_t>(index << 4 | (frame[2] & 0x0F));
        const auto header = Mp3FrameHeader::Parse(word);
        if (header && header->FrameLength() - header->SideInfoEnd() >= payload) {
            bitRateByte = word[2];
            return header;
        }
    }
    return std::nullopt;
}

struct Laid {
    std::uint8_t bitRateByte = 0;
    int length = 0; // of the frame, as laid
    int mainDataBegin = 0;
    std::int64_t dataAt = 0; // where its main data go in the new reservoir
};

} // namespace

MainDataRelayer::Result MainDataRelayer::Relay(std::span<const std::uint8_t> before,
                                               std::span<const std::uint8_t> after, bool toEnd) {
    std::vector<Frame> frames = ParseFrames(after, std::nullopt, MaxFrames + 1);
    if (frames.empty() || frames.front().mainDataBegin == 0)
        return {};
    const std::size_t count = std::min<std::size_t>(frames.size(), MaxFrames);
    const bool reachesEnd = frames.size() <= MaxFrames && toEnd;
    // The frames before the cut, when they are whole frames of the same format up to it.
    std::vector<Frame> earlier = ParseFrames(before, frames.front().header, before.size());
    std::int64_t reservoir = 0;
    std::size_t earlierBytes = 0;
    for (const Frame& frame : earlier) {
        reservoir += static_cast<std::int64_t>(frame.bytes.size()) - frame.header.SideInfoEnd();
        earlierBytes += frame.bytes.size();
    }
    if (earlierBytes != before.size()) {
        earlier.clear();
        reservoir = 0;
    }
    std::vector<std::uint8_t> source;
    for (const auto* list : {&earlier, &frames})
        for (const Frame& frame : *list)
            source.insert(source.end(), frame.bytes.begin() + frame.header.SideInfoEnd(),
                          frame.bytes.end());
    std::int64_t payloadStart = reservoir;
    for (Frame& frame : frames) {
        frame.payloadStart = payloadStart;
        payloadStart += static_cast<std::int64_t>(frame.bytes.size()) - frame.header.SideInfoEnd();
    }

    // Each frame's main data, laid as early as its own frame and the reservoir's reach allow,
    // until a frame finds the source's reservoir bytes in place.
    std::vector<Laid> laid;
    std::int64_t laidEnd = 0; // in the new reservoir, which starts at the cut
    std::int64_t room = 0;    // where the next frame's payload starts in it
    Result result;
    std::size_t settled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Frame& frame = frames[i];
        const std::int64_t dataStart = frame.payloadStart - frame.mainDataBegin;
        const std::int64_t dataEnd = dataStart + frame.mainDataBytes;
        const std::int64_t payloadEnd = frame.payloadStart +
                                        static_cast<std::int64_t>(frame.bytes.size()) -
                                        frame.header.SideInfoEnd();
        // Main data that begin before the bytes given or end past their frame: a damaged
        // reservoir, copied as it is.
        if (dataStart < 0 || dataEnd > payloadEnd ||
            (i > 0 && dataStart < frames[i - 1].payloadStart - frames[i - 1].mainDataBegin))
            return {};
        if (i > 0 && laidEnd <= room - frame.mainDataBegin) {
            settled = i;
            break;
        }
        const std::int64_t at = std::max(laidEnd, room - MaxMainDataBegin(frame.header));
        // Room for its own main data at least, and where a higher bitrate gives it, also for the
        // reservoir that the next frame reaches back into: the cut then settles at once.
        const auto own = static_cast<int>(at + frame.mainDataBytes - room);
        std::uint8_t bitRateByte = 0;
        auto header =
            i + 1 < frames.size()
                ? WithRoom(frame.bytes.data(), own + frames[i + 1].mainDataBegin, bitRateByte)
                : std::nullopt;
        if (!header)
            header = WithRoom(frame.bytes.data(), own, bitRateByte);
        if (!header)
            return {};
        result.ChangedBitRate = result.ChangedBitRate || bitRateByte != frame.bytes[2];
        laid.push_back({bitRateByte, header->FrameLength(), static_cast<int>(room - at), at});
        laidEnd = at + frame.mainDataBytes;
        room += header->FrameLength() - header->SideInfoEnd();
        settled = i + 1;
    }
    if (settled == count && !reachesEnd)
        return {};

    // The new reservoir: the laid main data, and the source's bytes that the first frame copied
    // as it is reaches back into.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(room), 0);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const auto from = source.begin() + (frames[i].payloadStart - frames[i].mainDataBegin);
        std::copy(from, from + frames[i].mainDataBytes, data.begin() + laid[i].dataAt);
    }
    if (settled < frames.size()) {
        const Frame& next = frames[settled];
        const auto from = source.begin() + (next.payloadStart - next.mainDataBegin);
        std::copy(from, from + next.mainDataBegin, data.end() - next.mainDataBegin);
    }
    std::int64_t payloadAt = 0;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Frame& frame = frames[i];
        const int sideInfoEnd = frame.header.SideInfoEnd();
        std::vector<std::uint8_t> bytes(frame.bytes.begin(), frame.bytes.begin() + sideInfoEnd);
        bytes[2] = laid[i].bitRateByte;
        // main_data_begin leads the side information.
        const int start = SideInfoStart(frame.header);
        const int value = laid[i].mainDataBegin;
        if (IsMpeg1(frame.header)) {
            bytes[start] = static_cast<std::uint8_t>(value >> 1);
            bytes[start + 1] =
                static_cast<std::uint8_t>((bytes[start + 1] & 0x7F) | (value & 1) << 7);
        } else {
            bytes[start] = static_cast<std::uint8_t>(value);
        }
        if (frame.header.HasCrc()) {
            const std::uint16_t crc = FrameCrc(bytes.data(), frame.header);
            bytes[4] = static_cast<std::uint8_t>(crc >> 8);
            bytes[5] = static_cast<std::uint8_t>(crc & 0xFF);
        }
        const int payload = laid[i].length - sideInfoEnd;
        bytes.insert(bytes.end(), data.begin() + payloadAt, data.begin() + payloadAt + payload);
        payloadAt += payload;
        result.Bytes.insert(result.Bytes.end(), bytes.begin(), bytes.end());
    }
    result.Frames = static_cast<int>(laid.size());
    return result;
}

} // namespace Corvane::Tessellon::Presentation
