// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinPlan.h"

#include "engine/ClosedJoins.h"
#include "engine/Conversion.h"
#include "engine/ConversionQueue.h"
#include "engine/CueSheet.h"
#include "engine/FrameJoiner.h"
#include "engine/TaggedJoin.h"
#include "platform/framework/Failure.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/TimeFormat.h"
#include "platform/framework/WorkerPool.h"
#include "platform/tags/CoverImage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// What the plan decides from the tracks' formats alone.
struct Decision {
    std::optional<FormatTarget> Target;
    std::vector<PlannedConversion> Conversions;
};

// The sample rate (and with it the MPEG version) of the most layer III audio, by duration, so
// that the fewest minutes are re-encoded; the higher of two as long.
int MostAudioRate(const std::vector<JoinTrack>& tracks) {
    std::map<int, std::int64_t> ticks;
    for (const JoinTrack& track : tracks)
        if (track.Format.Layer == 3 && !track.Format.Changing)
            ticks[track.Format.SampleRate] += track.KeptTime().Ticks() + 1;
    if (ticks.empty())
        for (const JoinTrack& track : tracks)
            ticks[track.Format.SampleRate] += track.KeptTime().Ticks() + 1;
    int best = 0;
    std::int64_t most = -1;
    for (const auto& [rate, length] : ticks)
        if (length >= most) {
            best = rate;
            most = length;
        }
    return best;
}

int TargetBitRate(const std::vector<JoinTrack>& tracks, const ConversionSettings& settings,
                  int sampleRate) {
    if (settings.BitRate != 0)
        return settings.BitRate;
    int highest = 0;
    for (const JoinTrack& track : tracks)
        highest = std::max(highest, track.Format.BitRate);
    return FormatTarget::NearestBitRate(std::min(FormatTarget::BitRateCap, highest), sampleRate);
}

QStringList ReasonsOf(const FormatTarget& format, const FormatTarget& target, bool sameBitRate) {
    QStringList reasons;
    if (format.Changing)
        reasons << JoinPlan::tr("its frames change format partway");
    if (format.Layer != 3)
        reasons << JoinPlan::tr("MPEG layer %1, not layer III").arg(format.Layer);
    if (format.SampleRate != target.SampleRate)
        //: %1 and %2 are sample rates, as "44.1 kHz".
        reasons << JoinPlan::tr("sample rate %1, not %2")
                       .arg(FormatTarget::RateText(format.SampleRate),
                            FormatTarget::RateText(target.SampleRate));
    if (format.Mono && !target.Mono)
        reasons << JoinPlan::tr("mono among stereo");
    if (sameBitRate && !format.VariableBitRate && format.BitRate != 0 &&
        format.BitRate != target.BitRate)
        reasons << JoinPlan::tr("bitrate %1 kbit/s, not %2 kbit/s")
                       .arg(format.BitRate)
                       .arg(target.BitRate);
    return reasons;
}

// A track is re-encoded only when its frames cannot stand in one stream with the others: another
// sample rate, MPEG version or layer, mono among stereo, or frames that change format partway;
// never for its bitrate alone, unless one constant bitrate is asked for.
Decision DecideFormats(const std::vector<JoinTrack>& tracks, const ConversionSettings& settings) {
    Decision decision;
    if (tracks.empty())
        return decision;
    FormatTarget target;
    target.SampleRate = MostAudioRate(tracks);
    target.Mono = std::all_of(tracks.begin(), tracks.end(),
                              [](const JoinTrack& track) { return track.Format.Mono; });
    target.BitRate = TargetBitRate(tracks, settings, target.SampleRate);
    const int firstLayer = tracks.front().Format.Layer;
    const bool oneLayer = std::all_of(tracks.begin(), tracks.end(), [&](const JoinTrack& track) {
        return track.Format.Layer == firstLayer;
    });
    // Tracks of one layer other than III stay as they are where nothing else differs; once
    // anything is re-encoded (by lame, to layer III), they cannot follow it.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        FormatTarget format = tracks[i].Format;
        if (oneLayer)
            format.Layer = 3;
        if (QStringList reasons = ReasonsOf(format, target, settings.SameBitRate);
            !reasons.isEmpty())
            decision.Conversions.push_back({i, reasons});
    }
    if (decision.Conversions.empty())
        return decision;
    if (oneLayer && firstLayer != 3) {
        decision.Conversions.clear();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            decision.Conversions.push_back(
                {i, ReasonsOf(tracks[i].Format, target, settings.SameBitRate)});
    }
    decision.Target = target;
    return decision;
}

