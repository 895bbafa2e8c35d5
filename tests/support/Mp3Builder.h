// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/Mp3FrameHeader.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation::Testing {

// Writes exact MP3 files for tests, straight from ISO/IEC 11172-3 and 13818-3, so that the reader
// under test never builds its own fixtures. Frames are silent (zero bit allocation / side
// information) and carry a serial number so that a test can tell which frame it got back. No
// byte written by the builder forms a false sync (0xFF followed by three set bits) inside a frame.

struct FrameFormat {
    MpegVersion version = MpegVersion::Mpeg1;
    int layer = 3;
    int bitRate = 128000; // bit/s, from the table of the version and layer
    int sampleRate = 44100;
    ChannelMode channels = ChannelMode::JointStereo;
    bool crc = false;
    bool padding = false;
};

// One valid frame that carries serial (up to 2^28 - 1). Throws std::invalid_argument on a
// bitrate or sample rate the standard does not have.
std::vector<std::uint8_t> FrameBytes(const FrameFormat& format, std::uint32_t serial);
// The serial a frame from FrameBytes carries; none for any other bytes.
std::optional<std::uint32_t> FrameSerial(std::span<const std::uint8_t> frame);
int FrameLength(const FrameFormat& format);
int SamplesPerFrame(const FrameFormat& format);
// Bytes from the frame's start to the end of its side information (Layer III) or bit allocation
// (Layers I and II, rounded up to a byte): where a Xing header or the serial goes.
int SideInfoEnd(const FrameFormat& format);

struct XingFields {
    bool info = false; // "Info" instead of "Xing"
    std::optional<std::uint32_t> frames = {};
    std::optional<std::uint32_t> bytes = {};
    bool toc = false;
    std::optional<std::uint32_t> quality = {};
    bool lameTag = false;
    int delay = 576; // the LAME tag's encoder delay and padding, in samples
    int padding = 0;
    std::uint16_t radioGain = 0; // the LAME tag's ReplayGain field
    // Where most encoders put the header in a frame with a CRC: as if it had none.
    bool atSideInfoWithoutCrc = false;
};

// Offsets of a XingFrame's fields within the frame, for tests that check bytes.
struct XingLayout {
    int tag = 0;
    std::optional<int> frames, bytes, toc, quality, lameTag, lameCrc;
    int end = 0; // one past the last field
};
XingLayout LayoutOf(const XingFields& xing, const FrameFormat& format = {});
// CRC-16/ARC, the checksum of the LAME tag.
std::uint16_t LameCrc(std::span<const std::uint8_t> bytes);

class Mp3Builder {
public:
    // An ID3v2.2, 2.3 or 2.4 tag whose size field is payloadSize: a title frame, then padding
    // (none with a footer, which only 2.4 has).
    Mp3Builder& Id3v2(int majorVersion = 3, std::size_t payloadSize = 64, bool footer = false);
    Mp3Builder& Bytes(std::vector<std::uint8_t> bytes);
    // count frames with consecutive serials, following on from earlier Frames calls.
    Mp3Builder& Frames(int count, const FrameFormat& format = {});
    // A frame that carries a Xing or Info header, and a LAME tag with a correct CRC when asked.
    Mp3Builder& XingFrame(const XingFields& xing, const FrameFormat& format = {});
    // A frame that carries a VBRI header with frames and bytes, and a table of entries 2-byte
    // entries of framesPerEntry frames each, all zero.
    Mp3Builder& VbriFrame(std::uint32_t frames, std::uint32_t bytes, int entries,
                          int framesPerEntry, const FrameFormat& format = {});
    Mp3Builder& Id3v1();
    Mp3Builder& Apev2(bool withHeader = true);
    Mp3Builder& Lyrics3v2();

    std::vector<std::uint8_t> Build() const { return bytes_; }
    // Throws std::runtime_error when the file cannot be written.
    void WriteTo(const QString& path) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t nextSerial_ = 0;
};

} // namespace Corvane::Tessellon::Presentation::Testing
