// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Mp3Builder.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Corvane::Tessellon::Presentation::Testing {
namespace {

// Builds MP3 test data in memory, byte by byte: silent MPEG frames, Xing and VBRI headers, and
// ID3, APE and Lyrics3 tags. A FrameFormat is turned into table indexes, then a header, then a
// zeroed frame of the right length, into which the callers write their own fields. Numbered frames
// carry a serial behind their side information, and FrameSerial finds it again from the frame's
// header alone. Each builder method puts its block together and hands it to Bytes, so the order of
// calls is the order in the stream. Values the format cannot express throw instead of giving a
// broken frame.
constexpr std::uint8_t SerialMarker = 'S';
constexpr int SerialSize = 5; // the marker, then 4 bytes of 7 bits each

bool IsMpeg1(const FrameFormat& format) {
    return format.version == MpegVersion::Mpeg1;
}
bool IsMono(const FrameFormat& format) {
    return format.channels == ChannelMode::Mono;
}

// kbit/s by bitrate index 1..14.
const std::array<int, 14>& BitRates(const FrameFormat& format) {
    static constexpr std::array<int, 14> mpeg1[] = {
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static constexpr std::array<int, 14> lsfLayer1 = {32,  48,  56,  64,  80,  96,  112,
                                                      128, 144, 160, 176, 192, 224, 256};
    static constexpr std::array<int, 14> lsfLayer23 = {8,  16, 24, 32,  40,  48,  56,
                                                       64, 80, 96, 112, 128, 144, 160};
    // Checked first, as the layer is used as an array index below.
    if (format.layer < 1 || format.layer > 3)
        throw std::invalid_argument("no such layer: " + std::to_string(format.layer));
    if (IsMpeg1(format))
        return mpeg1[format.layer - 1];
    return format.layer == 1 ? lsfLayer1 : lsfLayer23;
}

int BitRateIndex(const FrameFormat& format) {
    const auto& rates = BitRates(format);
    const auto found = std::find(rates.begin(), rates.end(), format.bitRate / 1000);
    // The remainder test catches rates such as 128500, which the division would turn into a valid
    // 128.
    if (found == rates.end() || format.bitRate % 1000 != 0)
        throw std::invalid_argument("no such bitrate: " + std::to_string(format.bitRate));
    // The lists start at header index 1, hence the added one: 128 kbit/s in MPEG-1 Layer III is at
    // position 8 and gets index 9.
    return static_cast<int>(found - rates.begin()) + 1;
}

std::array<int, 3> SampleRates(MpegVersion version) {
    const int scale = version == MpegVersion::Mpeg1 ? 4 : version == MpegVersion::Mpeg2 ? 2 : 1;
    // The order is that of the header's sample rate index. MPEG-1 gives 44100, 48000 and 32000;
    // MPEG-2 gives half of each and MPEG-2.5 a quarter.
    return {11025 * scale, 12000 * scale, 8000 * scale};
}

int SampleRateIndex(const FrameFormat& format) {
    const auto rates = SampleRates(format.version);
    const auto found = std::find(rates.begin(), rates.end(), format.sampleRate);
    if (found == rates.end())
        throw std::invalid_argument("no such sample rate: " + std::to_string(format.sampleRate));
    return static_cast<int>(found - rates.begin());
}

int ChannelCount(const FrameFormat& format) {
    return IsMono(format) ? 1 : 2;
}

// Layer II: subbands used and bits of allocation per subband, by ISO/IEC 11172-3 tables
// B.2a-d and ISO/IEC 13818-3 table B.1.
int Layer2AllocationBits(const FrameFormat& format) {
    // One entry per subband in use, holding its number of allocation bits. At 128 kbit/s stereo
    // and 44.1 kHz, 64 kbit/s per channel selects 27 subbands with 11*4 + 12*3 + 4*2 = 88 bits, or
    // 176 for both channels.
    std::vector<int> nbal;
    const int perChannel = format.bitRate / 1000 / ChannelCount(format);
    auto fill = [&nbal](int count, int bits) { nbal.insert(nbal.end(), count, bits); };
    if (!IsMpeg1(format)) {
        fill(4, 4), fill(7, 3), fill(19, 2);
    } else if (perChannel <= 48) {
        fill(2, 4), fill(format.sampleRate == 32000 ? 10 : 6, 3);
    } else {
        const bool tableA = perChannel <= 80 || format.sampleRate == 48000;
        fill(11, 4), fill(12, 3), fill(tableA ? 4 : 7, 2);
    }
    // From the bound upwards joint stereo stores one allocation for both channels, so those bits
    // count once. The 176 bits of the stereo example become 4*4*2 + 72 = 104.
    const int bound = format.channels == ChannelMode::JointStereo ? 4 : 32; // mode extension 0
    int bits = 0;
    for (int sb = 0; sb < static_cast<int>(nbal.size()); ++sb)
        bits += nbal[sb] * (sb < bound ? ChannelCount(format) : 1);
    return bits;
}

// Bits that follow the header (and CRC word) and that the CRC protects: the side information of
// Layer III, the bit allocation of Layers I and II (scale factor selection is empty when nothing
// is allocated).
int ProtectedBits(const FrameFormat& format) {
    switch (format.layer) {
    case 1:
        if (IsMono(format))
            return 32 * 4;
        // Joint stereo has 4 subbands with 4 bits for each channel and 28 with 4 shared bits, 144
        // in all against 256 for two full channels.
        return format.channels == ChannelMode::JointStereo ? 4 * 8 + 28 * 4 : 32 * 8;
    case 2:
        return Layer2AllocationBits(format);
    default:
        if (IsMpeg1(format))
            return (IsMono(format) ? 17 : 32) * 8;
        return (IsMono(format) ? 9 : 17) * 8;
    }
}

std::array<std::uint8_t, 4> HeaderBytes(const FrameFormat& format) {
    const int versionBits = format.version == MpegVersion::Mpeg1   ? 3
                            : format.version == MpegVersion::Mpeg2 ? 2
                                                                   : 0;
    const int layerBits = 4 - format.layer;
    // The cast relies on the enum having the order of the header's mode field; ParseHeader casts
    // back the same way.
    const int modeBits = static_cast<int>(format.channels); // Stereo, JointStereo, Dual, Mono
    // The lowest bit of the second byte is set when there is no CRC. MPEG-1 Layer III at 128
    // kbit/s and 44.1 kHz without CRC or padding starts FF FB 90. The bits not set here, among
    // them the mode extension, stay zero, as Layer2AllocationBits assumes.
    return {
        0xFF,
        static_cast<std::uint8_t>(0xE0 | versionBits << 3 | layerBits << 1 | (format.crc ? 0 : 1)),
        static_cast<std::uint8_t>(BitRateIndex(format) << 4 | SampleRateIndex(format) << 2 |
                                  (format.padding ? 2 : 0)),
        static_cast<std::uint8_t>(modeBits << 6)};
}

// CRC-16 with polynomial 0x8005 over header bytes 2 and 3 and the protected bits, all zero.
std::uint16_t FrameCrc(const std::array<std::uint8_t, 4>& header, int zeroBits) {
    std::uint16_t crc = 0xFFFF;
    auto feed = [&crc](bool bit) {
        const bool top = (crc & 0x8000) != 0;
        crc = static_cast<std::uint16_t>(crc << 1);
        // Bits go in highest first; the polynomial is applied when the bit shifted out differs
        // from the bit coming in.
        if (top != bit)
            crc ^= 0x8005;
    };
    for (int i = 2; i < 4; ++i)
        for (int b = 7; b >= 0; --b)
            feed((header[i] >> b & 1) != 0);
    // Only the number of protected bits matters, since a silent frame has zeros there. Whatever is
    // written into a frame later has to stay behind them, or the stored CRC no longer fits.
    for (int i = 0; i < zeroBits; ++i)
        feed(false);
    return crc;
}

// A silent frame: header, CRC word, and zeros.
std::vector<std::uint8_t> SilentFrame(const FrameFormat& format) {
    // FrameLength throws for a format without a table entry, before any byte is written.
    std::vector<std::uint8_t> frame(FrameLength(format), 0);
    const auto header = HeaderBytes(format);
    std::copy(header.begin(), header.end(), frame.begin());
    if (format.crc) {
        const std::uint16_t crc = FrameCrc(header, ProtectedBits(format));
        frame[4] = static_cast<std::uint8_t>(crc >> 8);
        frame[5] = static_cast<std::uint8_t>(crc);
    }
    return frame;
}

// Overwrites bytes that must already exist, and drops the bits of value that do not fit in size
// bytes.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

// Unlike PutBigEndian this grows the vector, by four bytes with the lowest first.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Append(std::vector<std::uint8_t>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Writes four bytes of 7 bits each, highest first, so that no byte has its top bit set: 257
// becomes 00 00 02 01. Bits from the 28th up would be lost, so callers check the range.
void AppendSyncSafe(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 21; shift >= 0; shift -= 7)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift & 0x7F));
}

