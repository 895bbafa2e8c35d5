// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LoudnessPreview.h"

#include "engine/FrameJoiner.h"
#include "engine/JoinLoudness.h"
#include "engine/JoinPlan.h"

namespace Corvane::Tessellon::Presentation {

namespace {

// The output has the channels of its first track as it is joined.
int OutputChannels(const JoinPlan& plan) {
    // Foretells what LoudnessMatch would do by measuring the input files instead of a joined one.
    // SpansOf lists the byte ranges to decode, JoinLoudness measures them, and
    // LoudnessMatch::Plan, which the join uses too, turns each level into steps. No frame is
    // changed, so Clamped and Unreadable keep their defaults in the results.
    const JoinRequest& request = plan.Request();
    const bool mono =
        plan.ConversionOf(0) ? plan.Target()->Mono : request.Tracks.front().Format.Mono;
    return mono ? 1 : 2;
}

// A re-encoded track is heard from its source whole but for its trims, as a copy would be.
std::vector<JoinLoudness::Span> SpansOf(const JoinPlan& plan) {
    const JoinRequest& request = plan.Request();
    std::vector<JoinLoudness::Span> spans;
    for (std::size_t i = 0; i < request.Tracks.size(); ++i) {
        const JoinTrack& track = request.Tracks[i];
        // Frames must not be null and must hold at least one run, hence the need for an exact
        // plan.
        const auto& runs = track.Frames->Runs();
        // A track may give several ranges; they all carry its index i, which ties them to one
        // track.
        for (const auto& range : FrameJoiner::CopiedAudio(track, i == 0, request.KeepHeaders))
            spans.push_back({track.FullName, i, range.Begin, range.End, runs.front().Offset,
                             runs.back().End()});
    }
    return spans;
}

} // namespace

std::optional<std::vector<TrackMatch>>
LoudnessPreview::Measure(const JoinPlan& plan, const std::function<bool()>& stopRequested) {
    const JoinRequest& request = plan.Request();
    // Must come first, as OutputChannels reads the front track.
    if (request.Tracks.empty())
        return std::vector<TrackMatch>();
    QStringList names;
    for (const JoinTrack& track : request.Tracks)
        names << track.FullName;
    const auto levels = JoinLoudness::MeasureSpans(SpansOf(plan), request.Tracks.size(),
                                                   OutputChannels(plan), names, stopRequested);
    if (!levels)
        return std::nullopt;
    const double target = request.Loudness.Target.value_or(levels->Whole.Loudness);
    std::vector<TrackMatch> matches;
    for (const JoinLoudness::Level& level : levels->Tracks)
        matches.push_back(LoudnessMatch::Plan(level.Loudness, level.Peak, target));
    return matches;
}

} // namespace Corvane::Tessellon::Presentation
