// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConversionForecast.h"

#include "engine/FrameSelection.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tessellon::Presentation {

namespace {

// lame's delay, at every rate.
constexpr int LameDelay = 576;

// The samples a gapless player plays of a track, at rate: those its LAME tag keeps, else all
// that the decoder gives.
double PlayedSamples(const FrameIndex& index, int rate) {
    double samples = 0;
    for (const FrameRun& run : index.Runs())
        if (run.SamplesPerFrame > 0)
            samples += double(run.Frames) * run.SamplesPerFrame * rate / run.SampleRate;
    const auto delay = index.Xing ? index.Xing->EncoderDelay() : std::nullopt;
    const auto padding = index.Xing ? index.Xing->Padding() : std::nullopt;
    const int silence = delay && padding ? *delay + *padding : FrameSelection::DecoderDelay;
    return std::max(0.0, samples - double(silence) * rate / index.FirstAudioHeader().SampleRate());
}

} // namespace

ConversionForecast::Copy ConversionForecast::Of(const FrameIndex& source,
                                                const FormatTarget& target) {
    const int frameSamples = target.SampleRate >= 32000 ? 1152 : 576;
    const std::int64_t samples = std::llround(PlayedSamples(source, target.SampleRate));
    int padding = int(frameSamples - (samples + LameDelay) % frameSamples);
    if (padding < FrameSelection::GranuleSamples)
        padding += frameSamples;
    return {.FrameSamples = frameSamples,
            .Delay = LameDelay,
            .Padding = padding,
            .AudioFrames = (samples + LameDelay + padding) / frameSamples,
            .FrameBytes = frameSamples / 8 * target.BitRate * 1000 / target.SampleRate};
}

} // namespace Corvane::Tessellon::Presentation