// Looks for the eleven set bits that begin a frame header, at any byte position. Fewer than two
// bytes cannot hold them.
bool HasFalseSync(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if (bytes[i - 1] == 0xFF && (bytes[i] & 0xE0) == 0xE0)
            return true;
    return false;
}

// The reverse of HeaderBytes for the fields a FrameFormat has; empty if the bytes are too few or
// do not form a usable header.
std::optional<FrameFormat> ParseHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0)
        return std::nullopt;
    FrameFormat format;
    const int versionBits = bytes[1] >> 3 & 3;
    const int layerBits = bytes[1] >> 1 & 3;
    const int rateIndex = bytes[2] >> 4;
    const int sampleIndex = bytes[2] >> 2 & 3;
    // Reserved values and the bitrate indexes without a table entry are turned away before the
    // lookups, where index 0 or 15 would read outside the 14 rates and sample index 3 outside the
    // 3.
    if (versionBits == 1 || layerBits == 0 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
        return std::nullopt;
    format.version = versionBits == 3   ? MpegVersion::Mpeg1
                     : versionBits == 2 ? MpegVersion::Mpeg2
                                        : MpegVersion::Mpeg25;
    format.layer = 4 - layerBits;
    format.crc = (bytes[1] & 1) == 0;
    // Version and layer have to be set by now, as they select the table.
    format.bitRate = BitRates(format)[rateIndex - 1] * 1000;
    format.sampleRate = SampleRates(format.version)[sampleIndex];
    format.padding = (bytes[2] & 2) != 0;
    format.channels = static_cast<ChannelMode>(bytes[3] >> 6);
    return format;
}

} // namespace

