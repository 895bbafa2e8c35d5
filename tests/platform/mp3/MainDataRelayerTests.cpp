// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/MainDataRelayer.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "tests/support/Mp3Builder.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Bytes = std::vector<std::uint8_t>;

bool Mpeg1(const Mp3FrameHeader& h) {
    return h.Version() == MpegVersion::Mpeg1;
}
int Slots(const Mp3FrameHeader& h) {
    return (Mpeg1(h) ? 2 : 1) * (h.Channels() == ChannelMode::Mono ? 1 : 2);
}
int SideInfoStart(const Mp3FrameHeader& h) {
    return 4 + (h.HasCrc() ? 2 : 0);
}
// Bit position of slot's part2_3_length within the side information.
int LengthBit(const Mp3FrameHeader& h, int slot) {
    const bool mono = h.Channels() == ChannelMode::Mono;
    if (Mpeg1(h))
        return 9 + (mono ? 5 : 3) + 4 * (mono ? 1 : 2) + 59 * slot;
    return 8 + (mono ? 1 : 2) + 63 * slot;
}

int GetBits(const std::uint8_t* at, int bit, int count) {
    int value = 0;
    for (int i = bit; i < bit + count; ++i)
        value = value << 1 | (at[i / 8] >> (7 - i % 8) & 1);
    return value;
}
void PutBits(std::uint8_t* at, int bit, int count, int value) {
    for (int i = 0; i < count; ++i) {
        const int b = bit + i;
        const int set = value >> (count - 1 - i) & 1;
        at[b / 8] = static_cast<std::uint8_t>((at[b / 8] & ~(0x80 >> b % 8)) | set << (7 - b % 8));
    }
}

// CRC-16 (polynomial 0x8005, start 0xFFFF) over header bytes 2 and 3 and the side information.
std::uint16_t Crc(const std::uint8_t* frame, const Mp3FrameHeader& h) {
    std::uint16_t crc = 0xFFFF;
    const auto bit = [&crc](bool b) {
        const bool top = (crc & 0x8000) != 0;
        crc = static_cast<std::uint16_t>(crc << 1);
        if (top != b)
            crc ^= 0x8005;
    };
    for (int i = 2; i < h.SideInfoEnd(); i = i == 3 ? SideInfoStart(h) : i + 1)
        for (int k = 7; k >= 0; --k)
            bit(frame[i] >> k & 1);
    return crc;
}

struct Parsed {
    std::vector<Bytes> frames;
    std::vector<std::optional<Bytes>> mainData; // none where it begins before the stream
};

// The frames of a stream and each one's main data, found as a decoder finds them.
Parsed Parse(const Bytes& stream) {
    Parsed parsed;
    Bytes reservoir;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const auto h = Mp3FrameHeader::Parse(&stream[at]);
        if (!h || at + h->FrameLength() > stream.size())
            break;
        const std::uint8_t* side = &stream[at + SideInfoStart(*h)];
        const int begin = GetBits(side, 0, Mpeg1(*h) ? 9 : 8);
        int bits = 0;
        for (int slot = 0; slot < Slots(*h); ++slot)
            bits += GetBits(side, LengthBit(*h, slot), 12);
        const auto start = static_cast<std::ptrdiff_t>(reservoir.size()) - begin;
        reservoir.insert(reservoir.end(), stream.begin() + at + h->SideInfoEnd(),
                         stream.begin() + at + h->FrameLength());
        if (start >= 0 && start + (bits + 7) / 8 <= std::ptrdiff_t(reservoir.size()))
            parsed.mainData.push_back(
                Bytes(reservoir.begin() + start, reservoir.begin() + start + (bits + 7) / 8));
        else
            parsed.mainData.push_back(std::nullopt);
        parsed.frames.emplace_back(stream.begin() + at, stream.begin() + at + h->FrameLength());
        at += h->FrameLength();
    }
    return parsed;
}

