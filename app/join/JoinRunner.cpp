// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinRunner.h"

#include "app/join/StandardOutput.h"
#include "engine/CueSheet.h"
#include "engine/FrameJoiner.h"
#include "engine/LoudnessPreview.h"
#include "platform/framework/Failure.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/InputPath.h"
#include "platform/framework/ReachablePath.h"
#include "platform/framework/TimeFormat.h"
#include "platform/framework/WorkerPool.h"
#include "platform/tags/OutputTagReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// A trim time on the track: from its start, or back from its end. The length as it is printed
// counts back to the start.
TimeSpan OnTrack(TimeSpan time, bool fromEnd, const JoinTrack& track) {
    if (!fromEnd)
        return time;
    return time == TimeFormat::RoundTime(track.Time)
               ? TimeSpan::Zero()
               : std::max(TimeSpan::Zero(), track.Time - time);
}

void CheckInRange(const JoinTrack& track, const QString& path, const QString& option,
                  const QString& text, TimeSpan time, bool fromEnd) {
    // Up to the length as it is printed, which may be rounded up.
    if (time <= std::max(track.Time, TimeFormat::RoundTime(track.Time)))
        return;
    if (fromEnd)
        //: %1 is the option, --start or --end, %2 the time given, as -5:00, %3 the track's length.
        Fail(path, JoinRunner::tr("%1 %2 lies before the track's start: it counts back from the "
                                  "end, and the track lasts %3")
                       .arg(option, text, TimeFormat::FormatTime(track.Time)));
    //: %1 is the option, --start or --end, %2 the time given, %3 the track's length.
    Fail(path, JoinRunner::tr("%1 %2 lies outside the track, which runs from 0 to %3")
                   .arg(option, text, TimeFormat::FormatTime(track.Time)));
}

// The trims given, on the track's length as it is known: estimated as it is loaded, exact once
// walked. An end at the printed length is the track's end.
void SetTrim(JoinTrack& track, const JoinInput& input) {
    const JoinTrim& trim = input.Trim();
    if (trim.Start)
        track.StartTime = OnTrack(*trim.Start, trim.StartFromEnd, track);
    if (trim.End) {
        const TimeSpan end = OnTrack(*trim.End, trim.EndFromEnd, track);
        track.EffectiveEndTime =
            end.IsZero() || end == TimeFormat::RoundTime(track.Time) ? track.Time : end;
    }
}

// start and end as they compare: the times from the start, or the same from the end negated.
void CheckOrder(const JoinInput& input, TimeSpan start, TimeSpan end, const QString& startText,
                const QString& endText) {
    if (start > end)
        Fail(input.Path, JoinRunner::tr("--start %1 lies after --end %2").arg(startText, endText));
    if (start == end)
        throw std::runtime_error(JoinRunner::tr("--start %1 --end %2 leaves nothing of %3")
                                     .arg(startText, endText, input.Path)
                                     .toStdString());
}

// What the times given say by themselves, before any file is read: times from the start and
// from the end compare only on the track.
void CheckTrimForm(const JoinInput& input) {
    const JoinTrim& trim = input.Trim();
    if (!trim.Start || !trim.End || trim.StartFromEnd != trim.EndFromEnd)
        return;
    const bool back = trim.StartFromEnd;
    CheckOrder(input, back ? -*trim.Start : *trim.Start, back ? -*trim.End : *trim.End,
               trim.StartText, trim.EndText);
}

// A time from the end in a message, with where it lands.
QString Landed(const QString& text, bool fromEnd, TimeSpan time) {
    return fromEnd ? QStringLiteral("%1 (%2)").arg(text, TimeFormat::FormatTime(time)) : text;
}

