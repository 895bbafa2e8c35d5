// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/Mp3FileReader.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class JoinedOutput;
class XingFrameCounter;
struct JoinTrack;

// The copy of a whole track that was read only in part, in one pass over its file: each stretch
// is read once into the reader's window, its frames found there and written out from that buffer,
// and the walk kept for what comes after the copy. A copy that walked first and read the file
// again would, where memory is short, read it from the disk twice. A larger file is read and
// walked on a thread of its own, a few buffers ahead of the writes. The frames are counted as a
// copy after a walk counts them, so that the output is the same.
class SinglePassCopy {
public:
    // Writes every frame of track's file into out, but a Xing, Info or VBRI frame where
    // skipInfoFrame, and counts them. Fails naming the file when it cannot be read, holds no
    // audio or is not the one the track stamped; stopRequested is asked at every stretch, on the
    // calling thread.
    SinglePassCopy(const JoinTrack& track, bool skipInfoFrame, JoinedOutput& out,
                   XingFrameCounter& counter, const std::function<bool()>& stopRequested);
    ~SinglePassCopy();
    SinglePassCopy(const SinglePassCopy&) = delete;
    SinglePassCopy& operator=(const SinglePassCopy&) = delete;

    // The walk of the file, as JoinTrack::WalkFile gives it.
    const std::shared_ptr<const FrameIndex>& Frames() const { return frames_; }
    // The file copied, still open, for the checks after the copy.
    FileWindow& File() { return reader_->Window(); }
    // The frames copied, [First, Frames).
    std::int64_t First() const { return first_; }

    // Files from this size on are read on a thread of their own; a smaller one is copied before
    // a thread would have started.
    static constexpr std::int64_t ThreadedBytes = 1 << 20;

private:
    // Bytes of the file from offset, and the parts of them to write, [begin, end) in the file.
    struct Range {
        std::int64_t begin;
        std::int64_t end;
    };
    struct Stretch {
        std::vector<std::uint8_t> bytes;
        std::int64_t offset = 0;
        std::vector<Range> ranges;
    };
    struct Abandoned {}; // the writes failed or stopped: the reading thread gives up

    void Copy();
    void CopyOnAThread();
    void Walk();
    void Take(const FrameIndex& index, std::int64_t offset, const Mp3FrameHeader& header);
    void Leave(std::int64_t offset, std::vector<std::uint8_t>& bytes);
    void Hand(Stretch stretch);
    std::vector<std::uint8_t> Spare();
    void Write(std::span<const std::uint8_t> bytes, std::int64_t offset,
               const std::vector<Range>& ranges);
    void WritePending();
    void CountGroup();

    JoinedOutput& out_;
    XingFrameCounter& counter_;
    const std::function<bool()>& stopRequested_;
    bool skipInfoFrame_;
    std::unique_ptr<Mp3FileReader> reader_;
    std::shared_ptr<const FrameIndex> frames_;
    std::int64_t first_ = 0;
    std::vector<Range> pending_; // frames found, not yet handed over
    std::int64_t position_ = 0;  // where the next frame goes in the output
    std::size_t runs_ = 0;       // the index's runs so far
    // Frames counted together, as a copy after a walk groups them: one by one while the counter
    // wants that, else up to the index's next checkpoint or the end of a run.
    struct Group {
        std::int64_t position = 0;
        std::int64_t bytes = 0;
        std::int64_t frames = 0;
        std::int64_t units = 0;
        bool oneByOne = false;
    } group_;

    // Between the reading thread and the writes, where there is one.
    bool threaded_ = false;
    std::mutex mutex_;
    std::condition_variable moved_;
    std::deque<Stretch> handed_;
    std::vector<std::vector<std::uint8_t>> spares_;
    std::size_t buffers_ = 0; // made so far, at most MaxBuffers
    bool walked_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
    static constexpr std::size_t MaxBuffers = 8;
};

} // namespace Corvane::Tessellon::Presentation
