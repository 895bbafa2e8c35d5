// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameLocator.h"

#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Turns frame numbers into byte ranges. ForEachRange clips the wanted frames to each run, and only
// a cut inside a run needs OffsetInRun, which steps over headers with FrameEnd. The index and the
// window are held by reference and must outlive the locator.
FrameLocator::FrameLocator(const FrameIndex& index, FileWindow& file)
    : index_(index), file_(file) {}

std::int64_t FrameLocator::OffsetInRun(const FrameRun& run, std::int64_t runFirst,
                                       std::int64_t frame) {
    const auto checkpoint = frame / FrameIndex::CheckpointInterval;
    std::int64_t at = checkpoint * FrameIndex::CheckpointInterval;
    std::int64_t offset = index_.Checkpoints()[static_cast<std::size_t>(checkpoint)];
    // The checkpoint can lie in an earlier run, whose bytes need not adjoin this one. With
    // checkpoints every 100 frames, frame 250 of a run starting at 230 is reached from the run's
    // start in 20 steps, not from frame 200.
    if (at < runFirst) {
        at = runFirst;
        offset = run.Offset;
    }
    for (; at < frame; ++at)
        offset = FrameEnd(run, offset);
    return offset;
}

std::int64_t FrameLocator::FrameEnd(const FrameRun& run, std::int64_t offset) {
    const auto bytes = file_.View(offset, Mp3FrameHeader::Size);
    // A view cut short by the end of the file counts as a missing header.
    const auto header =
        bytes.size() == Mp3FrameHeader::Size ? Mp3FrameHeader::Parse(bytes.data()) : std::nullopt;
    // The walk found a frame here; a file without one has changed since.
    if (!header || offset + header->FrameLength() > run.End())
        file_.FailChanged();
    return offset + header->FrameLength();
}

void FrameLocator::ForEachRange(
    std::int64_t first, std::int64_t end,
    const std::function<void(const FrameRun&, std::int64_t, std::int64_t, std::int64_t,
                             std::int64_t)>& out) {
    std::int64_t runFirst = 0;
    for (const FrameRun& run : index_.Runs()) {
        const std::int64_t runEnd = runFirst + run.Frames;
        const std::int64_t from = std::max(first, runFirst);
        const std::int64_t to = std::min(end, runEnd);
        if (from < to) {
            const std::int64_t offset =
                from == runFirst ? run.Offset : OffsetInRun(run, runFirst, from);
            // The frame numbered runEnd belongs to the next run, if there is one, so its
            // checkpoint could give an offset beyond this run's bytes.
            const std::int64_t stop = to == runEnd ? run.End() : OffsetInRun(run, runFirst, to);
            out(run, from, to, offset, stop - offset);
        }
        runFirst = runEnd;
        if (runFirst >= end)
            break;
    }
}

} // namespace Corvane::Tessellon::Presentation
