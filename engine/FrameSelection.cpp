#include "engine/FrameSelection.h"

#include <algorithm>
#include <optional>

namespace Corvane::Tessellon::Presentation {

namespace {

using Wide = __int128;

// A time as a frame end is compared with it: seconds × UnitsPerSecond × TicksPerSecond.
Wide Scaled(TimeSpan time) {
    return Wide(time.Ticks()) * FrameIndex::UnitsPerSecond;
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
        if (trim.TrimsEnd && FirstEndingAt(index, 0, Scaled(trim.End), true) == 0)
            return pieces;
        from = 1;
    } else if (trim.SkipInfoFrame && index.HasInfoFrame()) {
        from = 1;
    }
    const auto first = trim.Start.IsZero() ? std::optional<std::int64_t>(from)
                                           : FirstEndingAt(index, from, Scaled(trim.Start), false);
    if (!first || *first >= index.Frames())
        return pieces;
    const auto last =
        trim.TrimsEnd ? FirstEndingAt(index, *first, Scaled(trim.End), true) : std::nullopt;
    const std::int64_t end = last ? *last + 1 : index.Frames();
    if (!pieces.empty() && pieces.back().End == *first)
        pieces.back().End = end;
    else
        pieces.push_back({*first, end});
    return pieces;
}

} // namespace Corvane::Tessellon::Presentation
