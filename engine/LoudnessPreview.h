// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LoudnessMatch.h"

#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class JoinPlan;

// What matching the loudness would do to each track, told before the join: each input decoded
// on every core, a copied track's frames as the join will copy them, a re-encoded track's source
// as it is (its figure then is from before the encoder), and the same steps that the join takes.
class LoudnessPreview {
public:
    LoudnessPreview() = delete;

    // Of plan, made exact (JoinPlan::MakeExact), towards its request's target or the loudness of
    // all its tracks together; none when stopped. Fails naming a track that cannot be decoded.
    static std::optional<std::vector<TrackMatch>>
    Measure(const JoinPlan& plan, const std::function<bool()>& stopRequested = {});
};

} // namespace Corvane::Tessellon::Presentation
