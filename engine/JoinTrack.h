// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameIndex.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class TrackItem;

// What a join needs of one track, plain values taken on the track's thread before the join
// starts, so that the join runs on any thread whatever happens to the track meanwhile.
struct JoinTrack {
    QString FullName;
    TimeSpan Time; // the exact duration
    TimeSpan StartTime;
    TimeSpan EffectiveEndTime;
    // The walk made when the track was loaded, with the file's size and modification time then.
    // Null where only the first frames were read, and Time and Format are estimates: the join
    // then walks the file as it copies it, or just before, and takes the walk's figures
    // (TakeWalk).
    std::shared_ptr<const FrameIndex> Frames;
    FormatTarget Format;
    // The file as it was when the track was read: the join fails on a file changed since.
    FileStamp Stamp;

    // How long the track lasts in the join: from its start to its end, or to its last frame.
    TimeSpan KeptTime() const;

    // Frames, Time and Format from a walk of the file.
    void TakeWalk(std::shared_ptr<const FrameIndex> frames);
    // A walk of the file, on any thread; fails naming it, also when it changed since it was read.
    std::shared_ptr<const FrameIndex> WalkFile() const;

    static FormatTarget FormatOf(const FrameIndex& frames);
    // From the first frames of the file at path, as FrameEstimate reads them; fails naming path.
    // The track runs to its end.
    static JoinTrack Estimated(const QString& path);
    static JoinTrack Of(const TrackItem& track);
    static std::vector<JoinTrack> Of(const QList<TrackItem*>& tracks);
};

} // namespace Corvane::Tessellon::Presentation