// The stated reasons of a join that is refused for its conversions alone.
QString ConversionLines(const std::vector<JoinTrack>& tracks,
                        const std::vector<PlannedConversion>& conversions) {
    QStringList lines;
    for (const PlannedConversion& conversion : conversions)
        lines << QStringLiteral("  %1: %2")
                     .arg(QDir::toNativeSeparators(tracks[conversion.Track].FullName),
                          conversion.Reasons.join(QStringLiteral("; ")));
    return lines.join(QLatin1Char('\n'));
}

// Walks tracks read only in part, on every core, in list order; the first failure is thrown.
// The tracks walked.
std::vector<std::size_t> WalkEstimated(std::vector<JoinTrack>& tracks) {
    std::vector<std::size_t> estimated;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (!tracks[i].Frames)
            estimated.push_back(i);
    auto walks = WorkerPool::RunInOrder<std::shared_ptr<const FrameIndex>>(
        estimated.size(), [&](std::size_t i) { return tracks[estimated[i]].WalkFile(); });
    for (std::size_t i = 0; i < estimated.size(); ++i)
        tracks[estimated[i]].TakeWalk(std::move(walks[i]));
    return estimated;
}

} // namespace

QString JoinRefusal::Text() const {
    return Path.isEmpty() ? Reason : QString::fromStdString(Failure(Path, Reason).what());
}

JoinPlan::JoinPlan(JoinRequest request) : request_(std::move(request)) {
    Decide();
}

void JoinPlan::Decide() {
    refusals_.clear();
    Decision decision = DecideFormats(request_.Tracks, request_.Conversion);
    target_ = decision.Target;
    conversions_ = std::move(decision.Conversions);
    if (request_.Tracks.empty()) {
        Refuse(request_.Output, tr("there are no tracks to join"));
        return;
    }
    RefuseTrims();
    RefuseConversions();
    RefuseTag();
    RefuseOutput();
}

void JoinPlan::Refuse(const QString& path, const QString& reason) {
    refusals_.push_back({path, reason});
}

// A trim that keeps no time of the track is a mistake to report, not an empty track to join.
void JoinPlan::RefuseTrims() {
    for (const JoinTrack& track : request_.Tracks) {
        const TimeSpan start = track.StartTime;
        const TimeSpan end = track.EffectiveEndTime;
        const bool trimsEnd = !end.IsZero() && end < track.Time;
        if (trimsEnd && start > end)
            //: %1 and %2 are times, as "0:01:30.000".
            Refuse(track.FullName,
                   tr("its start %1 lies after its end %2")
                       .arg(TimeFormat::FormatTime(start), TimeFormat::FormatTime(end)));
        else if (start >= (trimsEnd ? end : track.Time))
            Refuse(track.FullName, tr("start %1, end %2 leaves nothing of it")
                                       .arg(TimeFormat::FormatTime(start),
                                            TimeFormat::FormatTime(trimsEnd ? end : track.Time)));
    }
}

