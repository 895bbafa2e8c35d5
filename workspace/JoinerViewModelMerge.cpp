// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinPlan.h"
#include "platform/framework/Failure.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/TextTemplate.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/ExplorerService.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgressRunner.h"
#include "platform/services/ShellService.h"
#include "shell/Properties/Settings.h"
#include "workspace/JoinerViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

// A file name from a text the user typed or a tag holds: no folder separators, no blanks around.
QString FileNameOf(QString text) {
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    return text.trimmed();
}

// The first lines, and how many more there are: a message box stays on the screen.
QString Bounded(const QStringList& lines) {
    constexpr qsizetype Shown = 5;
    if (lines.size() <= Shown + 1)
        return lines.join('\n');
    return QStringList(lines.mid(0, Shown)).join('\n') + '\n' +
           JoinerViewModel::tr("and %n more", nullptr, int(lines.size() - Shown));
}

} // namespace

JoinPlan JoinerViewModel::PlanMerge(const QList<TrackItem*>& tracks, const QString& output,
                                    bool replace) const {
    const Properties::Settings& settings = Properties::Settings::Default();
    JoinRequest request;
    request.Tracks = JoinTrack::Of(tracks);
    request.Output = output;
    request.ReplaceExisting = replace;
    request.KeepHeaders = settings.KeepHeaders();
    request.CloseGaps = settings.CloseGaps();
    request.Conversion = {.BitRate = static_cast<int>(settings.ConversionBitRate()),
                          .SameBitRate = settings.SameBitRate(),
                          .Refuse = settings.RefuseConversion()};
    TagRequest& tag = request.Tag;
    tag.Tag = CurrentOutputTag();
    tag.Chapters = settings.WriteChapters();
    tag.CueSheet = settings.WriteCueSheet();
    tag.ReplayGain = settings.WriteReplayGain();
    request.Loudness.Match = settings.MatchLoudness();
    if (tag.Chapters || tag.CueSheet)
        for (const TrackItem* track : tracks)
            tag.Marks.push_back(TrackMark::Of(*track));
    return JoinPlan(std::move(request));
}

QStringList JoinerViewModel::ConversionReasons(const TrackItem* track) const {
    return conversionReasons_.value(track);
}

void JoinerViewModel::CheckConversions(const QList<TrackItem*>& checked, const JoinPlan& plan) {
    QList<TrackItem*> converted;
    QHash<const TrackItem*, QStringList> reasons;
    for (const PlannedConversion& conversion : plan.Conversions()) {
        TrackItem* track = checked[static_cast<qsizetype>(conversion.Track)];
        converted << track;
        reasons.insert(track, conversion.Reasons);
    }
    const QString target = plan.Target() ? plan.Target()->Text() : QString();
    if (converted == convertedTracks_ && target == conversionTarget_ &&
        reasons == conversionReasons_)
        return;
    convertedTracks_ = std::move(converted);
    conversionReasons_ = std::move(reasons);
    conversionTarget_ = target;
    NotifyPropertyChanged(QStringLiteral("ConversionTarget"));
}

// True when the plan can run; else one message names every reason, before any dialog.
bool JoinerViewModel::AcceptPlan(const JoinPlan& plan) {
    if (plan.CanRun())
        return true;
    QStringList lines;
    for (const JoinRefusal& refusal : plan.Refusals())
        lines << refusal.Text();
    //: {0} lists the reasons, one a line, each naming its file.
    MessageBox::Show(
        Filled(tr("The tracks cannot be merged:\n\n{0}"), lines.join(QLatin1Char('\n'))));
    return false;
}

