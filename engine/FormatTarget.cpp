#include "engine/FormatTarget.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

std::optional<FormatTarget> FormatTarget::CommonFormat(std::span<const FormatTarget> formats) {
    FormatTarget target;
    bool seeded = false;
    bool uniform = true;
    bool layerThree = false;
    bool otherLayer = false;
    std::optional<int> constantBitRate;
    for (const FormatTarget& format : formats) {
        if (!seeded && format.BitRate == 0)
            continue;
        (format.Layer == 3 ? layerThree : otherLayer) = true;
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
    if (uniform && !(layerThree && otherLayer))
        return std::nullopt;
    target.BitRate = std::min(BitRateCap, target.BitRate);
    return target;
}

} // namespace Corvane::Tessellon::Presentation
