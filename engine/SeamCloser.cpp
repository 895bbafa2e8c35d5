// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeamCloser.h"

#include "engine/JoinedOutput.h"
#include "engine/XingFrameCounter.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Replaces the frames on both sides of a seam between two tracks with newly encoded ones.
// HoldBack, at the end of one track, keeps its last frames in tail_ instead of letting them be
// copied; Open, at the start of the next, writes either the encoded seam or those held frames.
// before_, why_ and tail_ carry the state from one call to the other, so each HoldBack has to be
// followed by the Open of the next track.
SeamCloser::SeamCloser(bool enabled, const std::vector<JoinTrack>& tracks, SeamPool::Select select,
                       std::function<void(const QString&)> warning,
                       std::function<bool()> stopRequested)
    : enabled_(enabled), warning_(std::move(warning)), stopRequested_(std::move(stopRequested)) {
    if (enabled_ && tracks.size() > 1)
        pool_.emplace(tracks, std::move(select), stopRequested_);
}

void SeamCloser::HoldBack(const QString& name, FileWindow& file, const FrameIndex& index,
                          const FrameSelection::Trim& trim,
                          std::vector<FrameSelection::Piece>& pieces) {
    if (!enabled_)
        return;
    before_ = name;
    why_.clear();
    tail_ = SeamEncoder::HoldBack(file, index, trim, pieces, why_);
}

SeamCloser::Start SeamCloser::Open(std::size_t track, const QString& name, FileWindow& file,
                                   const FrameIndex& index, const FrameSelection::Trim& trim,
                                   std::vector<FrameSelection::Piece>& pieces, JoinedOutput& out,
                                   XingFrameCounter& counter) {
    Start start{out.Position(), counter.Units(), std::nullopt, 0};
    if (!enabled_)
        return start;
    // A reason already given by HoldBack rules out the encoding, and the warning repeats it.
    QString why = why_;
    if (tail_ && why.isEmpty()) {
        try {
            // Seams are numbered by the track before them: seam 0 lies between tracks 0 and 1.
            const SeamEncoder::Seam seam =
                Encode(track - 1, SeamEncoder::TakeHead(*tail_, file, index, trim, pieces));
            // The seam already holds these frames' audio, so copying them as well would play it
            // twice.
            pieces.front().First += seam.Replaced;
            // Counted before the write, while Position is still where the seam's first byte goes.
            counter.CountFrameBytes(out.Position(), seam.Bytes, seam.Frames, tail_->UnitsPerFrame);
            out.Write(seam.Bytes);
            start.LeadIn = FrameIndex::UnitsPerFrame(seam.LeadIn, tail_->SampleRate);
            start.SeamBitRate = seam.BitRate;
            tail_.reset();
            return start;
        } catch (const std::runtime_error& error) {
            why = QString::fromStdString(error.what());
        }
    }
    // The held frames were taken out of the previous track's pieces, so they must go out here or
    // that track loses its end.
    if (tail_)
        WriteHeld(out, counter);
    // Taken again because WriteHeld moved the position and the count: this track starts after the
    // held frames.
    start = {out.Position(), counter.Units(), std::nullopt, 0};
    if (warning_)
        //: %1 and %2 are the tracks on either side of the seam, %3 says why.
        warning_(tr("the gap between %1 and %2 stays: %3").arg(before_, name, why));
    return start;
}

// The pool's where it gathered the same seam, else encoded now.
SeamEncoder::Seam SeamCloser::Encode(std::size_t seam, const SeamEncoder::Head& head) {
    if (auto encoded = pool_->Take(seam, *tail_, head))
        return std::move(*encoded);
    return SeamEncoder::Encode(*tail_, head, stopRequested_);
}

void SeamCloser::WriteHeld(JoinedOutput& out, XingFrameCounter& counter) {
    // Counted as the frames a join without the option copies, so that the seek table is the same.
    counter.CountFrameBytes(out.Position(), tail_->Held, tail_->HeldFrames, tail_->UnitsPerFrame);
    out.Write(tail_->Held);
    tail_.reset();
}

} // namespace Corvane::Tessellon::Presentation
