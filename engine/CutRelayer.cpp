// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CutRelayer.h"

#include "engine/FrameLocator.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Finds the run that holds the cut, reads the bytes around it in one piece, splits them at the cut
// and hands both halves to MainDataRelayer. The result is empty when the cut is at its run's first
// frame, the run has no samples per frame, or no run holds the cut.
CutRelayer::Relaid CutRelayer::Relay(FileWindow& file, const FrameIndex& index, std::int64_t first,
                                     std::int64_t end) {
    std::int64_t runFirst = 0;
    for (const FrameRun& run : index.Runs()) {
        const std::int64_t runEnd = runFirst + run.Frames;
        // Runs count frames only, so runFirst sums those passed to give each run's range in track
        // frames, its end excluded.
        if (first < runFirst || first >= runEnd) {
            runFirst = runEnd;
            continue;
        }
        // A run's first frame follows other bytes or frames of another format: no reservoir.
        if (first == runFirst || run.SamplesPerFrame == 0)
            return {};
        // Both limits stay inside the run, so frames of another format are never mixed in.
        const std::int64_t from = std::max(runFirst, first - MainDataRelayer::FramesBefore);
        const std::int64_t to = std::min({end, runEnd, first + MainDataRelayer::MaxFrames + 1});
        std::int64_t start = 0, cut = 0, stop = 0;
        FrameLocator locator(index, file);
        locator.ForEachRange(from, first,
                             [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t offset,
                                 std::int64_t) { start = offset; });
        // The callbacks keep only the last range reported, so start, cut and stop count on one
        // range for each call.
        locator.ForEachRange(first, to,
                             [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t offset,
                                 std::int64_t bytes) {
                                 cut = offset;
                                 stop = offset + bytes;
                             });
        const auto bytes = file.Read(start, stop - start);
        // Fewer bytes than the index promises would put the split or the end past the buffer.
        if (static_cast<std::int64_t>(bytes.size()) != stop - start)
            file.FailChanged();
        const std::span<const std::uint8_t> all(bytes);
        const auto split = static_cast<std::size_t>(cut - start);
        // The last argument tells whether the frames read reach the end of those to be copied from
        // this run.
        return {MainDataRelayer::Relay(all.first(split), all.subspan(split),
                                       to == std::min(end, runEnd)),
                FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate)};
    }
    return {};
}

} // namespace Corvane::Tessellon::Presentation
