#pragma once

#include <optional>
#include <span>

namespace Corvane::Tessellon::Presentation {

// A bitrate and sample rate that tracks are brought to so that their frames can follow each other
// in one stream.
struct FormatTarget {
    // Higher bitrates are lowered to this: it is also the highest that MPEG-2 and 2.5 allow.
    static constexpr int BitRateCap = 160;

    int BitRate = 0;    // kbit/s
    int SampleRate = 0; // Hz

    // The format that tracks of these formats, in join order, have to share: the highest bitrate
    // (capped) and the highest sample rate. None when they already share one; tracks of bitrate 0
    // before the first with a known bitrate take no part in that decision.
    static std::optional<FormatTarget> CommonFormat(std::span<const FormatTarget> formats);

    bool operator==(const FormatTarget&) const = default;
};

} // namespace Corvane::Tessellon::Presentation
