// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameSelection.h"
#include "engine/SeamEncoder.h"
#include "engine/SeamPool.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class FileWindow;
class FrameIndex;
class JoinedOutput;
class XingFrameCounter;

// The join's side of closing the gaps between tracks: holds back the end of each track but the
// last, and before the next one writes the seam's new frames, or, where it cannot be closed, the
// held frames as they were, with a warning naming the seam.
class SeamCloser {
    Q_DECLARE_TR_FUNCTIONS(SeamCloser)

public:
    // Where enabled, starts encoding the seams between tracks ahead of the join, which selects
    // their frames as select does.
    SeamCloser(bool enabled, const std::vector<JoinTrack>& tracks, SeamPool::Select select,
               std::function<void(const QString&)> warning, std::function<bool()> stopRequested);

    // Where a track starts: the output position and the time of its frames, and, after a
    // closed seam, how long after that its first sample plays (FrameIndex units, less the
    // decoder's delay).
    struct Start {
        std::int64_t Position = 0;
        std::int64_t Units = 0;
        std::optional<std::int64_t> LeadIn;
        // The bitrate of the new frames before it, kbit/s; 0 where there are none, -1 where it
        // varies.
        int SeamBitRate = 0;
    };
    // Before the frames of tracks[track], after the first, from file (its own or its converted
    // copy); pieces lose the frames the seam replaced.
    Start Open(std::size_t track, const QString& name, FileWindow& file, const FrameIndex& index,
               const FrameSelection::Trim& trim, std::vector<FrameSelection::Piece>& pieces,
               JoinedOutput& out, XingFrameCounter& counter);
    // Before the frames of a track that another follows; pieces lose the frames held back.
    void HoldBack(const QString& name, FileWindow& file, const FrameIndex& index,
                  const FrameSelection::Trim& trim, std::vector<FrameSelection::Piece>& pieces);

private:
    void WriteHeld(JoinedOutput& out, XingFrameCounter& counter);
    SeamEncoder::Seam Encode(std::size_t seam, const SeamEncoder::Head& head);

    bool enabled_;
    std::function<void(const QString&)> warning_;
    std::function<bool()> stopRequested_;
    QString before_; // the track before the seam
    std::optional<SeamEncoder::Tail> tail_;
    QString why_; // why the track before holds nothing back
    std::optional<SeamPool> pool_;
};

} // namespace Corvane::Tessellon::Presentation
