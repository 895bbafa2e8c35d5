// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/GlobalGain.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "platform/mp3/OrphanedFrames.h"
#include "tests/support/Mp3Builder.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Bytes = std::vector<std::uint8_t>;

// Frames of format whose main_data_begin are begins, and whose granules claim main data, so that
// a frame left as it was shows.
Bytes Stream(const FrameFormat& format, const std::vector<int>& begins) {
    Bytes stream;
    for (std::size_t i = 0; i < begins.size(); ++i) {
        Bytes frame = Testing::FrameBytes(format, static_cast<std::uint32_t>(i));
        const auto header = *Mp3FrameHeader::Parse(frame.data());
        const std::size_t side = Mp3FrameHeader::Size + (format.crc ? 2 : 0);
        std::fill(frame.begin() + static_cast<std::ptrdiff_t>(side),
                  frame.begin() + header.SideInfoEnd(), 0x11);
        if (header.Version() == MpegVersion::Mpeg1) {
            frame[side] = static_cast<std::uint8_t>(begins[i] >> 1);
            frame[side + 1] = static_cast<std::uint8_t>((begins[i] & 1) << 7 | 0x11);
        } else {
            frame[side] = static_cast<std::uint8_t>(begins[i]);
        }
        if (format.crc) {
            const auto crc = GlobalGain::Crc(frame, header.SideInfoEnd());
            frame[4] = static_cast<std::uint8_t>(crc >> 8);
            frame[5] = static_cast<std::uint8_t>(crc);
        }
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

// A frame is orphaned where its main data begin further back than the bytes after the side
// information of the frames before it reach: 381 per frame at 128 kbit/s and 44.1 kHz, 60 at
// 32 kbit/s and 48 kHz, 5 at MPEG-2's 8 kbit/s and 22.05 kHz. A silenced frame keeps its header
// and its bytes after the side information; its side information is zero, its CRC true.
TEST(OrphanedFramesTest, SilencesTheFramesWhoseMainDataBeginBeforeTheStream) {
    const FrameFormat at128{};
    const FrameFormat at32{.bitRate = 32000, .sampleRate = 48000};
    const FrameFormat mpeg2{.version = MpegVersion::Mpeg2, .bitRate = 8000, .sampleRate = 22050};
    const FrameFormat withCrc{.crc = true};
    const struct {
        const char* what;
        FrameFormat format;
        std::vector<int> begins;
        std::vector<std::size_t> silenced;
    } cases[] = {
        {"a stream from its start", at128, {0, 200, 511, 300}, {}},
        {"a first frame reaching back", at128, {100, 381, 511}, {0}},
        {"one byte past what the first frame holds", at128, {0, 382, 381}, {1}},
        {"small frames, two orphaned", at32, {10, 100, 100, 0}, {0, 1}},
        {"MPEG-2, one byte of reservoir each", mpeg2, {3, 5, 11, 255, 0}, {0, 2, 3}},
        {"with a CRC", withCrc, {50, 0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes stream = Stream(c.format, c.begins);
        const auto silenced = OrphanedFrames::Silence(stream);
        ASSERT_EQ(silenced.size(), c.silenced.size());
        const auto frameLength = static_cast<std::size_t>(Testing::FrameLength(c.format));
        const auto sideInfoEnd = static_cast<std::size_t>(Testing::SideInfoEnd(c.format));
        for (std::size_t i = 0; i < silenced.size(); ++i) {
            const std::size_t at = c.silenced[i] * frameLength;
            EXPECT_EQ(silenced[i].Offset, static_cast<std::int64_t>(at));
            const Bytes& bytes = silenced[i].Bytes;
            ASSERT_EQ(bytes.size(), sideInfoEnd);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4, stream.begin() + at));
            EXPECT_TRUE(std::all_of(bytes.begin() + 4 + (c.format.crc ? 2 : 0), bytes.end(),
                                    [](std::uint8_t b) { return b == 0; }));
            Bytes frame(stream.begin() + at, stream.begin() + at + frameLength);
            std::copy(bytes.begin(), bytes.end(), frame.begin());
            EXPECT_TRUE(GlobalGain::Read(frame)) << "a true CRC";
        }
    }
}

// Frames that are not Layer III, and a frame cut short, end the search without a fault.
TEST(OrphanedFramesTest, OtherFramesAndACutFrameEndTheSearch) {
    const Bytes orphaned = Stream(FrameFormat{}, {100});
    Bytes cut = orphaned;
    cut.resize(cut.size() - 1);
    EXPECT_TRUE(OrphanedFrames::Silence(cut).empty());
    Bytes other = Testing::FrameBytes(FrameFormat{.layer = 2, .bitRate = 128000}, 0);
    other.insert(other.end(), orphaned.begin(), orphaned.end());
    EXPECT_TRUE(OrphanedFrames::Silence(other).empty());
    EXPECT_TRUE(OrphanedFrames::Silence({}).empty());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
