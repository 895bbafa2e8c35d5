// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ClosedJoins.h"

#include "engine/FrameSelection.h"
#include "platform/mp3/FrameIndex.h"

namespace Corvane::Tessellon::Presentation {

namespace {

// As SeamEncoder closes a join: the track before holds back two frames, decoded after six more;
// the next one gives up two, decoded with three after them; at most four new frames replace them.
constexpr int FrameSamples = 1152;
constexpr int HeldFrames = 2;
constexpr int PreRollFrames = 6;
constexpr int ReplacedFrames = 2;
constexpr int DecodedAfter = ReplacedFrames + 2 + 1;
constexpr int MaxNewFrames = 4;

bool IsLayerThree(const FrameIndex& index) {
    const Mp3FrameHeader& header = index.FirstAudioHeader();
    return header.Layer() == 3 && header.SampleCount() == FrameSamples && !index.ChangesFormat();
}

bool TrimsEnd(const JoinTrack& track) {
    return !track.EffectiveEndTime.IsZero() && track.EffectiveEndTime < track.Time;
}

// The audio frames the join keeps of a track: all of them, or those that hold its trims.
std::int64_t KeptFrames(const JoinTrack& track) {
    const FrameIndex& index = *track.Frames;
    if (track.StartTime.IsZero() && !TrimsEnd(track))
        return index.AudioFrames();
    const std::int64_t rate = index.FirstAudioHeader().SampleRate();
    const std::int64_t frameTicks = FrameSamples * TimeSpan::TicksPerSecond;
    return (track.KeptTime().Ticks() * rate + frameTicks - 1) / frameTicks;
}

// Whether the join keeps the first track's frames in one run: its header frame, kept for the
// output, stands apart from the frames after a start cut, but for the pre-roll before the first
// frame kept reaching back to it.
bool KeptWhole(const JoinTrack& first) {
    const FrameIndex& index = *first.Frames;
    const bool headerKept = index.Xing && index.Xing->Frames() && index.Xing->HasLameTag();
    if (first.StartTime.IsZero() || !headerKept)
        return true;
    const std::int64_t rate = index.FirstAudioHeader().SampleRate();
    const std::int64_t start = first.StartTime.Ticks() * rate / TimeSpan::TicksPerSecond;
    return start + index.Xing->EncoderDelay().value_or(0) + FrameSelection::DecoderDelay <
           2 * FrameSamples;
}

// The frames a join between before and after takes out, or 0 where it stays open.
int FramesTakenOut(const JoinTrack& before, std::int64_t framesBefore, const JoinTrack& after) {
    const FrameIndex& a = *before.Frames;
    const FrameIndex& b = *after.Frames;
    const int padding = a.Xing ? a.Xing->Padding().value_or(-1) : -1;
    const auto delay = b.Xing ? b.Xing->EncoderDelay() : std::nullopt;
    if (TrimsEnd(before) || !after.StartTime.IsZero() || padding < 0 || !delay)
        return 0;
    // The decoded frames before the join must reach its last sample, which plays the decoder's
    // delay late.
    if (padding < FrameSelection::DecoderDelay || padding > 2 * FrameSamples)
        return 0;
    if (!IsLayerThree(a) || !IsLayerThree(b) ||
        a.FirstAudioHeader().SampleRate() != b.FirstAudioHeader().SampleRate() ||
        (a.FirstAudioHeader().Channels() == ChannelMode::Mono) !=
            (b.FirstAudioHeader().Channels() == ChannelMode::Mono))
        return 0;
    if (framesBefore < HeldFrames + PreRollFrames || KeptFrames(after) < DecodedAfter + 1)
        return 0;
    const int out = (padding + *delay + FrameSamples - 1) / FrameSamples;
    const int written = HeldFrames + ReplacedFrames - out;
    return written >= 1 && written <= MaxNewFrames ? out : 0;
}

} // namespace

std::vector<ClosedJoins::Join> ClosedJoins::Forecast(const std::vector<JoinTrack>& tracks,
                                                     const std::vector<bool>& converted,
                                                     bool keepHeaders) {
    std::vector<Join> joins;
    // The frames of a track that the join before it took.
    int taken = 0;
    for (std::size_t i = 0; i + 1 < tracks.size(); ++i) {
        const JoinTrack& before = tracks[i];
        const JoinTrack& after = tracks[i + 1];
        const bool copied = !converted[i] && !converted[i + 1];
        // A header frame kept at the start of the track after decodes as no audio, and the frames
        // of the join cannot be had.
        const bool headerAfter = keepHeaders && after.Frames && after.Frames->HasInfoFrame();
        const int out =
            copied && before.Frames && after.Frames && !headerAfter && (i > 0 || KeptWhole(before))
                ? FramesTakenOut(before, KeptFrames(before) - taken, after)
                : 0;
        taken = out > 0 ? ReplacedFrames : 0;
        if (out == 0)
            continue;
        const int rate = after.Frames->FirstAudioHeader().SampleRate();
        joins.push_back(
            {i, out, FrameIndex::UnitsToTime(out * FrameIndex::UnitsPerFrame(FrameSamples, rate))});
    }
    return joins;
}

TimeSpan ClosedJoins::TimeOf(const std::vector<Join>& joins) {
    TimeSpan total;
    for (const Join& join : joins)
        total = total + join.Time;
    return total;
}

} // namespace Corvane::Tessellon::Presentation