void JoinPlan::RefuseConversions() {
    if (!target_)
        return;
    const ConversionSettings& settings = request_.Conversion;
    if (settings.Refuse)
        //: %1 is the format, as "160 kbit/s, 48 kHz"; %2 lists the tracks, one a line, each with
        //: why it is re-encoded.
        Refuse(QString(),
               tr("the tracks cannot be joined without re-encoding %n track(s) to %1:\n%2", nullptr,
                  int(conversions_.size()))
                   .arg(target_->Text(), ConversionLines(request_.Tracks, conversions_)));
    if (!FormatTarget::IsBitRate(target_->BitRate, target_->SampleRate))
        //: %2 is a sample rate, as "44.1 kHz".
        Refuse(request_.Tracks[conversions_.front().Track].FullName,
               tr("%1 kbit/s is no bitrate of MP3 audio at %2; it cannot be re-encoded to it")
                   .arg(target_->BitRate)
                   .arg(FormatTarget::RateText(target_->SampleRate)));
}

void JoinPlan::RefuseTag() {
    const TagRequest& tag = request_.Tag;
    const auto count = static_cast<int>(request_.Tracks.size());
    if (tag.CueSheet && count > CueSheet::MaxTracks)
        Refuse(
            request_.Output.isEmpty() ? request_.Tracks.front().FullName
                                      : CueSheet::PathFor(request_.Output),
            tr("a cue sheet holds at most %1 tracks, not %2").arg(CueSheet::MaxTracks).arg(count));
    if (tag.CueSheet && !CueSheet::CanName(QFileInfo(request_.Output).fileName()))
        Refuse(request_.Output,
               tr("a cue sheet cannot name a file whose name holds a line break; choose another "
                  "name or leave out the cue sheet"));
    if (tag.Write && tag.Tag.Cover == CoverSource::File) {
        try {
            CoverImage::Check(tag.Tag.CoverFile);
        } catch (const Failure& failure) {
            Refuse(failure.Path(), failure.Reason());
        }
    }
    if (tag.Write && tag.Chapters && count > MaxChapters)
        Refuse(
            request_.Output.isEmpty() ? request_.Tracks.front().FullName : request_.Output,
            tr("a table of chapters holds at most %1 tracks, not %2").arg(MaxChapters).arg(count));
}

void JoinPlan::RefuseOutput() {
    const QString& output = request_.Output;
    if (output.isEmpty())
        return;
    const QFileInfo existing(output);
    if (existing.isDir()) {
        Refuse(output, tr("it is a folder; give the name of a file to write"));
        return;
    }
    if (existing.exists() && !existing.isFile())
        Refuse(output, tr("not a regular file (a device, a pipe or a socket); choose another "
                          "output file"));
    const auto& tracks = request_.Tracks;
    const auto track = [&tracks](std::size_t i) -> const QString& { return tracks[i].FullName; };
    QStringList written{output};
    if (request_.Tag.CueSheet)
        written << CueSheet::PathFor(output);
    for (const QString& path : written)
        if (const QString input = FrameJoiner::SameFileAmong(tracks.size(), track, path);
            !input.isEmpty())
            Refuse(path, FrameJoiner::OutputIsInputText(input));
}

const PlannedConversion* JoinPlan::ConversionOf(std::size_t track) const {
    const auto found = std::find_if(conversions_.begin(), conversions_.end(),
                                    [&](const PlannedConversion& c) { return c.Track == track; });
    return found == conversions_.end() ? nullptr : &*found;
}

void JoinPlan::RequireRunnable() const {
    if (!refusals_.empty())
        throw std::runtime_error(refusals_.front().Text().toStdString());
}

TimeSpan JoinPlan::OutputTime() const {
    TimeSpan total;
    for (const JoinTrack& track : request_.Tracks)
        total = total + track.KeptTime();
    return total - ClosedGapsTime();
}

TimeSpan JoinPlan::ClosedGapsTime() const {
    if (!request_.CloseGaps)
        return {};
    std::vector<bool> converted(request_.Tracks.size(), false);
    for (const PlannedConversion& conversion : conversions_)
        converted[conversion.Track] = true;
    return ClosedJoins::TimeOf(
        ClosedJoins::Forecast(request_.Tracks, converted, target_, request_.KeepHeaders));
}

