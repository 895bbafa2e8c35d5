#include "engine/JoinTrack.h"

#include "model/TrackItem.h"

namespace Corvane::Tessellon::Presentation {

QString JoinTrack::SourcePath() {
    if (PendingConversion)
        PendingConversion();
    return TempFile ? TempFile->FileName() : FullName;
}

void JoinTrack::ReleaseTempFile() {
    PendingConversion = nullptr;
    TempFile.reset();
}

JoinTrack JoinTrack::Of(const TrackItem& track) {
    JoinTrack snapshot;
    snapshot.FullName = track.FullName();
    snapshot.Time = track.Time();
    snapshot.StartTime = track.StartTime();
    snapshot.EffectiveEndTime = track.EffectiveEndTime();
    snapshot.Frames = track.Frames();
    snapshot.Format = {.BitRate = track.BitRate(),
                       .SampleRate = track.SampleRate(),
                       .VariableBitRate = track.IsVariableBitRate(),
                       .Layer = track.Layer(),
                       .Mono = track.Frames()->FirstAudioHeader().Channels() == ChannelMode::Mono,
                       .Changing = track.Frames()->ChangesFormat()};
    return snapshot;
}

std::vector<JoinTrack> JoinTrack::Of(const QList<TrackItem*>& tracks) {
    std::vector<JoinTrack> snapshot;
    snapshot.reserve(tracks.size());
    for (const TrackItem* track : tracks)
        snapshot.push_back(Of(*track));
    return snapshot;
}

} // namespace Corvane::Tessellon::Presentation
