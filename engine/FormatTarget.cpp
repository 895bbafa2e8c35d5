#include "engine/FormatTarget.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

std::optional<FormatTarget> FormatTarget::CommonFormat(std::span<const FormatTarget> formats) {
    FormatTarget target;
    bool uniform = true;
    for (const FormatTarget& format : formats) {
        if (target.BitRate == 0) {
            target = format;
            continue;
        }
        if (format.BitRate != target.BitRate) {
            target.BitRate = std::max(target.BitRate, format.BitRate);
            uniform = false;
        }
        if (format.SampleRate != target.SampleRate) {
            target.SampleRate = std::max(target.SampleRate, format.SampleRate);
            uniform = false;
        }
    }
    if (uniform) {
        return std::nullopt;
    }
    target.BitRate = std::min(BitRateCap, target.BitRate);
    return target;
}

} // namespace Corvane::Tessellon::Presentation