// On the walk's exact length.
void CheckTrim(JoinTrack& track, const JoinInput& input) {
    const JoinTrim& trim = input.Trim();
    if (trim.Start)
        CheckInRange(track, input.Path, "--start", trim.StartText, *trim.Start, trim.StartFromEnd);
    if (trim.End)
        CheckInRange(track, input.Path, "--end", trim.EndText, *trim.End, trim.EndFromEnd);
    // Its end would land on the track's start, where a zero end stands for no end.
    if (trim.End && trim.EndFromEnd && OnTrack(*trim.End, true, track).IsZero())
        throw std::runtime_error(JoinRunner::tr("--end %1 leaves nothing of %2")
                                     .arg(trim.EndText, input.Path)
                                     .toStdString());
    SetTrim(track, input);
    if (trim.Start && trim.End && trim.StartFromEnd != trim.EndFromEnd)
        CheckOrder(input, track.StartTime, track.EffectiveEndTime,
                   Landed(trim.StartText, trim.StartFromEnd, track.StartTime),
                   Landed(trim.EndText, trim.EndFromEnd, track.EffectiveEndTime));
    if (trim.Start && !trim.End && track.StartTime >= track.Time)
        throw std::runtime_error(JoinRunner::tr("--start %1 leaves nothing of %2")
                                     .arg(trim.StartText, input.Path)
                                     .toStdString());
}

// The input's first frames, with the failures a track of the window would give.
JoinTrack Estimate(const QString& path) {
    // The system's own reason: a name too long, a folder that may not be read, ...
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        Fail(path, errno == ENOENT ? JoinRunner::tr("the file does not exist")
                                   : QString::fromLocal8Bit(std::strerror(errno)));
    const QFileInfo entry(path);
    if (!entry.isFile())
        Fail(path, JoinRunner::tr("not a file"));
    return JoinTrack::Estimated(ReachablePath(path));
}

// The first input's tag, as the window's automatic tag takes it, with the fields given replaced.
OutputTag TagFor(const OutputTag& first, const TagOverrides& given) {
    return {.Title = given.Title.value_or(first.Title),
            .Performers = given.Artists.value_or(first.Performers),
            .Album = given.Album.value_or(first.Album),
            .Year = given.Year.value_or(first.Year),
            .Track = given.Track.value_or(first.Track),
            .Genres = given.Genres.value_or(first.Genres),
            .Comment = given.Comment.value_or(first.Comment),
            .AlbumArtist = first.AlbumArtist,
            .Disc = first.Disc};
}

// The engine's words for a changed input ask the window's user to add it again; here the join
// is only run again.
QString MessageOf(const std::exception& failure) {
    if (const auto* changed = dynamic_cast<const FileStamp::Changed*>(&failure))
        return QCoreApplication::translate("JoinRunner", "%1: changed while it was being joined")
            .arg(QDir::toNativeSeparators(changed->Path()));
    return QString::fromStdString(failure.what());
}

} // namespace

JoinRunner::JoinRunner(const JoinArguments& arguments, const std::atomic<bool>& stopRequested,
                       QIODevice& err, bool errIsTerminal, std::atomic<bool>* stopEndsAtOnce)
    : arguments_(arguments), stopRequested_(stopRequested), err_(err),
      errIsTerminal_(errIsTerminal), stopEndsAtOnce_(stopEndsAtOnce) {
    if (arguments.ToStandardOutput())
        standardOutput_ = std::make_unique<StandardOutput>();
}

JoinRunner::~JoinRunner() = default;

ExitStatus JoinRunner::Run() {
    try {
        ExpandFolders();
        for (const JoinInput& input : inputs_)
            CheckTrimForm(input);
        CheckOutput();
        auto inputs = LoadInputs();
        if (stopRequested_)
            return Stopped();
        return Join(std::move(inputs));
    } catch (const std::exception& failure) {
        if (progress_)
            progress_->Close();
        if (standardOutput_)
            standardOutput_->TakeBack();
        // As a GNU tool that meets a closed pipe: quietly, once the encoders are ended.
        if (arguments_.ToStandardOutput() && StandardOutput::ReaderGone())
            return ExitPipeClosed;
        // The engine writes beside the output and leaves an old one as it was.
        Say(MessageOf(failure));
        return ExitFailure;
    }
}