int FrameLength(const FrameFormat& format) {
    BitRateIndex(format), SampleRateIndex(format); // both throw on values the tables lack
    const int padding = format.padding ? 1 : 0;
    const long long rate = format.bitRate;
    if (format.layer == 1)
        return static_cast<int>((12 * rate / format.sampleRate + padding) * 4);
    // The factor is the samples per frame divided by 8 bits. 144 * 128000 / 44100 rounds down to
    // 417 bytes, or 418 with padding.
    const int factor = format.layer == 3 && !IsMpeg1(format) ? 72 : 144;
    return static_cast<int>(factor * rate / format.sampleRate + padding);
}

// FrameLength's factors follow from these counts, so the two have to change together.
int SamplesPerFrame(const FrameFormat& format) {
    if (format.layer == 1)
        return 384;
    return format.layer == 3 && !IsMpeg1(format) ? 576 : 1152;
}

// Offset of the first byte behind the header, the CRC word and the protected bits rounded up to
// whole bytes. For MPEG-1 Layer III stereo that is 4 + 32 = 36, or 38 with a CRC.
int SideInfoEnd(const FrameFormat& format) {
    return 4 + (format.crc ? 2 : 0) + (ProtectedBits(format) + 7) / 8;
}

std::vector<std::uint8_t> FrameBytes(const FrameFormat& format, std::uint32_t serial) {
    // Four bytes of 7 bits hold 28 bits. A larger serial would come back as another number.
    if (serial >= 1u << 28)
        throw std::invalid_argument("serial out of range: " + std::to_string(serial));
    std::vector<std::uint8_t> frame = SilentFrame(format);
    const int at = SideInfoEnd(format);
    if (at + SerialSize > static_cast<int>(frame.size()))
        throw std::invalid_argument("frame too short for a serial");
    // Placed behind the protected bits, so the frame's CRC stays valid.
    frame[at] = SerialMarker;
    // Bytes below 0x80 cannot form a false sync. Serial 300 is stored as 0, 0, 2, 44.
    for (int i = 0; i < 4; ++i)
        frame[at + 1 + i] = static_cast<std::uint8_t>(serial >> (7 * (3 - i)) & 0x7F);
    return frame;
}

