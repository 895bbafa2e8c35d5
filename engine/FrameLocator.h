// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FileWindow.h"
#include "platform/mp3/FrameIndex.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// Finds frames by their number in a file that was walked into an index: from the nearest
// checkpoint, stepping from header to header within the frame's run.
class FrameLocator {
public:
    FrameLocator(const FrameIndex& index, FileWindow& file);

    // Calls out for each run's part of frames [first, end): its frame numbers and bytes.
    void ForEachRange(std::int64_t first, std::int64_t end,
                      const std::function<void(const FrameRun& run, std::int64_t firstFrame,
                                               std::int64_t endFrame, std::int64_t offset,
                                               std::int64_t bytes)>& out);

    // Where the frame at offset in run ends.
    std::int64_t FrameEnd(const FrameRun& run, std::int64_t offset);

private:
    std::int64_t OffsetInRun(const FrameRun& run, std::int64_t runFirst, std::int64_t frame);

    const FrameIndex& index_;
    FileWindow& file_;
};

} // namespace Corvane::Tessellon::Presentation
