// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "engine/JoinTrack.h"
#include "platform/framework/TimeSpan.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Which joins closing the gaps will close, told before the join from the tracks' walks by the
// rules the join itself applies as it comes to each (SeamRules), and how much of the output
// each takes out: the whole frames that held the padding, the delay and the overlap.
class ClosedJoins {
public:
    ClosedJoins() = delete;

    struct Join {
        std::size_t Before = 0; // the track before the join
        int Frames = 0;         // frames fewer in the output than without closing it
        TimeSpan Time;          // their length
    };

    // The joins that close, in order; converted[i] tells whether tracks[i] is re-encoded to
    // target, and keepHeaders whether the later tracks keep their header frames. A track read only
    // in part keeps its joins open here, as its LAME tag is not yet known; a join that lame fails
    // on at run time stays open too, which no forecast sees.
    static std::vector<Join> Forecast(const std::vector<JoinTrack>& tracks,
                                      const std::vector<bool>& converted,
                                      const std::optional<FormatTarget>& target, bool keepHeaders);
    // What they take out of the output's length.
    static TimeSpan TimeOf(const std::vector<Join>& joins);
};

} // namespace Corvane::Tessellon::Presentation
