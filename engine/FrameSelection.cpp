// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameSelection.h"

#include <algorithm>
#include <optional>

namespace Corvane::Tessellon::Presentation {

namespace {

using Wide = __int128;

// A time as a frame end is compared with it: seconds × UnitsPerSecond × TicksPerSecond, counted
// from the lead on.
Wide Scaled(TimeSpan time, const FrameSelection::Trim& trim) {
    return Wide(time.Ticks()) * FrameIndex::UnitsPerSecond +
           Wide(trim.Lead) * TimeSpan::TicksPerSecond;
}

// The time at the start of a frame, in units, and how many units one of its samples lasts.
std::pair<Wide, std::int64_t> FrameStart(const FrameIndex& index, std::int64_t frame) {
    Wide units = 0;
    std::int64_t base = 0;
    for (const FrameRun& run : index.Runs()) {
        const std::int64_t unit = FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate);
        if (frame < base + run.Frames || &run == &index.Runs().back())
            return {units + Wide(unit) * (frame - base),
                    run.SampleRate == 0 ? 0 : FrameIndex::UnitsPerSecond / run.SampleRate};
        units += Wide(unit) * run.Frames;
        base += run.Frames;
    }
    return {0, 0};
}

int SamplesPerFrame(const FrameIndex& index, std::int64_t frame) {
    std::int64_t base = 0;
    for (const FrameRun& run : index.Runs()) {
        if (frame < base + run.Frames)
            return run.SamplesPerFrame;
        base += run.Frames;
    }
    return 0;
}

bool IsAudio(const FrameIndex& index, std::int64_t frame) {
    return frame >= 0 && frame < index.Frames() && !(frame == 0 && index.HasInfoFrame());
}

// The first selected frame that carries audio, or -1; a piece may start on the info frame.
std::int64_t FirstAudio(const FrameIndex& index, const std::vector<FrameSelection::Piece>& pieces) {
    for (const auto& piece : pieces)
        for (const std::int64_t frame : {piece.First, piece.First + 1})
            if (frame < piece.End && IsAudio(index, frame))
                return frame;
    return -1;
}

// The last selected frame that carries audio, or -1.
std::int64_t LastAudio(const FrameIndex& index, const std::vector<FrameSelection::Piece>& pieces) {
    return !pieces.empty() && IsAudio(index, pieces.back().End - 1) ? pieces.back().End - 1 : -1;
}

// The first frame from `from` on whose end lies at or past (strictly: past) the scaled time.
std::optional<std::int64_t> FirstEndingAt(const FrameIndex& index, std::int64_t from, Wide time,
                                          bool strictly) {
    std::int64_t frameBase = 0;
    Wide unitBase = 0;
    for (const FrameRun& run : index.Runs()) {
        const Wide unit = FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate);
        const std::int64_t first = std::max<std::int64_t>(from - frameBase, 0);
        if (first < run.Frames) {
            // The end of the run's frame i is (unitBase + (i + 1) × unit) × TicksPerSecond.
            const Wide needed = time - unitBase * TimeSpan::TicksPerSecond;
            std::int64_t i = first;
            if (unit == 0) {
                if (strictly ? needed >= 0 : needed > 0)
                    i = run.Frames;
            } else {
                const Wide step = unit * TimeSpan::TicksPerSecond;
                // The smallest count of frames whose ends reach the time.
                const Wide count = strictly ? (needed < 0 ? 0 : needed / step + 1)
                                            : (needed <= 0 ? 0 : (needed + step - 1) / step);
                i = std::max<std::int64_t>(
                    first, static_cast<std::int64_t>(std::min<Wide>(count, run.Frames + 1)) - 1);
            }
            if (i < run.Frames)
                return frameBase + i;
        }
        frameBase += run.Frames;
        unitBase += unit * run.Frames;
    }
    return std::nullopt;
}

} // namespace

std::vector<FrameSelection::Piece> FrameSelection::Select(const FrameIndex& index,
                                                          const Trim& trim) {
    std::vector<Piece> pieces;
    std::int64_t from = 0;
    if (trim.KeepFirst && index.Frames() > 0) {
        pieces.push_back({0, 1});
        if (trim.TrimsEnd && FirstEndingAt(index, 0, Scaled(trim.End, trim), true) == 0)
            return pieces;
        from = 1;
    } else if (trim.SkipInfoFrame && index.HasInfoFrame()) {
        from = 1;
    }
    const auto first = trim.Start.IsZero()
                           ? std::optional<std::int64_t>(from)
                           : FirstEndingAt(index, from, Scaled(trim.Start, trim), false);
    if (!first || *first >= index.Frames())
        return pieces;
    const auto last =
        trim.TrimsEnd ? FirstEndingAt(index, *first, Scaled(trim.End, trim), true) : std::nullopt;
    const std::int64_t end = last ? *last + 1 : index.Frames();
    if (!pieces.empty() && pieces.back().End == *first)
        pieces.back().End = end;
    else
        pieces.push_back({*first, end});
    return pieces;
}

bool FrameSelection::HasAudio(const FrameIndex& index, const std::vector<Piece>& pieces) {
    return FirstAudio(index, pieces) >= 0;
}

int FrameSelection::StartDelay(const FrameIndex& index, const Trim& trim,
                               std::vector<Piece>& pieces) {
    auto first = FirstAudio(index, pieces);
    if (first < 0)
        return 0;
    // A frame after a cut decodes without the overlap of the granule before it, and the
    // synthesis filter then spreads that error over the next one: two granules before the
    // first frame are kept as pre-roll, which the delay covers. A frame holds two granules at
    // MPEG-1, one at MPEG-2 and 2.5.
    const std::int64_t selected = first;
    for (int granules = 0; granules < PreRollGranules && IsAudio(index, first - 1); --first)
        granules += std::max(1, SamplesPerFrame(index, first - 1) / GranuleSamples);
    // The piece that holds the first audio frame grows by the pre-roll.
    for (auto& piece : pieces)
        if (piece.First <= selected && selected < piece.End)
            piece.First = std::min(piece.First, first);
    if (pieces.size() == 2 && pieces[0].End >= pieces[1].First)
        pieces = {{pieces[0].First, pieces[1].End}};
    return std::max(LeadIn(index, trim, pieces), 0);
}

int FrameSelection::LeadIn(const FrameIndex& index, const Trim& trim,
                           const std::vector<Piece>& pieces) {
    const auto first = FirstAudio(index, pieces);
    if (first < 0)
        return 0;
    const auto [start, unitsPerSample] = FrameStart(index, first);
    const Wide step = Wide(unitsPerSample) * TimeSpan::TicksPerSecond;
    if (step == 0)
        return 0;
    const Wide before = (Scaled(trim.Start, trim) - start * TimeSpan::TicksPerSecond) / step;
    return static_cast<int>(before) - DecoderDelay;
}

int FrameSelection::EndPadding(const FrameIndex& index, const Trim& trim,
                               const std::vector<Piece>& pieces) {
    const auto last = LastAudio(index, pieces);
    if (last < 0)
        return 0;
    const auto [end, unitsPerSample] = FrameStart(index, last + 1);
    const Wide step = Wide(unitsPerSample) * TimeSpan::TicksPerSecond;
    if (step == 0)
        return 0;
    const Wide after = end * TimeSpan::TicksPerSecond - Scaled(trim.End, trim);
    return std::max(static_cast<int>(after / step) + DecoderDelay, 0);
}

} // namespace Corvane::Tessellon::Presentation
