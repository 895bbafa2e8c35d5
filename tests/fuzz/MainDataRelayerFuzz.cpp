// SPDX-License-Identifier: GPL-3.0-or-later
// Re-lays the main data after a cut in the input's frames, and after a cut at any byte.
//
// The input is an MP3 stream followed by a 3-byte trailer, so that a plain MP3 file is a good
// seed: the frame to cut at (16 bits, modulo the frames found) and flags (bit 0: the frames after
// the cut are all that is copied). The first frame found and those that follow it, each where the
// one before ends, are the stream.

#include "platform/mp3/MainDataRelayer.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "tests/fuzz/FuzzFiles.h"

#include <optional>
#include <vector>

using namespace Corvane::Tessellon;
using Presentation::MainDataRelayer;
using Presentation::Mp3FrameHeader;
using Presentation::MpegVersion;

namespace {

using Bytes = std::vector<std::uint8_t>;

int Bits(const std::uint8_t* at, int bit, int count) {
    int value = 0;
    for (int i = bit; i < bit + count; ++i)
        value = value << 1 | (at[i / 8] >> (7 - i % 8) & 1);
    return value;
}

struct Frame {
    std::size_t offset;
    Mp3FrameHeader header;
};

// The whole frames one after another from the first header found.
std::vector<Frame> WalkFrames(const std::uint8_t* data, std::size_t size) {
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (at + 4 <= size && !Mp3FrameHeader::Parse(data + at))
        ++at;
    while (at + 4 <= size) {
        const auto header = Mp3FrameHeader::Parse(data + at);
        if (!header || at + header->FrameLength() > size)
            break;
        frames.push_back({at, *header});
        at += header->FrameLength();
    }
    return frames;
}

// Each Layer III frame's main data as a decoder finds them in the stream: none where they begin
// before it or run past their frame.
std::vector<std::optional<Bytes>> MainData(const Bytes& stream) {
    std::vector<std::optional<Bytes>> all;
    Bytes reservoir;
    for (const Frame& frame : WalkFrames(stream.data(), stream.size())) {
        const Mp3FrameHeader& h = frame.header;
        const std::uint8_t* bytes = stream.data() + frame.offset;
        if (h.Layer() != 3 || h.FrameLength() < h.SideInfoEnd()) {
            all.push_back(std::nullopt);
            continue;
        }
        const bool mpeg1 = h.Version() == MpegVersion::Mpeg1;
        const bool mono = h.Channels() == Presentation::ChannelMode::Mono;
        const std::uint8_t* side = bytes + 4 + (h.HasCrc() ? 2 : 0);
        const int begin = Bits(side, 0, mpeg1 ? 9 : 8);
        const int first = mpeg1 ? 9 + (mono ? 5 : 3) + 4 * (mono ? 1 : 2) : 8 + (mono ? 1 : 2);
        int bits = 0;
        for (int slot = 0; slot < (mpeg1 ? 2 : 1) * (mono ? 1 : 2); ++slot)
            bits += Bits(side, first + (mpeg1 ? 59 : 63) * slot, 12);
        const auto start = static_cast<std::ptrdiff_t>(reservoir.size()) - begin;
        reservoir.insert(reservoir.end(), bytes + h.SideInfoEnd(), bytes + h.FrameLength());
        const std::ptrdiff_t end = start + (bits + 7) / 8;
        all.push_back(start >= 0 && end <= std::ptrdiff_t(reservoir.size())
                          ? std::optional(Bytes(reservoir.begin() + start, reservoir.begin() + end))
                          : std::nullopt);
    }
    return all;
}

void Check(const std::uint8_t* data, std::size_t size, unsigned cutPick, bool toEnd) {
    const auto frames = WalkFrames(data, size);
    if (frames.size() < 2)
        return;
    const std::size_t cut = 1 + cutPick % (frames.size() - 1);
    const std::size_t from =
        cut > MainDataRelayer::FramesBefore ? cut - MainDataRelayer::FramesBefore : 0;
    const std::size_t start = frames[from].offset;
    const std::size_t split = frames[cut].offset;
    const std::size_t end = frames.back().offset + frames.back().header.FrameLength();
    const Bytes before(data + start, data + split);
    const Bytes after(data + split, data + end);
    const auto result = MainDataRelayer::Relay(before, after, toEnd);
    Fuzz::Require(result.Frames <= MainDataRelayer::MaxFrames, "too many frames re-laid");
    if (result.Frames == 0) {
        Fuzz::Require(result.Bytes.empty(), "bytes without frames");
        return;
    }
    // The frames as re-laid, then the rest as they were.
    Bytes output = result.Bytes;
    const auto relaid = WalkFrames(output.data(), output.size());
    Fuzz::Require(relaid.size() == std::size_t(result.Frames) &&
                      relaid.back().offset + relaid.back().header.FrameLength() == output.size(),
                  "the re-laid bytes are not the frames said");
    for (std::size_t i = 0; i < relaid.size(); ++i) {
        const auto& was = frames[cut + i].header;
        const auto& is = relaid[i].header;
        Fuzz::Require(is.Agrees(was) && is.Channels() == was.Channels() &&
                          is.SampleCount() == was.SampleCount() && is.BitRate() >= was.BitRate(),
                      "a re-laid frame changed format");
    }
    if (cut + relaid.size() < frames.size())
        output.insert(output.end(), data + frames[cut + relaid.size()].offset, data + end);
    const Bytes source(data + start, data + end);
    const auto was = MainData(source);
    const auto is = MainData(output);
    // The re-laid frames, and the first copied as it is where it continues their stream.
    std::size_t check = relaid.size();
    if (cut + check < frames.size()) {
        const auto& next = frames[cut + check].header;
        const auto& last = relaid.back().header;
        if (next.Layer() == 3 && next.Agrees(last) &&
            (next.Channels() == Presentation::ChannelMode::Mono) ==
                (last.Channels() == Presentation::ChannelMode::Mono))
            ++check;
    }
    Fuzz::Require(is.size() >= check, "frames lost after the cut");
    for (std::size_t i = 0; i < check; ++i) {
        Fuzz::Require(is[i].has_value(), "a frame after the cut reaches before it");
        Fuzz::Require(is[i] == was[cut - from + i], "a frame after the cut lost its main data");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::size_t streamSize = size - 3;
    const unsigned cutPick = data[streamSize] | data[streamSize + 1] << 8;
    const bool toEnd = (data[streamSize + 2] & 1) != 0;
    // Any bytes at all, cut anywhere: no crash, bounded output.
    const std::size_t split = cutPick % (streamSize + 1);
    const auto raw =
        MainDataRelayer::Relay({data, split}, {data + split, streamSize - split}, toEnd);
    Fuzz::Require(raw.Bytes.size() <=
                      std::size_t(MainDataRelayer::MaxFrames) * Mp3FrameHeader::MaxFrameLength,
                  "re-laid bytes grow without bound");
    Check(data, streamSize, cutPick, toEnd);
    return 0;
}