// Folders and playlists become their MP3 files; what they pass over is a warning, and one that
// gives none an error.
void JoinRunner::ExpandFolders() {
    const QList<JoinInput>& given = arguments_.Inputs();
    // While every input is a file, the list given is the one used: shared, not copied.
    inputs_ = given;
    bool expanding = false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const JoinInput& input = given[i];
        const InputPath expanded = InputPath::Expand(input.Path, arguments_.Recursive());
        if (expanded.Is == InputPath::Kind::File) {
            if (expanding)
                inputs_.append(input);
            continue;
        }
        if (!std::exchange(expanding, true))
            inputs_ = given.first(i);
        const bool folder = expanded.Is == InputPath::Kind::Folder;
        if (input.Trims)
            Fail(input.Path, folder ? tr("--start and --end apply to one file, not to a folder")
                                    : tr("--start and --end apply to one file, not to a playlist"));
        for (const Failure& leftOut : expanded.LeftOut)
            //: %1 is the folder or playlist given, %2 what is left out and why.
            Say(tr("%1: leaves out %2").arg(input.Path, QString::fromStdString(leftOut.what())));
        if (expanded.Files.isEmpty() && !folder)
            Fail(input.Path, tr("the playlist names no MP3 file that can be joined"));
        if (expanded.Files.isEmpty() && !expanded.LeftOut.isEmpty())
            Fail(input.Path, tr("the folder holds no .mp3 file that can be joined"));
        if (expanded.Files.isEmpty())
            Fail(input.Path, arguments_.Recursive()
                                 ? tr("the folder holds no .mp3 file")
                                 : tr("the folder holds no .mp3 file (-r for subfolders)"));
        for (const QString& file : expanded.Files) {
            JoinInput found;
            found.Path = file;
            inputs_.append(found);
        }
    }
}

// Up front, before any track is loaded, so that -f never deletes an input; the engine checks
// the inputs again as it starts.
void JoinRunner::CheckOutput() const {
    if (arguments_.ToStandardOutput()) {
        CheckStandardOutput();
        return;
    }
    if (arguments_.DryRun())
        return; // the plan names what is wrong with the output
    if (arguments_.CueSheet())
        CheckReplaceable(CueSheet::PathFor(arguments_.Output()));
    const QString& output = arguments_.Output();
    QStringList written{output};
    if (arguments_.CueSheet())
        written << CueSheet::PathFor(output);
    if (written.size() > 1 &&
        QFileInfo(written[0]).absoluteFilePath() == QFileInfo(written[1]).absoluteFilePath())
        Fail(output, tr("the cue sheet would replace the output; give -o a name ending in .mp3"));
    // The join plan refuses an output that is an input; it is checked here already so that
    // nothing is read for a join that cannot run.
    for (const QString& path : written)
        FrameJoiner::RefuseOutputAmongInputs(
            static_cast<std::size_t>(inputs_.size()),
            [this](std::size_t i) -> const QString& {
                return inputs_[static_cast<qsizetype>(i)].Path;
            },
            path);
    CheckReplaceable(output);
}

// As gzip does: an MP3 file is no text for a terminal. A shell's > onto an input has cut it
// short already; >> would grow it while it is read.
void JoinRunner::CheckStandardOutput() const {
    if (StandardOutput::IsTerminal())
        throw std::runtime_error(tr("standard output is a terminal; redirect it to a file or a "
                                    "pipe, or give -o FILE")
                                     .toStdString());
    for (const JoinInput& input : inputs_)
        if (StandardOutput::IsFile(input.Path))
            Fail(input.Path, tr("standard output is this input; write the join elsewhere"));
}