void JoinPlan::MakeExact() {
    for (const std::size_t i : WalkEstimated(request_.Tracks))
        if (request_.Walked)
            request_.Walked(i, request_.Tracks[i]);
    Decide();
}

// The options of FrameJoiner, the tag's and the conversions', for as long as the join runs.
struct JoinPlan::Running {
    JoinOptions Options;
    std::optional<ConversionQueue> Queue; // kills the encoders still running as it ends
    std::vector<std::size_t> JobOf;       // the queue's job of each track, or none
    std::vector<std::size_t> Late;        // tracks found to need a conversion as they are walked
    // Every track's format as the plan took it, where some are read only in part: the join
    // walks those in place, and each walk is checked against what was estimated.
    std::vector<FormatTarget> Estimated;
    int Converted = 0;
};

// A track walked only as the join comes to it must leave the plan as it was, but for being
// re-encoded itself: the tracks before it are in the output already, with their exact figures.
// Its trims are checked on its exact length.
void JoinPlan::CheckWalked(std::size_t track, JoinTrack& walked, const FormatTarget& estimated,
                           Running& running) {
    if (request_.Walked)
        request_.Walked(track, walked);
    JoinRequest alone;
    alone.Tracks = {walked};
    const JoinPlan checked(std::move(alone));
    for (const JoinRefusal& refusal : checked.Refusals())
        Fail(refusal.Path, refusal.Reason);
    // Where the walk confirms the estimate, no choice changes.
    if (walked.Format == estimated)
        return;
    // The join walks the request's own tracks: walked is among them, with its exact figures.
    const Decision decision = DecideFormats(request_.Tracks, request_.Conversion);
    std::vector<std::size_t> planned, decided;
    for (const PlannedConversion& conversion : conversions_)
        planned.push_back(conversion.Track);
    for (const PlannedConversion& conversion : decision.Conversions)
        decided.push_back(conversion.Track);
    if (decided == planned && decision.Target == target_)
        return;
    // A track whose later frames change format (or differ from its first ones) can still be
    // re-encoded as the join comes to it, where nothing else changes: into the format the
    // other re-encoded tracks get, or that the stream so far has.
    std::vector<std::size_t> withIt = planned;
    withIt.insert(std::upper_bound(withIt.begin(), withIt.end(), track), track);
    const auto fits = [&](const FormatTarget& target) {
        return target_ ? target.SampleRate == target_->SampleRate && target.Mono == target_->Mono
                       : true;
    };
    const auto reasons = std::find_if(decision.Conversions.begin(), decision.Conversions.end(),
                                      [&](const PlannedConversion& c) { return c.Track == track; });
    if (decided == withIt && decision.Target && fits(*decision.Target) &&
        std::find(planned.begin(), planned.end(), track) == planned.end()) {
        if (!target_)
            target_ = decision.Target;
        conversions_.insert(
            std::upper_bound(conversions_.begin(), conversions_.end(), track,
                             [](std::size_t t, const PlannedConversion& c) { return t < c.Track; }),
            *reasons);
        running.Late.push_back(track);
        return;
    }
    Fail(walked.FullName,
         tr("its frames are not all in the format of its first ones (%1 at first, %2 in all); "
            "re-encode it to one format first")
             .arg(estimated.Text(), walked.Format.Text()));
}

// The copy of a track found to need a conversion only once the join walked it: made now.
std::unique_ptr<TemporaryFile> JoinPlan::ConvertLate(const JoinTrack& track,
                                                     const Events& events) const {
    FileStamp::RequireUnchanged(track.FullName, track.Stamp);
    auto copy = Conversion::ToTemporary(track.FullName, *target_, events.StopRequested);
    FileStamp::RequireUnchanged(track.FullName, track.Stamp);
    return copy;
}

