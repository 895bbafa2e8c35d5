// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ClosedJoins.h"

#include "engine/ConversionForecast.h"
#include "engine/FrameSelection.h"
#include "engine/SeamRules.h"
#include "platform/mp3/FrameIndex.h"

#include <functional>

namespace Corvane::Tessellon::Presentation {

namespace {

// A track as the join will copy it, from its own walk or from lame's copy of it: the figures the
// seams on either side of it are decided by.
struct Side {
    SeamRules::Format Format;
    std::optional<int> Delay;
    std::optional<int> Padding;
    std::int64_t AudioFrames = 0;
    bool HeaderFrame = false; // the copy or the file starts with a Xing or Info frame
    bool HeaderKept = false;  // a header frame with a count and a LAME tag, which the first keeps
    // Bytes of a frame, on average: a walk keeps no table of them. Only a track with less than
    // about ten frames before its held ones may differ at a variable bitrate, where the pre-roll
    // reaches that far back for its reservoir.
    std::function<std::int64_t(std::int64_t frame)> FrameBytes;
};

Side OwnSide(const FrameIndex& index) {
    const bool headerKept = index.Xing && index.Xing->Frames() && index.Xing->HasLameTag();
    return {.Format = SeamRules::FormatOf(index),
            .Delay = index.Xing ? index.Xing->EncoderDelay() : std::nullopt,
            .Padding = index.Xing ? index.Xing->Padding() : std::nullopt,
            .AudioFrames = index.AudioFrames(),
            .HeaderFrame = index.HasInfoFrame(),
            .HeaderKept = headerKept,
            .FrameBytes = [&index](std::int64_t frame) {
                for (const FrameRun& run : index.Runs()) {
                    if (frame < run.Frames)
                        return run.Bytes / run.Frames;
                    frame -= run.Frames;
                }
                return std::int64_t(0);
            }};
}

Side ConvertedSide(const FrameIndex& source, const FormatTarget& target) {
    const ConversionForecast::Copy copy = ConversionForecast::Of(source, target);
    return {.Format = {.LayerThree = true,
                       .FrameSamples = copy.FrameSamples,
                       .SampleRate = target.SampleRate,
                       .Mono = target.Mono},
            .Delay = copy.Delay,
            .Padding = copy.Padding,
            .AudioFrames = copy.AudioFrames,
            .HeaderFrame = true,
            .HeaderKept = true,
            .FrameBytes = [bytes = copy.FrameBytes](std::int64_t) { return bytes; }};
}

bool TrimsEnd(const JoinTrack& track) {
    return !track.EffectiveEndTime.IsZero() && track.EffectiveEndTime < track.Time;
}

// Cuts count as the track plays: from the first sample after the encoder's and the decoder's
// delay where a LAME tag states one, else from the first decoded.
int Lead(const Side& side) {
    return side.Delay ? *side.Delay + FrameSelection::DecoderDelay : 0;
}

// Where the join ends a track on its end cut.
std::optional<SeamRules::CutEnd> CutEnd(const JoinTrack& track, const Side& side) {
    if (!TrimsEnd(track) || side.Format.SampleRate == 0)
        return std::nullopt;
    return SeamRules::EndAt(track.EffectiveEndTime, Lead(side), side.Format);
}

// Where the join starts a track on its start cut.
std::optional<SeamRules::CutStart> CutStart(const JoinTrack& track, const Side& side) {
    if (track.StartTime.IsZero() || side.Format.SampleRate == 0)
        return std::nullopt;
    return SeamRules::StartAt(track.StartTime, Lead(side), side.Format);
}

// The audio frames [first, end) that the join keeps of a track; the first track's also keep the
// pre-roll before a start cut.
std::pair<std::int64_t, std::int64_t> KeptFrames(const JoinTrack& track, const Side& side,
                                                 bool firstTrack) {
    const auto end = CutEnd(track, side);
    const auto start = CutStart(track, side);
    std::int64_t first = start ? start->Frame : 0;
    if (start && firstTrack)
        first -= (FrameSelection::PreRollGranules * FrameSelection::GranuleSamples +
                  side.Format.FrameSamples - 1) /
                 side.Format.FrameSamples;
    return {std::max<std::int64_t>(first, 0), end ? end->Frames : side.AudioFrames};
}

// Whether the join keeps the first track's frames in one run: its header frame, kept for the
// output, stands apart from the frames after a start cut, but for the pre-roll before the first
// frame kept reaching back to it.
bool KeptWhole(const JoinTrack& first, const Side& side) {
    if (first.StartTime.IsZero() || !side.HeaderKept)
        return true;
    const std::int64_t rate = side.Format.SampleRate;
    const std::int64_t start = first.StartTime.Ticks() * rate / TimeSpan::TicksPerSecond;
    return start + side.Delay.value_or(0) + FrameSelection::DecoderDelay <
           2 * side.Format.FrameSamples;
}

// The frames a join between before and after takes out, or 0 where it stays open; taken are
// the frames of before that the join before it replaced.
int FramesTakenOut(const JoinTrack& before, const Side& a, bool firstTrack, int taken,
                   const JoinTrack& after, const Side& b) {
    const auto endCut = CutEnd(before, a);
    const auto padding = endCut ? std::optional(endCut->Padding) : a.Padding;
    if (SeamRules::EndRefusal(a.Format, padding) != SeamRules::Refusal::None)
        return 0;
    // Frames in the index's numbering; a pre-roll that reaches the header frame does not decode.
    const auto [firstKept, endKept] = KeptFrames(before, a, firstTrack);
    const std::int64_t first = firstKept + a.HeaderFrame + taken;
    const std::int64_t held =
        endKept + a.HeaderFrame - SeamRules::SeamFrames(a.Format.FrameSamples);
    if (!SeamRules::PreRollStart(first, held, a.Format.FrameSamples, a.FrameBytes))
        return 0;
    const auto startCut = CutStart(after, b);
    const auto delay = startCut ? std::optional(startCut->Delay) : b.Delay;
    const auto [afterFirst, afterEnd] = KeptFrames(after, b, false);
    if (SeamRules::StartRefusal(a.Format, b.Format, delay, afterEnd - afterFirst) !=
        SeamRules::Refusal::None)
        return 0;
    return SeamRules::FramesTakenOut(*padding, *delay, a.Format.FrameSamples).value_or(0);
}

} // namespace

std::vector<ClosedJoins::Join> ClosedJoins::Forecast(const std::vector<JoinTrack>& tracks,
                                                     const std::vector<bool>& converted,
                                                     const std::optional<FormatTarget>& target,
                                                     bool keepHeaders) {
    std::vector<std::optional<Side>> sides;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& index = tracks[i].Frames;
        if (!index)
            sides.emplace_back();
        else
            sides.emplace_back(converted[i] && target ? ConvertedSide(*index, *target)
                                                      : OwnSide(*index));
    }
    std::vector<Join> joins;
    int taken = 0;
    for (std::size_t i = 0; i + 1 < tracks.size(); ++i) {
        const auto& a = sides[i];
        const auto& b = sides[i + 1];
        // A header frame kept at the start of the track after decodes as no audio, and the frames
        // of the join cannot be had.
        const bool headerAfter = keepHeaders && b && b->HeaderFrame;
        const int out = a && b && !headerAfter && (i > 0 || KeptWhole(tracks[i], *a))
                            ? FramesTakenOut(tracks[i], *a, i == 0, taken, tracks[i + 1], *b)
                            : 0;
        taken = out > 0 ? SeamRules::SeamFrames(a->Format.FrameSamples) : 0;
        if (out == 0)
            continue;
        const auto units = FrameIndex::UnitsPerFrame(a->Format.FrameSamples, a->Format.SampleRate);
        joins.push_back({i, out, FrameIndex::UnitsToTime(out * units)});
    }
    return joins;
}

TimeSpan ClosedJoins::TimeOf(const std::vector<Join>& joins) {
    TimeSpan total;
    for (const Join& join : joins)
        total = total + join.Time;
    return total;
}

} // namespace Corvane::Tessellon::Presentation