void JoinRunner::CheckReplaceable(const QString& path) const {
    const QFileInfo existing(path);
    if (existing.isDir())
        Fail(path, tr("it is a folder; give the name of a file to write"));
    if (!arguments_.Force() && (existing.exists() || existing.isSymLink()))
        Fail(path, tr("already exists; give -f to replace it"));
}

// The first frames of every input, and the tags the output takes, on every core, in the order
// given; the first input that fails is the one reported. The join walks each file whole just
// before it copies it, so that its bytes come from the disk once; a trimmed input is walked now,
// so that its trims are checked on its exact length before anything is planned.
JoinRunner::Inputs JoinRunner::LoadInputs() const {
    const auto& inputs = inputs_;
    if (stopEndsAtOnce_)
        *stopEndsAtOnce_ = true;
    const auto loaded = qScopeGuard([this] {
        if (stopEndsAtOnce_)
            *stopEndsAtOnce_ = false;
    });
    if (stopRequested_)
        return {};
    // Chapters and the cue sheet name every track; the output's tag is the first one's.
    const bool everyTag =
        arguments_.CueSheet() || (arguments_.Chapters() && !arguments_.Tag().NoTag);
    // Each track goes straight into its place: tens of thousands of them are megabytes.
    const auto count = static_cast<std::size_t>(inputs.size());
    Inputs result;
    result.Tracks.resize(count);
    if (everyTag)
        result.Marks.resize(count);
    WorkerPool::RunEach(count, [&](std::size_t i) {
        const JoinInput& input = inputs[static_cast<qsizetype>(i)];
        JoinTrack& track = result.Tracks[i];
        track = Estimate(input.Path);
        // Trims are checked on the exact length, before the plan rests on them.
        if (input.Trims) {
            track.TakeWalk(track.WalkFile());
            CheckTrim(track, input);
        }
        SetTrim(track, input);
        if (i != 0 && !everyTag)
            return;
        OutputTag tag = OutputTagReader::Read(track.FullName);
        if (everyTag)
            result.Marks[i] = TrackMark::Of(track.FullName, tag);
        if (i == 0)
            result.FirstTag = std::move(tag);
    });
    return result;
}

JoinPlan JoinRunner::Plan(Inputs inputs) const {
    JoinRequest request;
    request.Tracks = std::move(inputs.Tracks);
    if (!arguments_.ToStandardOutput())
        request.Output = arguments_.Output();
    request.ReplaceExisting = arguments_.Force();
    request.KeepHeaders = arguments_.KeepHeaders();
    request.CloseGaps = arguments_.CloseGaps();
    request.Conversion = {.BitRate = arguments_.BitRate(),
                          .SameBitRate = arguments_.SameBitRate(),
                          .Refuse = arguments_.NoConvert()};
    TagRequest& tag = request.Tag;
    // The tag goes before the frames, in place of the first input's header data; without a tag
    // nothing does, since that header data is the first input's own tag.
    tag.Write = !arguments_.Tag().NoTag;
    tag.Tag = TagFor(inputs.FirstTag, arguments_.Tag());
    tag.Chapters = arguments_.Chapters();
    tag.CueSheet = arguments_.CueSheet();
    tag.ReplayGain = arguments_.ReplayGain();
    tag.Marks = std::move(inputs.Marks);
    request.Loudness = {arguments_.MatchLoudness(), arguments_.MatchTarget()};
    request.Walked = [inputs = inputs_](std::size_t track, JoinTrack& walked) {
        CheckTrim(walked, inputs[static_cast<qsizetype>(track)]);
    };
    return JoinPlan(std::move(request));
}

// As make -n: the plan on standard output, what keeps it from running on standard error.
ExitStatus JoinRunner::PrintPlan(JoinPlan& plan) {
    plan.MakeExact();
    // A plan that cannot run may not say what would be copied: its changes are left unsaid.
    std::optional<std::vector<TrackMatch>> matches;
    if (plan.Request().Loudness.Match && plan.CanRun()) {
        matches = LoudnessPreview::Measure(plan, [this] { return stopRequested_.load(); });
        if (!matches)
            return Stopped();
    }
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(PlanText(plan, matches).toUtf8());
    out.flush();
    for (const JoinRefusal& refusal : plan.Refusals())
        Say(refusal.Text());
    return plan.CanRun() ? ExitSuccess : ExitFailure;
}