std::optional<std::uint32_t> FrameSerial(std::span<const std::uint8_t> frame) {
    const auto format = ParseHeader(frame);
    if (!format)
        return std::nullopt;
    // The place depends on the format, so it is worked out from the frame's own header. A silent
    // frame without a serial has a zero there and gives no result.
    const std::size_t at = SideInfoEnd(*format);
    if (frame.size() < at + SerialSize || frame[at] != SerialMarker)
        return std::nullopt;
    std::uint32_t serial = 0;
    for (int i = 0; i < 4; ++i) {
        // FrameBytes never sets the top bit, so these bytes are not one of its serials.
        if (frame[at + 1 + i] & 0x80)
            return std::nullopt;
        serial = serial << 7 | frame[at + 1 + i];
    }
    return serial;
}

// Works out where each field of a Xing header goes, counted from the start of the frame, without
// writing anything. With all fields in an MPEG-1 Layer III stereo frame without CRC, the tag is at
// 36, frames at 44, bytes at 48, the table at 52, quality at 152, the LAME tag at 156, its CRC at
// 190 and the end at 192.
XingLayout LayoutOf(const XingFields& xing, const FrameFormat& format) {
    XingLayout layout;
    // The option places the tag as if the frame had no CRC word, two bytes earlier.
    layout.tag = SideInfoEnd(format) - (xing.atSideInfoWithoutCrc && format.crc ? 2 : 0);
    int at = layout.tag + 8;
    // Returns the current offset and moves past the field; an absent field takes no room, so the
    // ones after it move up. The calls below must therefore stay in the order of the fields in the
    // file.
    auto place = [&at](bool present, int size) {
        std::optional<int> offset;
        if (present)
            offset = at, at += size;
        return offset;
    };
    layout.frames = place(xing.frames.has_value(), 4);
    layout.bytes = place(xing.bytes.has_value(), 4);
    layout.toc = place(xing.toc, 100);
    layout.quality = place(xing.quality.has_value(), 4);
    layout.lameTag = place(xing.lameTag, 36);
    // The tag CRC is the last two of the 36 bytes.
    if (layout.lameTag)
        layout.lameCrc = *layout.lameTag + 34;
    layout.end = at;
    return layout;
}

