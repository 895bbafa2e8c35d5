// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SinglePassCopy.h"

#include "engine/JoinStopped.h"
#include "engine/JoinTrack.h"
#include "engine/JoinedOutput.h"
#include "engine/XingFrameCounter.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Corvane::Tessellon::Presentation {

// Copies a track's frames to the output during the same walk that finds them, all inside the
// constructor. The walk reports frames to Take, which books their bytes in pending_ and their
// count in group_; when the reader's window moves on, Leave turns the booked ranges into writes. A
// small file does this on one thread, while a larger one queues stretches for the calling thread
// through handed_ and gets buffers back through spares_. CountGroup and WritePending have to
// follow the walk, since nothing comes after the last group and the last window to push them out.
SinglePassCopy::SinglePassCopy(const JoinTrack& track, bool skipInfoFrame, JoinedOutput& out,
                               XingFrameCounter& counter,
                               const std::function<bool()>& stopRequested)
    : out_(out), counter_(counter), stopRequested_(stopRequested), skipInfoFrame_(skipInfoFrame) {
    // A file changed since it was read is a changed input, whatever its walk finds.
    try {
        reader_ = std::make_unique<Mp3FileReader>(track.FullName);
        if (reader_->Stamp() != track.Stamp)
            FileStamp::FailChanged(track.FullName);
        // Taken before the first write: Take advances position_ on its own from here, so the
        // positions counted stay right however far the writes lag behind the walk.
        position_ = out_.Position();
        if (reader_->Stamp().Size >= ThreadedBytes)
            CopyOnAThread();
        else
            Copy();
        reader_->RequireAudio();
    } catch (const FileStamp::Changed&) {
        throw;
    } catch (const std::runtime_error&) {
        // Without a reader there is no window to ask, so the path is checked against the track's
        // stamp. Either check comes before the rethrow, so that a changed file is reported as
        // such.
        if (reader_)
            reader_->Window().RequireUnchanged();
        else
            FileStamp::RequireUnchanged(track.FullName, track.Stamp);
        throw;
    }
}

SinglePassCopy::~SinglePassCopy() = default;

void SinglePassCopy::Copy() {
    Walk();
    CountGroup();
    WritePending();
}

// The thread reads and walks while this one writes what it handed over; a failure on either side
// ends both.
void SinglePassCopy::CopyOnAThread() {
    threaded_ = true;
    std::thread reading([this] {
        try {
            Walk();
        } catch (const Abandoned&) {
        } catch (...) {
            failure_ = std::current_exception();
        }
        // Set after a failed walk too, or the writer would wait for ever. failure_ needs no lock,
        // as it is read only after the join.
        const std::lock_guard lock(mutex_);
        walked_ = true;
        moved_.notify_all();
    });
    try {
        for (;;) {
            Stretch stretch;
            {
                std::unique_lock lock(mutex_);
                moved_.wait(lock, [&] { return walked_ || !handed_.empty(); });
                // Empty after the wait means the walk is over and the queue drained, so stretches
                // handed over before a walk failed are still written.
                if (handed_.empty())
                    break;
                stretch = std::move(handed_.front());
                handed_.pop_front();
            }
            if (stopRequested_ && stopRequested_())
                throw JoinStopped();
            Write(stretch.bytes, stretch.offset, stretch.ranges);
            const std::lock_guard lock(mutex_);
            spares_.push_back(std::move(stretch.bytes));
            moved_.notify_all();
        }
    } catch (...) {
        {
            const std::lock_guard lock(mutex_);
            // Wakes a reader waiting in Spare for a buffer that will not come back; without this
            // the join below would hang.
            abandoned_ = true;
            moved_.notify_all();
        }
        reading.join();
        throw;
    }
    reading.join();
    threaded_ = false;
    if (failure_)
        std::rethrow_exception(failure_);
    CountGroup();
    WritePending();
}

void SinglePassCopy::Walk() {
    FileWindow& file = reader_->Window();
    file.SetLeaving(
        [this](std::int64_t offset, std::vector<std::uint8_t>& bytes) { Leave(offset, bytes); });
    try {
        frames_ = reader_->WalkInOrder(
            [this](const FrameIndex& index, std::int64_t offset, const Mp3FrameHeader& header) {
                Take(index, offset, header);
            });
    } catch (...) {
        file.SetLeaving({});
        throw;
    }
    // WritePending views the window next; with the callback gone, that cannot re-enter Leave and
    // replace pending_ under its loop.
    file.SetLeaving({});
}

