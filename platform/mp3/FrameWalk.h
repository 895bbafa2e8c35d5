// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FileWindow.h"
#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// The walk over every frame of a stream whose first frame and end are known. A long stream is
// walked in slices on several cores: each slice after the first finds its first frame as a walk
// that lost sync would, and the slices count only where each one's walk arrives exactly at the
// next one's first frame; elsewhere the stream is walked again from its start on one core. Either
// way the index is the one a walk from the first frame to the end gives.
class FrameWalk {
public:
    struct Stream {
        std::int64_t FirstFrameOffset = 0;
        Mp3FrameHeader FirstHeader;
        std::int64_t AudioEnd = 0;
        bool HasInfoFrame = false; // the first frame carries no audio
    };

    // Bytes of audio below which one core walks the stream, and the least a slice holds.
    static constexpr std::int64_t SliceBytes = 32 << 20;

    // The slices are read with windows of their own on the same open file.
    static std::shared_ptr<FrameIndex> Walk(const FileWindow& file, const Stream& stream,
                                            std::int64_t sliceBytes = SliceBytes);
    static constexpr unsigned MaxSlices = 8;

    // Called for each frame as soon as the index holds it, while its bytes are in the window.
    using Visit = std::function<void(const FrameIndex& index, std::int64_t offset,
                                     const Mp3FrameHeader& header)>;
    // The walk on one core, in file order, through file's own window.
    static std::shared_ptr<FrameIndex> InOrder(FileWindow& file, const Stream& stream,
                                               const Visit& visit);
};

} // namespace Corvane::Tessellon::Presentation