// The same polynomial as in FrameCrc with its bits reversed, fed lowest bit first and starting
// from zero, so the two functions are not interchangeable. An empty span gives 0.
std::uint16_t LameCrc(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<std::uint16_t>(crc >> 1 ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

namespace {

// The 36 bytes of a LAME tag for a silent CBR stream; the CRC field stays zero.
std::vector<std::uint8_t> LameTagBytes(const FrameFormat& format, const XingFields& xing) {
    std::vector<std::uint8_t> tag;
    Append(tag, "LAME3.100");
    tag.push_back(0x01);         // revision 0, VBR method: CBR
    tag.push_back(170);          // lowpass 17 kHz
    tag.insert(tag.end(), 4, 0); // peak
    tag.push_back(static_cast<std::uint8_t>(xing.radioGain >> 8));
    tag.push_back(static_cast<std::uint8_t>(xing.radioGain & 0xFF));
    tag.insert(tag.end(), 2, 0); // audiophile gain
    tag.push_back(0x00);         // encoding flags, ATH type
    // The field is one byte, so higher bitrates are stored as 255.
    tag.push_back(static_cast<std::uint8_t>(std::min(format.bitRate / 1000, 255)));
    // Delay and padding share three bytes, 12 bits each: a delay of 576 (0x240) and a padding of
    // 1000 (0x3E8) become 24 03 E8. Larger values do not fit.
    tag.push_back(static_cast<std::uint8_t>(xing.delay >> 4));
    tag.push_back(static_cast<std::uint8_t>((xing.delay & 0x0F) << 4 | xing.padding >> 8));
    tag.push_back(static_cast<std::uint8_t>(xing.padding & 0xFF));
    tag.push_back(0x00);                 // misc
    tag.push_back(0x00);                 // MP3 gain
    tag.insert(tag.end(), {0x00, 0x00}); // surround, preset
    // XingFrame fills in the last four of these bytes, once the rest of the frame is complete.
    tag.insert(tag.end(), 4 + 2 + 2, 0); // music length, music CRC, tag CRC
    return tag;
}

} // namespace

// Appends a tag with a single title frame. payloadSize counts what follows the 10-byte tag header,
// without the footer; the title and zero padding make up exactly that many bytes.
Mp3Builder& Mp3Builder::Id3v2(int majorVersion, std::size_t payloadSize, bool footer) {
    if (majorVersion < 2 || majorVersion > 4 || (footer && majorVersion != 4))
        throw std::invalid_argument("no such ID3v2 tag: 2." + std::to_string(majorVersion));
    const int frameHeaderSize = majorVersion == 2 ? 6 : 10;
    const std::string title = "Tessellon fixture";
    // One byte is for the text encoding. A 2.3 tag needs 10 + 1 + 17 = 28 bytes, while with a
    // footer a title of one letter is enough.
    const std::size_t minimum = frameHeaderSize + 1 + (footer ? 1 : title.size());
    if (payloadSize < minimum || payloadSize >= 1u << 28)
        throw std::invalid_argument("ID3v2 payload size out of range");
    // A tag with a footer may not be padded, so its title fills it.
    const std::size_t textSize = footer ? payloadSize - frameHeaderSize - 1 : title.size();
    std::string text = footer ? std::string(textSize, 'a') : title;

    std::vector<std::uint8_t> tag;
    Append(tag, "ID3");
    tag.insert(tag.end(), {static_cast<std::uint8_t>(majorVersion), 0x00,
                           static_cast<std::uint8_t>(footer ? 0x10 : 0x00)});
    AppendSyncSafe(tag, static_cast<std::uint32_t>(payloadSize));
    // The frame's size includes the encoding byte but not the frame header.
    const auto frameSize = static_cast<std::uint32_t>(textSize + 1);
    if (majorVersion == 2) {
        Append(tag, "TT2");
        for (int shift = 16; shift >= 0; shift -= 8)
            tag.push_back(static_cast<std::uint8_t>(frameSize >> shift));
    } else {
        Append(tag, "TIT2");
        // Version 2.4 stores the size in 7-bit bytes and 2.3 in plain ones, which differ from 128
        // up: 200 is 00 00 01 48 in the first and 00 00 00 C8 in the second.
        if (majorVersion == 4)
            AppendSyncSafe(tag, frameSize);
        else
            for (int shift = 24; shift >= 0; shift -= 8)
                tag.push_back(static_cast<std::uint8_t>(frameSize >> shift));
        tag.insert(tag.end(), {0x00, 0x00});
    }
    tag.push_back(0x00); // ISO-8859-1
    Append(tag, text);
    // Fills the rest of the payload with zeros as padding. With a footer the title has already
    // reached this length, so nothing is added.
    tag.resize(10 + payloadSize, 0x00);
    if (footer) {
        Append(tag, "3DI");
        tag.insert(tag.end(), tag.begin() + 3, tag.begin() + 10);
    }
    return Bytes(std::move(tag));
}

// Appends the bytes as they are, without any check, so tests can also use it to put junk between
// frames.
Mp3Builder& Mp3Builder::Bytes(std::vector<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// The serial runs on over several calls, so frames of one builder can be told apart even when
// their formats differ. A count of zero adds nothing.
Mp3Builder& Mp3Builder::Frames(int count, const FrameFormat& format) {
    for (int i = 0; i < count; ++i)
        Bytes(FrameBytes(format, nextSerial_++));
    return *this;
}

Mp3Builder& Mp3Builder::XingFrame(const XingFields& xing, const FrameFormat& format) {
    std::vector<std::uint8_t> frame = SilentFrame(format);
    const XingLayout layout = LayoutOf(xing, format);
    // Checked before the first write, since the copies below do not check bounds themselves.
    if (layout.end > static_cast<int>(frame.size()))
        throw std::invalid_argument("frame too short for a Xing header");
    const std::string tag = xing.info ? "Info" : "Xing";
    std::copy(tag.begin(), tag.end(), frame.begin() + layout.tag);
    // These bits tell a reader which fields follow, so they must agree with the fields LayoutOf
    // made room for. The LAME tag has no bit of its own.
    const std::uint32_t flags =
        (xing.frames ? 1 : 0) | (xing.bytes ? 2 : 0) | (xing.toc ? 4 : 0) | (xing.quality ? 8 : 0);
    PutBigEndian(frame, layout.tag + 4, flags, 4);
    if (layout.frames)
        PutBigEndian(frame, *layout.frames, *xing.frames, 4);
    if (layout.bytes)
        PutBigEndian(frame, *layout.bytes, *xing.bytes, 4);
    // A straight line through the file: entry 50 is 127 and the last one 252. No entry reaches
    // 255, so the table holds no false sync.
    if (layout.toc)
        for (int i = 0; i < 100; ++i)
            frame[*layout.toc + i] = static_cast<std::uint8_t>(i * 255 / 100);
    if (layout.quality)
        PutBigEndian(frame, *layout.quality, *xing.quality, 4);
    if (layout.lameTag) {
        const auto lame = LameTagBytes(format, xing);
        std::copy(lame.begin(), lame.end(), frame.begin() + *layout.lameTag);
        // The music CRC is free to vary, so that the tag CRC never forms a false sync.
        for (std::uint32_t musicCrc = 0;; ++musicCrc) {
            // These two bytes lie within the range the tag CRC covers, so a new value here gives a
            // new CRC to try.
            PutBigEndian(frame, *layout.lameCrc - 2, musicCrc, 2);
            // Covers the frame from its first byte up to the CRC field, so every other field has
            // to be in place by now.
            const std::uint16_t crc = LameCrc(std::span(frame).first(*layout.lameCrc));
            PutBigEndian(frame, *layout.lameCrc, crc, 2);
            // The six bytes run from the one before the music CRC to the one after the tag CRC, so
            // a sync across either edge is found as well.
            if (!HasFalseSync(std::span(frame).subspan(*layout.lameCrc - 3, 6)))
                break;
        }
    }
    return Bytes(std::move(frame));
}

// Appends a silent frame with a VBRI header. The seek table gets its room and its entry count, but
// the entries themselves stay zero.
Mp3Builder& Mp3Builder::VbriFrame(std::uint32_t frames, std::uint32_t bytes, int entries,
                                  int framesPerEntry, const FrameFormat& format) {
    std::vector<std::uint8_t> frame = SilentFrame(format);
    // Four header bytes and 32 more, whatever the channel mode or version, unlike the Xing tag,
    // whose place follows the side information.
    constexpr int at = 36;
    // 26 bytes of fixed fields and two per entry: with 100 entries the frame needs at least 262
    // bytes.
    if (at + 26 + 2 * entries > static_cast<int>(frame.size()))
        throw std::invalid_argument("frame too short for a VBRI header");
    std::copy_n("VBRI", 4, frame.begin() + at);
    PutBigEndian(frame, at + 4, 1, 2); // version
    PutBigEndian(frame, at + 10, bytes, 4);
    PutBigEndian(frame, at + 14, frames, 4);
    PutBigEndian(frame, at + 18, static_cast<std::uint32_t>(entries), 2);
    PutBigEndian(frame, at + 20, 1, 2); // scale
    PutBigEndian(frame, at + 22, 2, 2); // bytes per entry
    PutBigEndian(frame, at + 24, static_cast<std::uint32_t>(framesPerEntry), 2);
    return Bytes(std::move(frame));
}

// The fields add up to the fixed 128 bytes: 3 + 3*30 + 4 + 30 + 1.
Mp3Builder& Mp3Builder::Id3v1() {
    std::vector<std::uint8_t> tag;
    Append(tag, "TAG");
    auto field = [&tag](const std::string& text, std::size_t size) {
        Append(tag, text);
        // A text longer than its field would make this difference wrap around, so new texts have
        // to fit.
        tag.insert(tag.end(), size - text.size(), 0x00);
    };
    field("Fixture title", 30);
    field("Fixture artist", 30);
    field("Fixture album", 30);
    field("2024", 4);
    field("Fixture comment", 30);
    tag.push_back(12); // genre: Other
    return Bytes(std::move(tag));
}

Mp3Builder& Mp3Builder::Apev2(bool withHeader) {
    std::vector<std::uint8_t> item;
    const std::string key = "Title", value = "Fixture";
    // The item's size counts the value alone; the key ends at its zero byte.
    PutLittleEndian(item, static_cast<std::uint32_t>(value.size()));
    PutLittleEndian(item, 0);
    Append(item, key);
    item.push_back(0x00);
    Append(item, value);

    // Header and footer are the same 32 bytes except for one flag, so one function makes both.
    auto block = [&item, withHeader](bool isHeader) {
        std::vector<std::uint8_t> bytes;
        Append(bytes, "APETAGEX");
        PutLittleEndian(bytes, 2000);
        // Counts the items and the footer but not the header: 21 + 32 = 53 with or without one.
        PutLittleEndian(bytes, static_cast<std::uint32_t>(item.size() + 32));
        PutLittleEndian(bytes, 1);
        // The top bit says that the tag has a header and is set in both blocks; the other marks
        // the block that is the header.
        PutLittleEndian(bytes, (withHeader ? 0x80000000u : 0) | (isHeader ? 0x20000000u : 0));
        bytes.insert(bytes.end(), 8, 0x00);
        return bytes;
    };
    if (withHeader)
        Bytes(block(true));
    Bytes(item);
    return Bytes(block(false));
}

Mp3Builder& Mp3Builder::Lyrics3v2() {
    std::vector<std::uint8_t> tag;
    Append(tag, "LYRICSBEGIN");
    Append(tag, "IND00002"), Append(tag, "10");
    const std::string lyrics = "[00:00]Fixture lyrics";
    const std::string size = std::to_string(lyrics.size());
    // A field is a three-letter name, its size in five digits and the content; the 21 characters
    // here give LYR00021.
    Append(tag, "LYR" + std::string(5 - size.size(), '0') + size + lyrics);
    // Taken before the size itself is appended, as it counts from LYRICSBEGIN to the end of the
    // last field: 11 + 10 + 29 = 50, written as 000050.
    const std::string total = std::to_string(tag.size());
    Append(tag, std::string(6 - total.size(), '0') + total + "LYRICS200");
    return Bytes(std::move(tag));
}

void Mp3Builder::WriteTo(const QString& path) const {
    QFile file(path);
    // The file is replaced if it exists. QFile buffers its writes, so a full disk may show only at
    // the flush, which is why that is checked too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<qint64>(bytes_.size())) != static_cast<qint64>(bytes_.size()) ||
        !file.flush())
        throw std::runtime_error(path.toStdString() +
                                 ": cannot write: " + file.errorString().toStdString());
}

} // namespace Corvane::Tessellon::Presentation::Testing