QString JoinRunner::PlanText(const JoinPlan& plan,
                             const std::optional<std::vector<TrackMatch>>& matches) const {
    const JoinRequest& request = plan.Request();
    QString text;
    for (std::size_t i = 0; i < request.Tracks.size(); ++i) {
        const JoinTrack& track = request.Tracks[i];
        const PlannedConversion* conversion = plan.ConversionOf(i);
        //: %1 is the input's number, %2 its path, %3 how long it is in the join, %4 what
        //: happens to it ("copied", or what it is re-encoded to and why).
        text += tr("%1. %2  %3  %4\n")
                    .arg(i + 1)
                    .arg(track.FullName,
                         TimeFormat::FormatTime(TimeFormat::RoundTime(track.KeptTime())),
                         conversion ? tr("re-encoded to %1: %2")
                                          .arg(plan.Target()->Text(),
                                               conversion->Reasons.join(QStringLiteral("; ")))
                                    : tr("copied (%1)").arg(track.Format.Text()));
    }
    const QString output =
        request.Output.isEmpty()
            ? (arguments_.ToStandardOutput() ? tr("standard output") : tr("no output given"))
            : request.Output;
    //: %1 is the output, %2 its length, %3 the number of inputs re-encoded.
    text += tr("Output: %1, %2, %n input(s), %3 re-encoded\n", nullptr, int(request.Tracks.size()))
                .arg(output, TimeFormat::FormatTime(TimeFormat::RoundTime(plan.OutputTime())))
                .arg(plan.Conversions().size());
    if (request.Tag.Write && request.Tag.Chapters)
        text += tr("Chapters: %n, one per input\n", nullptr, int(request.Tracks.size()));
    if (request.Tag.CueSheet && !request.Output.isEmpty())
        text += tr("Cue sheet: %1\n").arg(CueSheet::PathFor(request.Output));
    if (request.Loudness.Match)
        text += request.Loudness.Target
                    ? tr("Loudness: each input brought to %1 LUFS\n")
                          .arg(QLocale().toString(*request.Loudness.Target, 'f', 1))
                    : tr("Loudness: each input brought to the loudness of the whole\n");
    if (matches)
        for (const QString& line : MatchText(plan, *matches))
            text += QStringLiteral("  ") + line + '\n';
    return text;
}

// Each input's change as the join prints it; a re-encoded input's is of its source, while the
// join measures its converted frames.
QStringList JoinRunner::MatchText(const JoinPlan& plan,
                                  const std::vector<TrackMatch>& matches) const {
    QStringList names;
    for (const JoinInput& input : inputs_)
        names.append(QFileInfo(input.Path).fileName());
    QStringList lines = LoudnessMatch::Describe(matches, names);
    for (const PlannedConversion& conversion : plan.Conversions())
        lines[qsizetype(conversion.Track)] += tr("; measured on its source, before re-encoding");
    return lines;
}

