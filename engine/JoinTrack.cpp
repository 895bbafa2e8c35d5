// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinTrack.h"

#include "model/TrackItem.h"
#include "platform/mp3/FrameEstimate.h"
#include "platform/mp3/Mp3FileReader.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Builds the tracks a join works on, from a quick estimate of a file or as a snapshot of list
// items, and later replaces estimated figures with exact ones. A track without Frames counts as
// read only in part: WalkFile reads its index but leaves the track untouched, and TakeWalk then
// stores the result. That split lets JoinPlan walk files on several cores and apply the results in
// list order.
TimeSpan JoinTrack::KeptTime() const {
    // A zero end means no trim, and an end past the track counts as its length: with Time 180 s,
    // start 30 s and end 200 s, 150 s are kept.
    const TimeSpan end = EffectiveEndTime.IsZero() ? Time : std::min(EffectiveEndTime, Time);
    return std::max(TimeSpan::Zero(), end - StartTime);
}

void JoinTrack::TakeWalk(std::shared_ptr<const FrameIndex> frames) {
    Frames = std::move(frames);
    // Compared before Time is overwritten, since an end equal to the old length is untrimmed and
    // must move with it. Estimated at 180 s and walked at 179 s, an end of 180 s becomes 179 s;
    // one of 60 s stays.
    if (EffectiveEndTime == Time)
        EffectiveEndTime = Frames->AudioTime();
    Time = Frames->AudioTime();
    Format = FormatOf(*Frames);
}

// A file changed since it was read is a changed input, whatever its walk finds.
std::shared_ptr<const FrameIndex> JoinTrack::WalkFile() const {
    std::shared_ptr<const FrameIndex> frames;
    try {
        const Mp3FileReader reader(FullName);
        reader.RequireAudio();
        frames = reader.SharedIndex();
    } catch (const std::runtime_error&) {
        // Throws first if the file changed; otherwise the read error goes on.
        FileStamp::RequireUnchanged(FullName, Stamp);
        throw;
    }
    if (frames->Stamp != Stamp)
        FileStamp::FailChanged(FullName);
    return frames;
}

FormatTarget JoinTrack::FormatOf(const FrameIndex& frames) {
    return {.BitRate = frames.BitRate(),
            .SampleRate = frames.FirstAudioHeader().SampleRate(),
            .VariableBitRate = frames.IsVariableBitRate(),
            .Layer = frames.FirstAudioHeader().Layer(),
            .Mono = frames.FirstAudioHeader().Channels() == ChannelMode::Mono,
            .Changing = frames.ChangesFormat()};
}

JoinTrack JoinTrack::Estimated(const QString& path) {
    const FrameEstimate estimate = FrameEstimate::Read(path);
    JoinTrack track;
    track.FullName = path;
    track.Time = estimate.AudioTime;
    // Equal to Time, so that TakeWalk later moves it to the exact length.
    track.EffectiveEndTime = estimate.AudioTime;
    track.Format = {.BitRate = estimate.BitRate,
                    .SampleRate = estimate.FirstAudioHeader.SampleRate(),
                    .VariableBitRate = estimate.VariableBitRate,
                    .Layer = estimate.FirstAudioHeader.Layer(),
                    .Mono = estimate.FirstAudioHeader.Channels() == ChannelMode::Mono};
    track.Stamp = estimate.Stamp;
    return track;
}

JoinTrack JoinTrack::Of(const TrackItem& track) {
    JoinTrack snapshot;
    snapshot.FullName = track.FullName();
    snapshot.Time = track.Time();
    snapshot.StartTime = track.StartTime();
    snapshot.EffectiveEndTime = track.EffectiveEndTime();
    snapshot.Frames = track.Frames();
    snapshot.Stamp = track.Stamp();
    // Without an index, Changing is false, which only means that no change is known yet.
    snapshot.Format = {.BitRate = track.BitRate(),
                       .SampleRate = track.SampleRate(),
                       .VariableBitRate = track.IsVariableBitRate(),
                       .Layer = track.Layer(),
                       .Mono = track.IsMono(),
                       .Changing = track.Frames() && track.Frames()->ChangesFormat()};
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