void SinglePassCopy::Take(const FrameIndex& index, std::int64_t offset,
                          const Mp3FrameHeader& header) {
    const std::int64_t frame = index.Frames() - 1;
    const bool newRun = index.Runs().size() != runs_;
    runs_ = index.Runs().size();
    if (frame == 0 && skipInfoFrame_ && index.HasInfoFrame()) {
        first_ = 1;
        return;
    }
    // The open group is closed before this frame could join it, so it never spans two runs and one
    // units value holds for all its frames.
    if (group_.frames > 0 &&
        (newRun || group_.oneByOne || frame % FrameIndex::CheckpointInterval == 0))
        CountGroup();
    if (group_.frames == 0) {
        const FrameRun& run = index.Runs().back();
        group_ = {position_, 0, 0, FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate),
                  counter_.CountsOneByOne()};
    }
    const std::int64_t length = header.FrameLength();
    group_.bytes += length;
    ++group_.frames;
    position_ += length;
    // Adjoining frames share a range: 417 bytes at 1000 and 417 at 1417 become [1000, 1834). Bytes
    // between frames that do not adjoin stay outside the ranges and are not copied.
    if (!pending_.empty() && pending_.back().end == offset)
        pending_.back().end += length;
    else
        pending_.push_back({offset, offset + length});
}

// The window at offset gives way to another: what it holds of the frames found goes out, the rest
// waits for the next window.
void SinglePassCopy::Leave(std::int64_t offset, std::vector<std::uint8_t>& bytes) {
    const std::int64_t end = offset + static_cast<std::int64_t>(bytes.size());
    Stretch missed;
    Stretch held{{}, offset, {}};
    std::vector<Range> rest;
    // With a window of 500 bytes at 1000, a range [900, 1700) splits into [900, 1000) missed,
    // [1000, 1500) held and [1500, 1700) left pending.
    for (Range range : pending_) {
        if (range.begin < offset) {
            // The scan moved past bytes not yet handed over (a resynchronising walk can): they
            // are read again.
            const std::int64_t stop = std::min(range.end, offset);
            missed.ranges.push_back({range.begin, stop});
            range.begin = stop;
        }
        if (range.begin < std::min(range.end, end))
            held.ranges.push_back({range.begin, std::min(range.end, end)});
        if (range.end > end)
            rest.push_back({std::max(range.begin, end), range.end});
    }
    pending_ = std::move(rest);
    if (!missed.ranges.empty()) {
        missed.offset = missed.ranges.front().begin;
        missed.bytes =
            reader_->Window().Read(missed.offset, missed.ranges.back().end - missed.offset);
        if (missed.offset + static_cast<std::int64_t>(missed.bytes.size()) <
            missed.ranges.back().end)
            reader_->Window().FailChanged();
        // Goes ahead of the held stretch, as its bytes come earlier in the file and the output
        // keeps the file's order.
        Hand(std::move(missed));
    }
    if (held.ranges.empty())
        return;
    if (!threaded_) {
        if (stopRequested_ && stopRequested_())
            throw JoinStopped();
        Write(bytes, offset, held.ranges);
        return;
    }
    // The buffer changes hands without a copy. Spare runs before the exchange, so if it throws,
    // the window still has its bytes.
    held.bytes = std::exchange(bytes, Spare());
    Hand(std::move(held));
}

void SinglePassCopy::Hand(Stretch stretch) {
    if (!threaded_) {
        Write(stretch.bytes, stretch.offset, stretch.ranges);
        return;
    }
    const std::lock_guard lock(mutex_);
    if (abandoned_)
        throw Abandoned();
    handed_.push_back(std::move(stretch));
    moved_.notify_all();
}

// A buffer for the next window: one the writes are done with, or a new one while there are few.
std::vector<std::uint8_t> SinglePassCopy::Spare() {
    std::unique_lock lock(mutex_);
    moved_.wait(lock, [&] { return abandoned_ || !spares_.empty() || buffers_ < MaxBuffers; });
    if (abandoned_)
        throw Abandoned();
    if (spares_.empty()) {
        ++buffers_;
        return {};
    }
    std::vector<std::uint8_t> spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
}

void SinglePassCopy::Write(std::span<const std::uint8_t> bytes, std::int64_t offset,
                           const std::vector<Range>& ranges) {
    // Ranges count from the file's start, the span from offset: [1417, 1834) in a buffer from 1000
    // is 417 bytes at index 417.
    for (const Range& range : ranges)
        out_.Write(bytes.subspan(static_cast<std::size_t>(range.begin - offset),
                                 static_cast<std::size_t>(range.end - range.begin)));
}

// What the last window holds of the frames found, once the walk is over.
void SinglePassCopy::WritePending() {
    FileWindow& file = reader_->Window();
    for (const Range& range : pending_)
        Write(file.View(range.begin, range.end - range.begin), range.begin, {range});
    pending_.clear();
}

void SinglePassCopy::CountGroup() {
    if (group_.frames > 0)
        counter_.CountFrames(group_.position, group_.bytes, group_.frames, group_.units);
    // Zero frames marks that no group is open, which Take tests before it starts one.
    group_ = {};
}

} // namespace Corvane::Tessellon::Presentation