// Frames whose main data an encoder laid as early as the reservoir allows: sizes[i] bytes for
// frame i, cut to what fits. With sizes above a frame's payload the reservoir runs full.
Bytes Encode(const FrameFormat& format, const std::vector<int>& sizes) {
    Bytes stream;
    std::int64_t used = 0, payloadStart = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Bytes frame = Testing::FrameBytes(format, 0);
        const auto h = *Mp3FrameHeader::Parse(frame.data());
        const int payload = h.FrameLength() - h.SideInfoEnd();
        const std::int64_t start = std::max(used, payloadStart - (Mpeg1(h) ? 511 : 255));
        const int size =
            static_cast<int>(std::min<std::int64_t>(sizes[i], payloadStart + payload - start));
        std::fill(frame.begin() + SideInfoStart(h), frame.end(), 0);
        std::uint8_t* side = &frame[SideInfoStart(h)];
        PutBits(side, 0, Mpeg1(h) ? 9 : 8, static_cast<int>(payloadStart - start));
        for (int slot = 0, left = size * 8; slot < Slots(h); ++slot, left -= 4088)
            PutBits(side, LengthBit(h, slot), 12, std::clamp(left, 0, 4088));
        if (h.HasCrc()) {
            const auto crc = Crc(frame.data(), h);
            frame[4] = static_cast<std::uint8_t>(crc >> 8);
            frame[5] = static_cast<std::uint8_t>(crc);
        }
        stream.insert(stream.end(), frame.begin(), frame.end());
        // The main data: bytes that tell frame and place apart.
        for (int k = 0; k < size; ++k) {
            const std::int64_t at = start + k;
            // Where reservoir position `at` lies in the stream so far (or in this frame).
            std::int64_t offset = 0, payloadSoFar = 0;
            for (std::size_t f = 0; f < stream.size();) {
                const auto fh = *Mp3FrameHeader::Parse(&stream[f]);
                const int p = fh.FrameLength() - fh.SideInfoEnd();
                if (at < payloadSoFar + p) {
                    offset = static_cast<std::int64_t>(f) + fh.SideInfoEnd() + (at - payloadSoFar);
                    break;
                }
                payloadSoFar += p;
                f += fh.FrameLength();
            }
            stream[static_cast<std::size_t>(offset)] =
                static_cast<std::uint8_t>((i * 31 + k) % 251);
        }
        used = start + size;
        payloadStart += payload;
    }
    return stream;
}

// count frames of size bytes of main data each, but for the six small ones before cut, which
// let the reservoir fill up for the frames from cut on.
std::vector<int> FilledBefore(std::size_t cut, int size, std::size_t count) {
    std::vector<int> sizes(count, size);
    for (std::size_t i = 0; i < 6 && i < cut; ++i)
        sizes[cut - 1 - i] = size / 5;
    return sizes;
}

Bytes Concat(const std::vector<Bytes>& frames, std::size_t from, std::size_t to) {
    Bytes bytes;
    for (std::size_t i = from; i < to; ++i)
        bytes.insert(bytes.end(), frames[i].begin(), frames[i].end());
    return bytes;
}

const FrameFormat Cbr128{};
const FrameFormat Cbr64At22k{.version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050};
const FrameFormat MonoWithCrc{.bitRate = 96000, .channels = ChannelMode::Mono, .crc = true};

