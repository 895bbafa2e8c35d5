#pragma once

#include "engine/FormatTarget.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameIndex.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class TrackItem;

// What a join needs of one track, taken on the track's thread before the join starts, so that
// the join runs on any thread whatever happens to the track meanwhile; and the join's own
// conversion state for it.
struct JoinTrack {
    QString FullName;
    TimeSpan Time; // the exact duration
    TimeSpan StartTime;
    TimeSpan EffectiveEndTime;
    // The walk made when the track was loaded, with the file's size and modification time then.
    std::shared_ptr<const FrameIndex> Frames;
    FormatTarget Format;

    // Attached by the format harmonisation; run whenever SourcePath is read.
    std::function<void()> PendingConversion;
    // The converted copy, or null.
    std::unique_ptr<TemporaryFile> TempFile;

    // The converted copy if there is one, else FullName; runs PendingConversion first.
    QString SourcePath();
    // Ends the conversion state; removes the converted copy.
    void ReleaseTempFile();

    static JoinTrack Of(const TrackItem& track);
    static std::vector<JoinTrack> Of(const QList<TrackItem*>& tracks);
};

} // namespace Corvane::Tessellon::Presentation