void JoinPlan::Prepare(Running& running, const Events& events) {
    RequireRunnable();
    // The conversions decide on every track's format: tracks read only in part are walked first.
    if (target_ && std::any_of(request_.Tracks.begin(), request_.Tracks.end(),
                               [](const JoinTrack& track) { return !track.Frames; })) {
        MakeExact();
        RequireRunnable();
    }
    JoinOptions& options = running.Options;
    options.KeepHeaders = request_.KeepHeaders;
    options.CloseGaps = request_.CloseGaps;
    options.Warning = events.SeamOpen;
    options.ReplaceExisting = request_.ReplaceExisting;
    options.StopRequested = events.StopRequested;
    options.TrackCopied = events.TrackCopied;
    if (request_.Loudness.Match)
        options.MatchLoudness = JoinOptions::Matching{request_.Loudness.Target, events.Matched};
    const TagRequest& tag = request_.Tag;
    if (tag.Write) {
        QStringList leftOut;
        TagTheJoin(options, request_.Tracks.front().FullName, tag.Tag, tag.ReplayGain,
                   tag.Chapters ? tag.Marks : std::vector<TrackMark>(), &leftOut);
        if (!leftOut.isEmpty() && events.TagLeftOut)
            events.TagLeftOut(leftOut);
    } else {
        options.HeaderData = std::vector<std::uint8_t>();
    }
    if (std::any_of(request_.Tracks.begin(), request_.Tracks.end(),
                    [](const JoinTrack& track) { return !track.Frames; })) {
        running.Estimated.reserve(request_.Tracks.size());
        for (const JoinTrack& track : request_.Tracks)
            running.Estimated.push_back(track.Format);
    }
    options.Walked = [this, &running](std::size_t track, JoinTrack& walked) {
        CheckWalked(track, walked, running.Estimated[track], running);
    };
    std::vector<ConversionQueue::Source> sources;
    // Most joins convert nothing: no table of jobs for each of their tracks then.
    if (!conversions_.empty())
        running.JobOf.assign(request_.Tracks.size(), SIZE_MAX);
    for (const PlannedConversion& conversion : conversions_) {
        const JoinTrack& track = request_.Tracks[conversion.Track];
        running.JobOf[conversion.Track] = sources.size();
        sources.push_back({track.FullName, track.Stamp});
    }
    if (target_)
        running.Queue.emplace(sources, *target_, events.StopRequested);
    options.ConvertedCopy = [this, &running,
                             &events](std::size_t track) -> std::unique_ptr<TemporaryFile> {
        const bool late =
            std::find(running.Late.begin(), running.Late.end(), track) != running.Late.end();
        if (!late && (running.JobOf.empty() || running.JobOf[track] == SIZE_MAX))
            return nullptr;
        if (events.Converting)
            events.Converting(request_.Tracks[track].FullName, ++running.Converted,
                              static_cast<int>(conversions_.size()));
        if (late)
            return ConvertLate(request_.Tracks[track], events);
        return running.Queue->Await(running.JobOf[track]);
    };
}

std::optional<JoinLayout> JoinPlan::Run(const ProgressCallback& progress, const Events& events) {
    Running running;
    Prepare(running, events);
    auto layout = FrameJoiner::Join(request_.Tracks, request_.Output, progress, running.Options);
    running.Queue.reset();
    const TagRequest& tag = request_.Tag;
    if (layout && tag.CueSheet)
        CueSheet::Write(request_.Output, tag.Tag, tag.Marks, *layout, request_.ReplaceExisting);
    return layout;
}

bool JoinPlan::Run(QIODevice& output, const ProgressCallback& progress, const Events& events) {
    Running running;
    Prepare(running, events);
    return FrameJoiner::Join(request_.Tracks, output, progress, running.Options);
}

} // namespace Corvane::Tessellon::Presentation
