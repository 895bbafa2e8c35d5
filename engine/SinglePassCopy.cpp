// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SinglePassCopy.h"

#include "engine/JoinStopped.h"
#include "engine/JoinTrack.h"
#include "engine/JoinedOutput.h"
#include "engine/XingFrameCounter.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

SinglePassCopy::SinglePassCopy(const JoinTrack& track, bool skipInfoFrame, JoinedOutput& out,
                               XingFrameCounter& counter,
                               const std::function<bool()>& stopRequested)
    : out_(out), counter_(counter), stopRequested_(stopRequested), skipInfoFrame_(skipInfoFrame) {
    // A file changed since it was read is a changed input, whatever its walk finds.
    try {
        reader_ = std::make_unique<Mp3FileReader>(track.FullName);
        if (reader_->Stamp() != track.Stamp)
            FileStamp::FailChanged(track.FullName);
        Copy();
        reader_->RequireAudio();
    } catch (const FileStamp::Changed&) {
        throw;
    } catch (const std::runtime_error&) {
        if (reader_)
            reader_->Window().RequireUnchanged();
        else
            FileStamp::RequireUnchanged(track.FullName, track.Stamp);
        throw;
    }
}

void SinglePassCopy::Copy() {
    position_ = out_.Position();
    FileWindow& file = reader_->Window();
    file.SetLeaving([this](std::int64_t offset, std::span<const std::uint8_t> bytes) {
        if (stopRequested_ && stopRequested_())
            throw JoinStopped();
        WriteFrom(offset, bytes);
    });
    try {
        frames_ = reader_->WalkInOrder(
            [this](const FrameIndex& index, std::int64_t offset, const Mp3FrameHeader& header) {
                Take(index, offset, header);
            });
    } catch (...) {
        file.SetLeaving({});
        throw;
    }
    file.SetLeaving({});
    CountGroup();
    WritePending();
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
    // Frames apart in the file: what was found before goes out first, from the window that
    // still holds it.
    if (offset != runEnd_) {
        WritePending();
        runStart_ = offset;
    }
    runEnd_ = offset + length;
}

void SinglePassCopy::WritePending() {
    const std::int64_t from = runStart_;
    if (from < runEnd_) {
        const auto bytes = reader_->Window().View(from, runEnd_ - from);
        WriteFrom(from, bytes);
    }
}

// Writes what bytes, read from offset, hold of the frames found and not yet written.
void SinglePassCopy::WriteFrom(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    const std::int64_t end = std::min(runEnd_, offset + static_cast<std::int64_t>(bytes.size()));
    if (runStart_ >= end)
        return;
    if (runStart_ < offset) {
        // The scan moved past bytes not yet written (a resynchronising walk can): read them.
        const auto missed = reader_->Window().Read(runStart_, offset - runStart_);
        if (static_cast<std::int64_t>(missed.size()) != offset - runStart_)
            reader_->Window().FailChanged();
        out_.Write(missed);
        runStart_ = offset;
    }
    out_.Write(bytes.subspan(static_cast<std::size_t>(runStart_ - offset),
                             static_cast<std::size_t>(end - runStart_)));
    runStart_ = end;
}

void SinglePassCopy::CountGroup() {
    if (group_.frames > 0)
        counter_.CountFrames(group_.position, group_.bytes, group_.frames, group_.units);
    group_ = {};
}

} // namespace Corvane::Tessellon::Presentation