// After the cut every frame finds its own main data in what is copied, while every frame from
// where the reservoir settles on is the source's own.
TEST(MainDataRelayerTest, AfterACutEveryFrameFindsItsMainDataInWhatIsCopied) {
    struct Case {
        const char* what;
        FrameFormat format;
        int size; // of every frame's main data, before the encoder cuts it to the room it has
        std::size_t cut;
    };
    const Case cases[] = {
        {"a full reservoir at 128 kbit/s", Cbr128, 600, 40},
        {"frames that need less than their room", Cbr128, 300, 3},
        {"MPEG-2 at 22.05 kHz", Cbr64At22k, 400, 30},
        {"mono with CRC", MonoWithCrc, 500, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sizes = FilledBefore(c.cut, c.size, 80);
        const Parsed source = Parse(Encode(c.format, sizes));
        ASSERT_EQ(source.frames.size(), sizes.size());
        ASSERT_FALSE(GetBits(&source.frames[c.cut][SideInfoStart(
                                 *Mp3FrameHeader::Parse(source.frames[c.cut].data()))],
                             0, 8) == 0)
            << "the cut must reach back into the reservoir";
        const std::size_t from = c.cut > 16 ? c.cut - 16 : 0;
        const Bytes before = Concat(source.frames, from, c.cut);
        const Bytes after = Concat(source.frames, c.cut, source.frames.size());

        const auto result = MainDataRelayer::Relay(before, after, true);
        ASSERT_GT(result.Frames, 0);
        EXPECT_LE(result.Frames, MainDataRelayer::MaxFrames);
        Bytes output = result.Bytes;
        const Bytes rest = Concat(source.frames, c.cut + result.Frames, source.frames.size());
        output.insert(output.end(), rest.begin(), rest.end());

        const Parsed out = Parse(output);
        ASSERT_EQ(out.frames.size(), source.frames.size() - c.cut);
        bool changedBitRate = false;
        for (std::size_t i = 0; i < out.frames.size(); ++i) {
            changedBitRate = changedBitRate || out.frames[i][2] != source.frames[c.cut + i][2];
            ASSERT_TRUE(out.mainData[i]) << "frame " << i << " reaches before the cut";
            EXPECT_EQ(*out.mainData[i], *source.mainData[c.cut + i]) << "frame " << i;
            const auto h = *Mp3FrameHeader::Parse(out.frames[i].data());
            if (h.HasCrc()) {
                EXPECT_EQ(Crc(out.frames[i].data(), h), out.frames[i][4] << 8 | out.frames[i][5])
                    << "frame " << i;
            }
        }
        EXPECT_EQ(result.ChangedBitRate, changedBitRate);
    }
}

// Where the frames copied as they are already carry what they need, or where the reservoir is
// damaged, nothing is re-laid; nothing crashes either.
TEST(MainDataRelayerTest, LeavesAloneWhatNeedsNoneOrCannotBeMended) {
    const Parsed full = Parse(Encode(Cbr128, FilledBefore(20, 600, 40)));
    const Bytes before = Concat(full.frames, 10, 20);
    const Bytes after = Concat(full.frames, 20, 40);
    const Bytes fromStart = Encode(Cbr128, std::vector<int>(10, 300));
    Bytes impossible = after;
    // The first frame's granules claim more bits than the frame and the reservoir hold.
    const auto h = *Mp3FrameHeader::Parse(impossible.data());
    PutBits(&impossible[SideInfoStart(h)], LengthBit(h, 0), 12, 4095);
    PutBits(&impossible[SideInfoStart(h)], LengthBit(h, 1), 12, 4095);
    const Bytes layer2 = Testing::Mp3Builder().Frames(5, FrameFormat{.layer = 2}).Build();
    const struct {
        const char* what;
        Bytes before, after;
    } cases[] = {
        {"the first frame begins in itself", {}, fromStart},
        {"no frames before a reservoir", {}, after},
        {"frames before of another format", Testing::FrameBytes(Cbr64At22k, 0), after},
        {"bytes before that are no whole frames", Bytes(before.begin() + 1, before.end()), after},
        {"impossible granule lengths", before, impossible},
        {"Layer II", {}, layer2},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = MainDataRelayer::Relay(c.before, c.after, true);
        EXPECT_EQ(result.Frames, 0);
        EXPECT_TRUE(result.Bytes.empty());
    }
    std::mt19937 random(16);
    for (int run = 0; run < 200; ++run) {
        Bytes noise = after;
        for (int k = 0; k < 40; ++k)
            noise[random() % noise.size()] = static_cast<std::uint8_t>(random());
        const auto result = MainDataRelayer::Relay(before, noise, run % 2 == 0);
        EXPECT_LE(result.Bytes.size(), static_cast<std::size_t>(MainDataRelayer::MaxFrames) *
                                           Mp3FrameHeader::MaxFrameLength);
    }
}

// A cut that the frames after it cannot settle within what is given stays as it is, unless
// those frames are all that is left to copy.
TEST(MainDataRelayerTest, AShortRunSettlesOnlyAtItsEnd) {
    const Parsed full = Parse(Encode(Cbr128, FilledBefore(20, 600, 30)));
    const Bytes before = Concat(full.frames, 10, 20);
    const Bytes last = full.frames[20];
    EXPECT_EQ(MainDataRelayer::Relay(before, last, false).Frames, 0);
    const auto result = MainDataRelayer::Relay(before, last, true);
    ASSERT_EQ(result.Frames, 1);
    const Parsed out = Parse(result.Bytes);
    ASSERT_TRUE(out.mainData[0]);
    EXPECT_EQ(*out.mainData[0], *full.mainData[20]);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
