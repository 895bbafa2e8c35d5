// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/Mp3FileReader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Corvane::Tessellon::Presentation {

class JoinedOutput;
class XingFrameCounter;
struct JoinTrack;

// The copy of a whole track that was read only in part, in one pass over its file: each stretch
// is read once into the reader's window, its frames found there and written out from it before
// the window moves on, and the walk kept for what comes after the copy. A copy that walked first
// and then read the file again would, where memory is short, read it from the disk twice. The
// frames are counted as a copy after a walk counts them, so that the output is the same.
class SinglePassCopy {
public:
    // Writes every frame of track's file into out, but a Xing, Info or VBRI frame where
    // skipInfoFrame, and counts them. Fails naming the file when it cannot be read, holds no
    // audio or is not the one the track stamped; stopRequested is asked at every stretch.
    SinglePassCopy(const JoinTrack& track, bool skipInfoFrame, JoinedOutput& out,
                   XingFrameCounter& counter, const std::function<bool()>& stopRequested);
    SinglePassCopy(const SinglePassCopy&) = delete;
    SinglePassCopy& operator=(const SinglePassCopy&) = delete;

    // The walk of the file, as JoinTrack::WalkFile gives it.
    const std::shared_ptr<const FrameIndex>& Frames() const { return frames_; }
    // The file copied, still open, for the checks after the copy.
    FileWindow& File() { return reader_->Window(); }
    // The frames copied, [First, Frames).
    std::int64_t First() const { return first_; }

private:
    void Copy();
    void Take(const FrameIndex& index, std::int64_t offset, const Mp3FrameHeader& header);
    void WritePending();
    void WriteFrom(std::int64_t offset, std::span<const std::uint8_t> bytes);
    void CountGroup();

    JoinedOutput& out_;
    XingFrameCounter& counter_;
    const std::function<bool()>& stopRequested_;
    bool skipInfoFrame_;
    std::unique_ptr<Mp3FileReader> reader_;
    std::shared_ptr<const FrameIndex> frames_;
    std::int64_t first_ = 0;
    // The frames found but not yet written: [runStart_, runEnd_) of the file.
    std::int64_t runStart_ = 0;
    std::int64_t runEnd_ = 0;
    std::int64_t position_ = 0; // where the next frame goes in the output
    std::size_t runs_ = 0;      // the index's runs so far
    // Frames counted together, as a copy after a walk groups them: one by one while the counter
    // wants that, else up to the index's next checkpoint or the end of a run.
    struct Group {
        std::int64_t position = 0;
        std::int64_t bytes = 0;
        std::int64_t frames = 0;
        std::int64_t units = 0;
        bool oneByOne = false;
    } group_;
};

} // namespace Corvane::Tessellon::Presentation
