// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/XingHeader.h"
#include "tests/support/Mp3Builder.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::LameCrc;
using Testing::LayoutOf;
using Testing::Mp3Builder;
using Testing::XingFields;
using Bytes = std::vector<std::uint8_t>;

// Builds MP3 frames in memory with Mp3Builder, loads them as XingHeader and compares what it reads
// and writes with the fixture. The table XingCases drives the reading test and the setter test;
// LayoutOf tells where a case's fields lie in the built bytes, so values can be checked against
// the frame itself. The tests after those use hand-made frames that carry no header, or flags that
// promise more than the frame holds.
constexpr std::int64_t AnyOffset = 1234;

// Throws when the bytes do not parse as a frame, so that an empty result means the frame has no
// Xing header and not that the fixture is broken.
std::optional<XingHeader> LoadFrom(const Bytes& frame) {
    const auto header = Mp3FrameHeader::Parse(frame.data());
    if (!header)
        throw std::logic_error("the fixture is no frame");
    return XingHeader::Load(Mp3Frame(*header, AnyOffset, frame));
}

Bytes RawData(const XingHeader& xing) {
    const auto raw = xing.Mp3Frame().RawData();
    return Bytes(raw.begin(), raw.end());
}

// The casts come before the shifts because a byte of 0x80 or more, promoted to int, would reach
// the sign bit when shifted by 24. The bytes 00 00 A2 E4 give 41700.
std::uint32_t BigEndianAt(const Bytes& bytes, int at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The formats differ in where the side information ends, and so where the tag is looked for: 4
// header bytes, 2 more with a CRC, then 17 bytes for MPEG-1 mono. That gives 21 here, 38 for
// Mpeg1Crc, 21 for Mpeg2Stereo, 15 for Mpeg2Mono and 13 for Mpeg25Mono.
const FrameFormat Mpeg1Mono = {.channels = ChannelMode::Mono};
const FrameFormat Mpeg1Crc = {.crc = true};
const FrameFormat Mpeg2Stereo = {
    .version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050};
const FrameFormat Mpeg2Mono = {.version = MpegVersion::Mpeg2,
                               .bitRate = 64000,
                               .sampleRate = 24000,
                               .channels = ChannelMode::Mono,
                               .crc = true};
const FrameFormat Mpeg25Mono = {.version = MpegVersion::Mpeg25,
                                .bitRate = 64000,
                                .sampleRate = 11025,
                                .channels = ChannelMode::Mono};

// 41700 is 100 frames of 417 bytes, the unpadded length at 128 kbit/s and 44.1 kHz: 144 * 128000 /
// 44100, rounded down.
const XingFields AllFields = {.frames = 100, .bytes = 41700, .toc = true, .quality = 78};
const XingFields AllFieldsLame = {
    .frames = 100, .bytes = 41700, .toc = true, .quality = 78, .lameTag = true};

// An empty xing announces no field, and an empty format takes FrameFormat's defaults. A field
// counts as present when it is set, even to zero, as the quality of 0 in one case checks.
const struct XingCase {
    const char* name;
    XingFields xing;
    FrameFormat format;
} XingCases[] = {
    {"no fields", {}, {}},
    {"frames", {.frames = 7}, {}},
    {"bytes", {.bytes = 3000}, {}},
    {"frames and bytes", {.frames = 7, .bytes = 3000}, {}},
    {"TOC", {.toc = true}, {}},
    {"quality", {.quality = 57}, {}},
    {"all fields", AllFields, {}},
    {"Info, all fields", {.info = true, .frames = 9, .bytes = 3753, .toc = true, .quality = 0}, {}},
    {"all fields, LAME", AllFieldsLame, {}},
    {"Info, frames, LAME", {.info = true, .frames = 123456, .lameTag = true}, {}},
    {"bytes, quality, LAME", {.bytes = 1, .quality = 100, .lameTag = true}, {}},
    {"no fields, LAME", {.lameTag = true}, {}},
    {"MPEG-1 mono", AllFieldsLame, Mpeg1Mono},
    {"MPEG-1 CRC", AllFieldsLame, Mpeg1Crc},
    {"MPEG-2 stereo", AllFieldsLame, Mpeg2Stereo},
    {"MPEG-2 mono CRC", AllFieldsLame, Mpeg2Mono},
    // As LAME writes it: at the side information's end as if the frame had no CRC.
    {"MPEG-1 CRC, header where a frame without one has it",
     {.frames = 7, .bytes = 3000, .toc = true, .lameTag = true, .atSideInfoWithoutCrc = true},
     Mpeg1Crc},
    {"MPEG-2.5 mono", AllFieldsLame, Mpeg25Mono},
};

TEST(XingHeaderTest, ReadsTheFieldsTheFlagsAnnounce) {
    for (const auto& c : XingCases) {
        SCOPED_TRACE(c.name);
        const Bytes frame = Mp3Builder().XingFrame(c.xing, c.format).Build();
        const auto xing = LoadFrom(frame);
        ASSERT_TRUE(xing);
        EXPECT_EQ(xing->IsInfo(), c.xing.info);
        // The bits follow from which optionals hold a value, not from the values: frames and bytes
        // give 3, and all four fields give 15 even where quality is 0.
        const std::uint32_t flags = (c.xing.frames ? 1 : 0) | (c.xing.bytes ? 2 : 0) |
                                    (c.xing.toc ? 4 : 0) | (c.xing.quality ? 8 : 0);
        EXPECT_EQ(xing->Flags(), flags);
        EXPECT_EQ(xing->Frames(), c.xing.frames);
        EXPECT_EQ(xing->Bytes(), c.xing.bytes);
        EXPECT_EQ(xing->Quality(), c.xing.quality);
        const auto layout = LayoutOf(c.xing, c.format);
        // An assertion that stops the test, since the lines below dereference the table.
        ASSERT_EQ(xing->Toc().has_value(), c.xing.toc);
        if (c.xing.toc) {
            EXPECT_TRUE(
                std::equal(xing->Toc()->begin(), xing->Toc()->end(), frame.begin() + *layout.toc));
        }
        ASSERT_EQ(xing->HasLameTag(), c.xing.lameTag);
        if (c.xing.lameTag) {
            // The CRC is stored high byte first. The stored value and the one computed anew must
            // both match it, so a wrong range in the computation shows.
            const auto stored = static_cast<std::uint16_t>(frame[*layout.lameCrc] << 8 |
                                                           frame[*layout.lameCrc + 1]);
            EXPECT_EQ(xing->LameTagCrc(), stored);
            EXPECT_EQ(xing->ComputeLameTagCrc(), stored);
        } else {
            EXPECT_FALSE(xing->LameTagCrc());
        }
        const Mp3Frame carrier = xing->Mp3Frame();
        EXPECT_EQ(RawData(*xing), frame);
        EXPECT_EQ(carrier.FileOffset(), AnyOffset);
        EXPECT_EQ(carrier.SampleRate(), c.format.sampleRate);
        EXPECT_EQ(carrier.Header().FrameLength(), static_cast<int>(frame.size()));
    }
}

// The setters change their field and, when there is a LAME tag, its CRC; nothing else but,
// perhaps, the LAME tag's own copy of the stream length.
TEST(XingHeaderTest, SettersWriteIntoTheFrameAndKeepTheLameCrc) {
    for (const auto& c : XingCases) {
        // With neither field there is nothing for the setters to write. Where just one is present,
        // the other setter must leave the frame as it was.
        if (!c.xing.frames && !c.xing.bytes)
            continue;
        SCOPED_TRACE(c.name);
        const Bytes original = Mp3Builder().XingFrame(c.xing, c.format).Build();
        auto xing = LoadFrom(original);
        ASSERT_TRUE(xing);
        const auto layout = LayoutOf(c.xing, c.format);
        Bytes expected = original;
        // Writes value high byte first into the expected frame, and does nothing for a field the
        // case lacks: 0x01020304 becomes 01 02 03 04.
        auto put = [&expected](std::optional<int> at, std::uint32_t value) {
            if (at)
                for (int i = 0; i < 4; ++i)
                    expected[*at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
        };
        // The four bytes of each value differ, so a wrong byte order shows, and the second value
        // has its top bit set, so a signed conversion would show too.
        xing->SetFrames(0x01020304);
        xing->SetBytes(0xA0B0C0D0);
        put(layout.frames, 0x01020304);
        put(layout.bytes, 0xA0B0C0D0);
        Bytes written = RawData(*xing);
        ASSERT_EQ(written.size(), expected.size());
        if (layout.lameTag) {
            const int crcAt = *layout.lameCrc;
            // The CRC covers the written frame from its first byte up to the CRC itself, so it has
            // to be computed after both setters have run.
            const std::uint16_t crc = LameCrc(std::span(written).first(crcAt));
            EXPECT_EQ(written[crcAt], crc >> 8);
            EXPECT_EQ(written[crcAt + 1], crc & 0xFF);
            EXPECT_EQ(xing->LameTagCrc(), crc);
            const int musicLength = *layout.lameTag + 28;
            // Either outcome passes: the expected frame takes the new length here if the setter
            // wrote it, and otherwise keeps the old one.
            if (BigEndianAt(written, musicLength) == 0xA0B0C0D0)
                put(musicLength, 0xA0B0C0D0);
            // The CRC was checked above, so it is copied over to let the comparison below cover
            // the rest of the frame.
            std::copy_n(written.begin() + crcAt, 2, expected.begin() + crcAt);
        }
        EXPECT_EQ(written, expected);
        EXPECT_EQ(xing->Frames(), c.xing.frames ? std::optional(0x01020304u) : std::nullopt);
        EXPECT_EQ(xing->Bytes(), c.xing.bytes ? std::optional(0xA0B0C0D0u) : std::nullopt);
    }
}

// Covers a frame with other fields and a LAME tag, whose CRC must stay as well, and an Info header
// without fields.
TEST(XingHeaderTest, WithoutAFramesFieldSetFramesChangesNothing) {
    for (const XingFields& format :
         {XingFields{.bytes = 5000, .toc = true, .lameTag = true}, XingFields{.info = true}}) {
        const Bytes original = Mp3Builder().XingFrame(format).Build();
        auto xing = LoadFrom(original);
        ASSERT_TRUE(xing);
        EXPECT_FALSE(xing->Frames());
        xing->SetFrames(77);
        EXPECT_FALSE(xing->Frames());
        EXPECT_EQ(RawData(*xing), original);
    }
}

TEST(XingHeaderTest, FramesWithoutAHeaderHaveNone) {
    const FrameFormat layer2 = {.layer = 2, .bitRate = 192000};
    Bytes plain = Testing::FrameBytes({}, 5);
    // A tag where a mono frame would carry it, in a stereo frame.
    Bytes misplaced = Testing::FrameBytes({}, 0);
    // The tag is followed by big-endian flags of 1, announcing a frames field. Offset 21 is 4 +
    // 17, while in stereo the side information ends at 4 + 32 = 36.
    std::copy_n("Xing\0\0\0\1", 8, misplaced.begin() + 21);
    // A Layer II frame with the tag right after where Layer III side information would end.
    Bytes layer2Xing = Testing::FrameBytes(layer2, 0);
    std::copy_n("Xing\0\0\0\1", 8, layer2Xing.begin() + 36);
    for (const Bytes* frame : {&plain, &misplaced, &layer2Xing})
        EXPECT_FALSE(LoadFrom(*frame));
}

// A short frame whose flags announce more than it holds must not be read past its end.
TEST(XingHeaderTest, FlagsBeyondTheFrameAreNotBelieved) {
    const FrameFormat small = {.bitRate = 32000, .sampleRate = 48000}; // 96 bytes
    Bytes frame = Testing::FrameBytes(small, 0);
    // Flags 0x0F announce all four fields. Frames would lie at 44, bytes at 48 and the table at 52
    // to 151, past the frame's 96 bytes, with quality and LAME tag further still.
    std::copy_n("Xing\0\0\0\x0F", 8, frame.begin() + 36);
    const auto xing = LoadFrom(frame);
    // Refusing the header altogether is accepted too; if there is one, it must not offer what lies
    // beyond the frame.
    if (xing) {
        EXPECT_FALSE(xing->Toc());
        EXPECT_FALSE(xing->Quality());
        EXPECT_FALSE(xing->HasLameTag());
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
