#include "engine/FormatTarget.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Tessellon::Presentation {

namespace {

// The Layer III bitrate nearest to kbps (the higher of two as near) at the sample rate: an
// average of a varying bitrate is none, and lame would encode at another than the one asked.
int NearestBitRate(int kbps, int sampleRate) {
    static constexpr int Mpeg1[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int Mpeg2[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    const std::span<const int> rates = sampleRate >= 32000 ? std::span(Mpeg1) : std::span(Mpeg2);
    int best = rates.front();
    for (const int rate : rates)
        if (std::abs(rate - kbps) <= std::abs(best - kbps))
            best = rate;
    return best;
}

} // namespace

std::optional<FormatTarget> FormatTarget::CommonFormat(std::span<const FormatTarget> formats) {
    FormatTarget target;
    bool seeded = false;
    bool uniform = true;
    bool layerThree = false;
    bool otherLayer = false;
    std::optional<int> constantBitRate;
    bool mono = false;
    bool stereo = false;
    for (const FormatTarget& format : formats) {
        if (!seeded && format.BitRate == 0)
            continue;
        (format.Layer == 3 ? layerThree : otherLayer) = true;
        (format.Mono ? mono : stereo) = true;
        uniform = uniform && !format.Changing;
        if (!format.VariableBitRate) {
            if (constantBitRate && *constantBitRate != format.BitRate)
                uniform = false;
            constantBitRate = constantBitRate.value_or(format.BitRate);
        }
        if (!seeded) {
            seeded = true;
            target.BitRate = format.BitRate;
            target.SampleRate = format.SampleRate;
            continue;
        }
        target.BitRate = std::max(target.BitRate, format.BitRate);
        if (format.SampleRate != target.SampleRate) {
            target.SampleRate = std::max(target.SampleRate, format.SampleRate);
            uniform = false;
        }
    }
    if (uniform && !(layerThree && otherLayer) && !(mono && stereo))
        return std::nullopt;
    target.BitRate = NearestBitRate(std::min(BitRateCap, target.BitRate), target.SampleRate);
    // Mono tracks among stereo ones become stereo.
    target.Mono = mono && !stereo;
    return target;
}

} // namespace Corvane::Tessellon::Presentation