// True when the user goes on with a merge whose tracks have to be re-encoded, or none has to.
bool JoinerViewModel::ConfirmConversions(const QList<TrackItem*>& tracks, const JoinPlan& plan) {
    if (plan.Conversions().empty())
        return true;
    QStringList lines;
    for (const PlannedConversion& conversion : plan.Conversions())
        //: %1 is the track's name, %2 why it is re-encoded.
        lines << tr("%1: %2").arg(tracks[static_cast<qsizetype>(conversion.Track)]->Name(),
                                  conversion.Reasons.join(QStringLiteral("; ")));
    // The count comes first: a long list scrolls inside the box.
    //: %Ln counts the tracks listed, as "2,000"; {0} is a format such as "128 kbit/s,
    //: 44.1 kHz", {1} the list of the tracks, one a line, each with why it is re-encoded.
    const QString text =
        Filled(tr("These %Ln track(s) cannot be copied into one stream with the others as they "
                  "are; they will be re-encoded to {0} before they are joined, which takes time "
                  "and costs some quality:\n\n{1}",
                  nullptr, int(lines.size())),
               plan.Target()->Text())
            .replace(QStringLiteral("{1}"), lines.join(QLatin1Char('\n')));
    return MessageService::Choose(text, {tr("Merge"), tr("Cancel")}, 0, 1) == 0;
}

// In the first track's folder: the output tag's album or title, else the folder's name.
QString JoinerViewModel::SuggestedOutputName(const TrackItem& first) const {
    const QDir folder = first.FileEntry.absoluteDir();
    const QString album = AutoTag() ? first.Album() : Album();
    const QString title = AutoTag() ? first.Title() : Title();
    for (const QString& name : {FileNameOf(album), FileNameOf(title)})
        if (!name.isEmpty())
            return folder.filePath(name + Mp3Extension);
    return folder.filePath(FileNameOf(folder.dirName()) + Mp3Extension);
}

void JoinerViewModel::Merge() {
    if (merging_)
        return;
    const QList<TrackItem*> tracks = SortedCheckedItems();
    if (tracks.isEmpty()) {
        MessageBox::Show(tr("Check the tracks to merge first."));
        return;
    }
    {
        const JoinPlan plan = PlanMerge(tracks, QString(), false);
        if (!AcceptPlan(plan) || !ConfirmConversions(tracks, plan))
            return;
    }
    const QString output =
        AskSaveFileName(this, FileFilter(), tr("Save the Merged File"),
                        SuggestedOutputName(*tracks.front()), Mp3Extension.mid(1));
    if (output.isEmpty())
        return;
    // The save dialog asked before it let an existing file be chosen; a new name was never
    // confirmed for replacing, not even a file that appears under it during the merge.
    const bool replaceConfirmed = QFileInfo::exists(output) || QFileInfo(output).isSymLink();
    JoinOutcome outcome;
    MergeReport report;
    try {
        if (AutoTag())
            CopyTagFrom(*tracks.front());
        JoinPlan plan = PlanMerge(tracks, output, replaceConfirmed);
        if (!AcceptPlan(plan))
            return;
        outcome = RunJoin(plan, report);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
        return;
    }
    switch (outcome) {
    case JoinOutcome::Stopped:
        //: {0} is the output file's path.
        MessageService::Info(Filled(tr("The merge was stopped: {0} was not written."),
                                    QDir::toNativeSeparators(output)));
        return;
    case JoinOutcome::Joined:
        RunAfterMergeSteps(output);
        OfferMergedFile(output, report);
        return;
    }
}

