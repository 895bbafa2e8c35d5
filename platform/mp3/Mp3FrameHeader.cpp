// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Bit rates in kbit/s by [MPEG-1 or not][layer - 1][index]; index 0 (free format) and 15 are
// not used.
constexpr int BitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

// Rows follow the order of MpegVersion, whose value Parse uses as the row index; reordering either
// one alone gives wrong rates.
constexpr int SampleRates[3][3] = {
    {44100, 48000, 32000}, // MPEG-1
    {22050, 24000, 16000}, // MPEG-2
    {11025, 12000, 8000},  // MPEG-2.5
};

// The value 1 is reserved and yields none.
std::optional<MpegVersion> VersionOf(int bits) {
    switch (bits) {
    case 0:
        return MpegVersion::Mpeg25;
    case 2:
        return MpegVersion::Mpeg2;
    case 3:
        return MpegVersion::Mpeg1;
    default:
        return std::nullopt;
    }
}

bool HasSync(const std::uint8_t* b) {
    return b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

} // namespace

std::vector<int> Mp3FrameHeader::LayerThreeBitRates() {
    std::vector<int> rates;
    for (const auto& version : BitRates)
        for (const int rate : version[2])
            if (rate > 0)
                rates.push_back(rate);
    // std::unique drops only neighbouring duplicates, hence the sort first. Rates such as 128
    // stand in both versions' rows; the merged list runs from 8 to 320.
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    return rates;
}

// Makes the same checks as Parse on sync, version, layer and sample rate, but wants bitrate index
// 0, so a header that Parse refuses for that field alone is told apart from stray bytes.
bool Mp3FrameHeader::IsFreeFormat(const std::uint8_t* bytes) {
    return HasSync(bytes) && ((bytes[1] >> 3) & 3) != 1 && ((bytes[1] >> 1) & 3) != 0 &&
           (bytes[2] >> 4) == 0 && ((bytes[2] >> 2) & 3) != 3;
}

// Reads four bytes without a length to check, so the caller must have them. FF FB 90 00 gives
// MPEG-1, Layer III, no CRC, 128 kbit/s and 44100 Hz, thus 144 * 128000 / 44100 = 417 bytes, or
// 418 with padding.
std::optional<Mp3FrameHeader> Mp3FrameHeader::Parse(const std::uint8_t* b) {
    if (!HasSync(b))
        return std::nullopt;
    const auto version = VersionOf((b[1] >> 3) & 3);
    const int layerBits = (b[1] >> 1) & 3;
    const int bitRateIndex = b[2] >> 4;
    const int sampleRateIndex = (b[2] >> 2) & 3;
    // Also guards the lookups below: sample rate index 3 would run past its row, and layer bits 0
    // would give layer 4.
    if (!version || layerBits == 0 || bitRateIndex == 0 || bitRateIndex == 15 ||
        sampleRateIndex == 3)
        return std::nullopt;

    Mp3FrameHeader h;
    h.version_ = *version;
    h.layer_ = static_cast<std::uint8_t>(4 - layerBits);
    h.hasCrc_ = (b[1] & 1) == 0;
    const bool mpeg1 = h.version_ == MpegVersion::Mpeg1;
    h.bitRate_ = BitRates[mpeg1 ? 0 : 1][h.layer_ - 1][bitRateIndex] * 1000;
    h.sampleRate_ = SampleRates[static_cast<int>(h.version_)][sampleRateIndex];
    h.padding_ = (b[2] & 2) != 0;
    h.channels_ = static_cast<ChannelMode>(b[3] >> 6);

    const int pad = h.padding_ ? 1 : 0;
    const int samples = h.layer_ == 1 ? 384 : (h.layer_ == 3 && !mpeg1) ? 576 : 1152;
    const int length = h.layer_ == 1 ? (12 * h.bitRate_ / h.sampleRate_ + pad) * 4
                                     : samples / 8 * h.bitRate_ / h.sampleRate_ + pad;
    h.sampleCount_ = static_cast<std::uint16_t>(samples);
    h.frameLength_ = static_cast<std::uint16_t>(length);
    return h;
}

// Does not check the layer, so the result means something for Layer III only. MPEG-1 stereo gives
// 4 + 32 = 36, or 38 with a CRC; MPEG-2 mono without one gives 13.
int Mp3FrameHeader::SideInfoEnd() const {
    const bool mono = channels_ == ChannelMode::Mono;
    const int sideInfo = version_ == MpegVersion::Mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return Size + (hasCrc_ ? 2 : 0) + sideInfo;
}

} // namespace Corvane::Tessellon::Presentation
