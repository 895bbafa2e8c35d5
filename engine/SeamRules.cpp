// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeamRules.h"

#include "engine/FrameSelection.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Frames decoded before the held ones at least; more where the reservoir of those that lame
// encodes ahead of the new ones reaches further back.
constexpr int MinPreRollFrames = 6;
// Bytes of a frame that hold no main data at most: header, CRC and MPEG-1's stereo side info.
constexpr int FrameOverhead = 4 + 2 + 32;

// How far back a frame's main data may begin: 511 bytes at MPEG-1, 255 at MPEG-2 and 2.5.
int ReservoirBytes(int frameSamples) {
    return frameSamples == 1152 ? 511 : 255;
}

} // namespace

SeamRules::Format SeamRules::FormatOf(const FrameIndex& index) {
    const Mp3FrameHeader& header = index.FirstAudioHeader();
    return {.LayerThree = header.Layer() == 3 && !index.ChangesFormat(),
            .FrameSamples = header.SampleCount(),
            .SampleRate = header.SampleRate(),
            .Mono = header.Channels() == ChannelMode::Mono};
}

// lame switches to short blocks for the cut to its padding at a track's end and for the onset
// after its delay at the start, and a copied frame beside a new one must end or start on a long
// block to join its window. That is two frames of two granules at MPEG-1, three of one at MPEG-2
// and 2.5, whose frames also hold the padding and the delay.
int SeamRules::SeamFrames(int frameSamples) {
    return frameSamples == 1152 ? 2 : 3;
}

// So that the new frames' overlap and look-ahead hold the samples around them: four granules, in
// which lame's short blocks for the onset at its input's start, and for its end, die away.
int SeamRules::LeadFrames(int frameSamples) {
    return frameSamples == 1152 ? 2 : 4;
}

SeamRules::Refusal SeamRules::EndRefusal(const Format& format, std::optional<int> padding) {
    if (!padding || *padding < 0)
        return Refusal::NoPadding;
    if (!format.LayerThree)
        return Refusal::NotLayerThree;
    // The decoded frames must reach the last sample, which the decoder plays its delay late.
    if (*padding < FrameSelection::DecoderDelay ||
        *padding > SeamFrames(format.FrameSamples) * format.FrameSamples)
        return Refusal::Padding;
    return Refusal::None;
}

SeamRules::CutEnd SeamRules::EndAt(TimeSpan end, int lead, const Format& format) {
    // In samples × TicksPerSecond, as exact as the cut.
    const std::int64_t at =
        end.Ticks() * format.SampleRate + std::int64_t(lead) * TimeSpan::TicksPerSecond;
    const std::int64_t frame = std::int64_t(format.FrameSamples) * TimeSpan::TicksPerSecond;
    const std::int64_t frames = at / frame + 1;
    return {frames,
            int((frames * frame - at) / TimeSpan::TicksPerSecond) + FrameSelection::DecoderDelay};
}

SeamRules::CutStart SeamRules::StartAt(TimeSpan start, int lead, const Format& format) {
    const std::int64_t at =
        start.Ticks() * format.SampleRate + std::int64_t(lead) * TimeSpan::TicksPerSecond;
    const std::int64_t frame = std::int64_t(format.FrameSamples) * TimeSpan::TicksPerSecond;
    // The first frame whose end reaches the cut.
    const std::int64_t first = std::max<std::int64_t>((at + frame - 1) / frame - 1, 0);
    return {first,
            int((at - first * frame) / TimeSpan::TicksPerSecond) - FrameSelection::DecoderDelay};
}

// The frames lame encodes ahead of the new ones must decode as the track does: the frame before
// those, whose overlap they take, must find all of its reservoir.
std::optional<std::int64_t>
SeamRules::PreRollStart(std::int64_t first, std::int64_t held, int frameSamples,
                        const std::function<std::int64_t(std::int64_t frame)>& bytes) {
    const std::int64_t overlapped = held - LeadFrames(frameSamples) - 1;
    std::int64_t start = overlapped;
    std::int64_t reservoir = 0;
    while (reservoir < ReservoirBytes(frameSamples) && --start >= first)
        reservoir += bytes(start) - FrameOverhead;
    start = std::min(start, held - MinPreRollFrames);
    if (start < first)
        return std::nullopt;
    return start;
}

SeamRules::Refusal SeamRules::StartRefusal(const Format& before, const Format& after,
                                           std::optional<int> delay, std::int64_t frames) {
    if (!delay)
        return Refusal::NoDelay;
    if (!after.LayerThree || after.SampleRate != before.SampleRate || after.Mono != before.Mono)
        return Refusal::Formats;
    if (frames < DecodedAfter(before.FrameSamples) + 1)
        return Refusal::TooShortAfter;
    return Refusal::None;
}

// Frames only move whole: the silence of both tracks beyond whole frames is taken from where
// they overlap.
std::optional<int> SeamRules::FramesTakenOut(int padding, int delay, int frameSamples) {
    const int out = (padding + delay + frameSamples - 1) / frameSamples;
    const int written = 2 * SeamFrames(frameSamples) - out;
    if (written < 1 || written > MaxNewFrames)
        return std::nullopt;
    return out;
}

} // namespace Corvane::Tessellon::Presentation