ExitStatus JoinRunner::Join(Inputs inputs) {
    JoinPlan plan = Plan(std::move(inputs));
    if (arguments_.DryRun())
        return PrintPlan(plan);
    plan.RequireRunnable();
    if (!arguments_.Quiet())
        progress_.emplace(FileNames(),
                          errIsTerminal_ ? JoinProgress::Style::Bar : JoinProgress::Style::Lines,
                          err_);
    // A stop is seen at a report, or within a track while it is copied or converted.
    std::atomic<bool> stopped = false;
    // Nothing more is needed once standard output's reader went away, also while lame converts.
    std::atomic<bool> readerGone = false;
    const auto stopSeen = [this, &stopped, &readerGone] {
        if (stopRequested_.load())
            stopped = true;
        if (standardOutput_ && StandardOutput::ReaderGone()) {
            readerGone = true;
            stopped = true;
        }
        return stopped.load();
    };
    if (arguments_.Verbose())
        TellConversions(plan);
    JoinPlan::Events events;
    events.StopRequested = stopSeen;
    events.Converting = [this](const QString&, int number, int count) {
        if (progress_)
            progress_->Converting(number, count);
    };
    events.TagLeftOut = [this](const QStringList& leftOut) {
        //: %2 lists what is left out, as "a picture of 2.00 MiB, a PRIV frame of 1.00 MiB".
        Say(tr("%1: its tag cannot be copied whole; the output's tag leaves out %2")
                .arg(arguments_.Inputs().front().Path, leftOut.join(", ")));
    };
    events.SeamOpen = [this](const QString& warning) { Say(warning); };
    if (arguments_.Verbose())
        events.TrackCopied = [this, &plan](std::size_t track, std::int64_t frames) {
            //: %1 is the input.
            Tell(plan.ConversionOf(track)
                     ? tr("%1: %n frame(s) copied from its re-encoded copy", nullptr, int(frames))
                           .arg(inputs_[qsizetype(track)].Path)
                     : tr("%1: %n frame(s) copied", nullptr, int(frames))
                           .arg(inputs_[qsizetype(track)].Path));
        };
    events.Matched = [this](const std::vector<TrackMatch>& matches) {
        const QStringList names = FileNames();
        if (progress_)
            progress_->Close();
        if (!arguments_.Quiet())
            for (const QString& line : LoudnessMatch::Describe(matches, names))
                Say(line);
        for (const QString& line : LoudnessMatch::Warnings(matches, names, arguments_.Output()))
            Say(line);
    };
    const auto report = [&](int percent) {
        if (progress_)
            progress_->Report(percent);
        return stopSeen();
    };
    if (arguments_.ToStandardOutput())
        plan.Run(*standardOutput_, report, events);
    else
        plan.Run(report, events);
    if (progress_)
        progress_->Close();
    if (readerGone)
        return ExitPipeClosed;
    if (stopped)
        return Stopped();
    return ExitSuccess;
}

// Made only where shown: a list of 20,000 names is a few megabytes.
QStringList JoinRunner::FileNames() const {
    QStringList names;
    names.reserve(inputs_.size());
    for (const JoinInput& input : inputs_)
        names.append(QFileInfo(input.Path).fileName());
    return names;
}

// For -v, before the join starts.
void JoinRunner::TellConversions(const JoinPlan& plan) {
    if (plan.Conversions().empty())
        Tell(tr("every input is copied as it is; none is re-encoded"));
    for (const PlannedConversion& conversion : plan.Conversions())
        //: %1 is the input, %2 the format, as "128 kbit/s, 44.1 kHz", %3 why.
        Tell(tr("%1: re-encoded to %2: %3")
                 .arg(inputs_[qsizetype(conversion.Track)].Path, plan.Target()->Text(),
                      conversion.Reasons.join(QStringLiteral("; "))));
}

// A line of its own beside the progress, which goes on below it.
void JoinRunner::Tell(const QString& message) {
    if (progress_)
        progress_->Close();
    Say(message);
}

ExitStatus JoinRunner::Stopped() {
    if (progress_)
        progress_->Close();
    if (standardOutput_)
        standardOutput_->TakeBack();
    if (!arguments_.ToStandardOutput())
        Say(tr("stopped; %1 was not written").arg(arguments_.Output()));
    else if (standardOutput_->Written())
        Say(tr("stopped; standard output got part of the joined file"));
    else
        Say(tr("stopped; nothing was written to standard output"));
    return ExitStopped;
}

void JoinRunner::Say(const QString& message) {
    err_.write(("tessellon-join: " + message + '\n').toUtf8());
}

} // namespace Corvane::Tessellon::Presentation