// The plan runs under the progress box; the window goes on handling events meanwhile.
JoinerViewModel::JoinOutcome JoinerViewModel::RunJoin(JoinPlan& plan, MergeReport& merged) {
    std::optional<JoinLayout> layout;
    std::atomic<bool> stopped = false;
    // A second click on Merge waits.
    merging_ = true;
    UpdateCommandStates();
    const auto done = qScopeGuard([this] {
        merging_ = false;
        UpdateCommandStates();
    });
    const QString caption = tr("Merging the tracks");
    const QString outputName = QFileInfo(plan.Request().Output).fileName();
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report, const CancelQuery& cancelled,
            const ProgressText& show) {
            JoinPlan::Events events;
            // Asked while a track is copied or converted: a Cancel stops the join within it.
            events.StopRequested = [&] {
                if (cancelled())
                    stopped = true;
                return stopped.load();
            };
            // The box names the track while the encoder works on it, and goes back to the
            // caption at the report before the next track.
            bool converting = false;
            events.Converting = [&](const QString& path, int number, int count) {
                show(tr("converting %1 (%2 of %3)")
                         .arg(QFileInfo(path).fileName(), QString::number(number),
                              QString::number(count)));
                converting = true;
            };
            events.TagLeftOut = [&](const QStringList& frames) { merged.LeftOut = frames; };
            events.Matched = [&](const std::vector<TrackMatch>& matches) {
                // Made only here: a list of 20,000 names is megabytes.
                QStringList names;
                for (const JoinTrack& track : plan.Request().Tracks)
                    names << QFileInfo(track.FullName).fileName();
                merged.Matched = LoudnessMatch::Describe(matches, names);
                merged.Warnings = LoudnessMatch::Warnings(matches, names, outputName);
            };
            events.SeamOpen = [&](const QString& warning) { merged.OpenSeams << warning; };
            layout = plan.Run(
                [&](int percent) {
                    if (std::exchange(converting, false))
                        show(caption);
                    if (report(percent))
                        stopped = true;
                    return stopped.load();
                },
                events);
        },
        caption, 200, true);
    return stopped || !layout ? JoinOutcome::Stopped : JoinOutcome::Joined;
}

void JoinerViewModel::PlayMergedFile(const QString& output) {
    if (!ShellService::OpenDocument(output)) {
        ErrorReporter::Report(std::make_exception_ptr(
            Failure(output, tr("no program could be started for this file"))));
    }
}

// Outside the merge's failure handling: a failure here is reported and ends nothing. The steps
// run before the completion message, so that answering it starts nothing the user did not pick.
void JoinerViewModel::RunAfterMergeSteps(const QString& output) {
    const Properties::Settings& settings = Properties::Settings::Default();
    if (settings.ShowAfterMerge())
        ExplorerService::SelectFile(output);
    if (settings.PlayAfterMerge())
        PlayMergedFile(output);
}

// Close is the default: Enter only ends the message. It also names what of the first track's
// tag had no room in the merged file's, what matching the loudness did, and the joins whose gap
// stays.
void JoinerViewModel::OfferMergedFile(const QString& output, const MergeReport& report) {
    enum Choice { OpenFolder, Play, Close };
    //: {0} is the merged file's path.
    QString text = Filled(tr("The tracks were merged into {0}."), QDir::toNativeSeparators(output));
    const QStringList& leftOut = report.LeftOut;
    if (!leftOut.isEmpty()) {
        //: {0} lists the frames left out, such as "a picture of 1.2 MB, a USLT frame of 3 KB".
        text += "\n\n" + Filled(tr("The first track's tag could not be copied whole; the "
                                   "merged file's tag leaves out {0}."),
                                leftOut.join(", "));
    }
    if (!report.Matched.isEmpty())
        text += "\n\n" + tr("The tracks' loudness was matched:") + '\n' + Bounded(report.Matched);
    if (!report.Warnings.isEmpty())
        text += "\n\n" + Bounded(report.Warnings);
    // The seams whose gap stays, and why: a few, as a long list would hide the buttons.
    constexpr qsizetype ShownSeams = 3;
    for (const QString& seam : report.OpenSeams.mid(0, ShownSeams))
        text += "\n\n" + seam.left(1).toUpper() + seam.mid(1) + '.';
    if (const auto more = report.OpenSeams.size() - ShownSeams; more > 0)
        text += "\n\n" + tr("The gaps stay at %n more join(s).", nullptr, int(more));
    const int chosen =
        MessageService::Choose(text, {tr("Open folder"), tr("Play"), tr("Close")}, Close, Close);
    if (chosen == OpenFolder)
        ExplorerService::SelectFile(output);
    else if (chosen == Play)
        PlayMergedFile(output);
}

Command* JoinerViewModel::CommandMerge() {
    return LazyCommand(commandMerge_, [this] {
        return CreateCommand(
            tr("Merge"), [this] { Merge(); },
            [this] { return HasItems_CanExecute() && !merging_; });
    });
}

} // namespace Corvane::Tessellon::Presentation
