// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "engine/LoudnessMatch.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/tags/JoinedAudioTag.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

struct JoinTrack;

// How FrameJoiner joins: what goes before the frames and after them, and where the frames of a
// converted track come from. The join plan fills it in.
struct JoinOptions {
    // Keeps the Xing, Info and VBRI frames of every track but the first, which decoders play as a
    // frame of silence at each join; by default they are left out.
    bool KeepHeaders = false;
    // Re-encodes the few frames at each seam between tracks, so that neither the padding of the
    // one nor the delay of the next is heard (SeamEncoder); a seam that cannot be closed is
    // joined as without it, and Warning names it.
    bool CloseGaps = false;
    std::function<void(const QString& warning)> Warning;
    // Asked while a track is copied or converted, from any thread: true stops the join there
    // as a stop at a progress report would.
    std::function<bool()> StopRequested;
    // Written instead of the first track's header data: the output's own tag, so that writing
    // it after the join never moves the frames.
    std::optional<std::vector<std::uint8_t>> HeaderData;
    // Whether the join into a path may replace a file there. Without it, an existing file is
    // refused at the start, and one that appears during the join is kept and fails the join.
    bool ReplaceExisting = true;
    // The re-encoded copy that tracks[track] is joined from, once it is made (the call may wait
    // for the encoder, and throws its failure); null where the track is joined from its file.
    std::function<std::unique_ptr<TemporaryFile>(std::size_t track)> ConvertedCopy;
    // Called once a track read only in part is walked and has its exact figures; throws, naming
    // the file, where the walk overturns what was decided on the estimates.
    std::function<void(std::size_t track, JoinTrack&)> Walked;
    // Called as each track ends, with the count of its frames written.
    std::function<void(std::size_t track, std::int64_t frames)> TrackCopied;
    // Decodes the frames written on every core and measures their loudness for FinalHeaderData;
    // the output must then be a file that is not sequential.
    bool MeasureLoudness = false;
    // Brings every track to one loudness once every frame is written, before the loudness above
    // is measured; the output must then be a file that is not sequential.
    struct Matching {
        std::optional<double> Target; // LUFS; the whole's loudness when none
        std::function<void(const std::vector<TrackMatch>&)> Matched; // what it did, track by track
    };
    std::optional<Matching> MatchLoudness;
    // Called once every frame is written, before the output is complete, with where the tracks
    // went and, when measured, their loudness; its bytes replace HeaderData, which must be given,
    // and must be as long (a tag whose chapters point there).
    std::function<std::vector<std::uint8_t>(const JoinLayout&,
                                            const std::optional<JoinedAudioTag::Loudness>&)>
        FinalHeaderData;
};

} // namespace Corvane::Tessellon::Presentation
