// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CueSheet.h"
#include "engine/FormatTarget.h"
#include "engine/FrameJoiner.h"
#include "engine/TaggedJoin.h"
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

FormatTarget FormatOf(const TrackItem& track) {
    return {.BitRate = track.BitRate(),
            .SampleRate = track.SampleRate(),
            .VariableBitRate = track.IsVariableBitRate(),
            .Layer = track.Layer()};
}

// A file name from a text the user typed or a tag holds: no folder separators, no blanks around.
QString FileNameOf(QString text) {
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    return text.trimmed();
}

} // namespace

QList<TrackItem*> JoinerViewModel::TracksToConvert(const QList<TrackItem*>& tracks) {
    std::vector<FormatTarget> formats;
    for (const TrackItem* track : tracks)
        formats.push_back(FormatOf(*track));
    const std::optional<FormatTarget> target = FormatTarget::CommonFormat(formats);
    QList<TrackItem*> converted;
    if (!target)
        return converted;
    for (TrackItem* track : tracks)
        if (target->Needs(FormatOf(*track)))
            converted << track;
    return converted;
}

QString JoinerViewModel::TargetText(const QList<TrackItem*>& tracks) {
    std::vector<FormatTarget> formats;
    for (const TrackItem* track : tracks)
        formats.push_back(FormatOf(*track));
    const std::optional<FormatTarget> target = FormatTarget::CommonFormat(formats);
    return target ? tr("%1 kbit/s, %2 Hz").arg(target->BitRate).arg(target->SampleRate) : QString();
}

void JoinerViewModel::CheckConversions(const QList<TrackItem*>& checked) {
    QList<TrackItem*> converted = TracksToConvert(checked);
    const QString target = converted.isEmpty() ? QString() : TargetText(checked);
    if (converted == convertedTracks_ && target == conversionTarget_)
        return;
    convertedTracks_ = std::move(converted);
    conversionTarget_ = target;
    NotifyPropertyChanged(QStringLiteral("ConversionTarget"));
}

// True when the user goes on with a merge whose tracks have to be re-encoded, or none has to.
bool JoinerViewModel::ConfirmConversions(const QList<TrackItem*>& tracks) {
    const QList<TrackItem*> converted = TracksToConvert(tracks);
    if (converted.isEmpty())
        return true;
    QStringList lines;
    for (const TrackItem* track : converted)
        lines << tr("%1 (%2 kbit/s, %3 Hz)")
                     .arg(track->Name())
                     .arg(track->BitRate())
                     .arg(track->SampleRate());
    //: {0} is a format such as "128 kbit/s, 44100 Hz", {1} the list of the tracks, one a line.
    const QString text = Filled(tr("So that all the checked tracks share one format, these will be "
                                   "re-encoded to {0} before they are joined, which takes time "
                                   "and costs some quality:\n\n{1}"),
                                TargetText(tracks))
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
    if (!ConfirmConversions(tracks))
        return;
    const QString output =
        AskSaveFileName(this, FileFilter(), tr("Save the Merged File"),
                        SuggestedOutputName(*tracks.front()), Mp3Extension.mid(1));
    if (output.isEmpty())
        return;
    // The save dialog asked before it let an existing file be chosen; a new name was never
    // confirmed for replacing, not even a file that appears under it during the merge.
    const bool replaceConfirmed = QFileInfo::exists(output) || QFileInfo(output).isSymLink();
    JoinOutcome outcome;
    QStringList leftOut;
    try {
        if (AutoTag())
            CopyTagFrom(*tracks.front());
        outcome = RunJoin(tracks, output, replaceConfirmed, leftOut);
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
        OfferMergedFile(output, leftOut);
        return;
    }
}

// The output tag goes before the frames as the join's header data, so that no tag is written
// into the joined file afterwards and the frames never move.
JoinerViewModel::JoinOutcome JoinerViewModel::RunJoin(const QList<TrackItem*>& tracks,
                                                      const QString& output, bool replace,
                                                      QStringList& leftOut) {
    // Taken here, on the window's thread: the join then runs on its own whatever the list does.
    std::vector<JoinTrack> inputs = JoinTrack::Of(tracks);
    const Properties::Settings& settings = Properties::Settings::Default();
    const OutputTag tag = CurrentOutputTag();
    const QString firstTrack = inputs.front().FullName;
    const bool chapters = settings.WriteChapters(), cueSheet = settings.WriteCueSheet();
    if (cueSheet && tracks.size() > CueSheet::MaxTracks)
        Fail(CueSheet::PathFor(output), tr("a cue sheet holds at most %1 tracks, not %2")
                                            .arg(CueSheet::MaxTracks)
                                            .arg(tracks.size()));
    const bool replayGain = settings.WriteReplayGain();
    std::vector<TrackMark> marks;
    for (const TrackItem* track : tracks)
        marks.push_back(TrackMark::Of(*track));
    std::optional<JoinLayout> layout;
    std::atomic<bool> stopped = false;
    // The window goes on handling events while the join runs: a second click on Merge waits.
    merging_ = true;
    UpdateCommandStates();
    const auto merged = qScopeGuard([this] {
        merging_ = false;
        UpdateCommandStates();
    });
    const QString caption = tr("Merging the tracks");
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report, const CancelQuery& cancelled,
            const ProgressText& show) {
            JoinOptions options;
            TagTheJoin(options, firstTrack, tag, replayGain,
                       chapters ? marks : std::vector<TrackMark>(), &leftOut);
            options.ReplaceExisting = replace;
            options.ConversionBitRate = static_cast<int>(settings.ConversionBitRate());
            // Asked while a track is copied or converted: a Cancel stops the join within it.
            options.StopRequested = [&] {
                if (cancelled())
                    stopped = true;
                return stopped.load();
            };
            // The box names the track while the encoder works on it, and goes back to the
            // caption at the report before the next track.
            bool converting = false;
            options.Converting = [&](const QString& path, int number, int count) {
                show(tr("converting %1 (%2 of %3)")
                         .arg(QFileInfo(path).fileName(), QString::number(number),
                              QString::number(count)));
                converting = true;
            };
            layout = FrameJoiner::Join(
                std::move(inputs), output,
                [&](int percent) {
                    if (std::exchange(converting, false))
                        show(caption);
                    if (report(percent))
                        stopped = true;
                    return stopped.load();
                },
                options);
        },
        caption, 200, true);
    if (stopped)
        return JoinOutcome::Stopped;
    if (cueSheet && layout)
        CueSheet::Write(output, tag, marks, *layout, replace);
    return JoinOutcome::Joined;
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
// tag had no room in the merged file's.
void JoinerViewModel::OfferMergedFile(const QString& output, const QStringList& leftOut) {
    enum Choice { OpenFolder, Play, Close };
    //: {0} is the merged file's path.
    QString text = Filled(tr("The tracks were merged into {0}."), QDir::toNativeSeparators(output));
    if (!leftOut.isEmpty()) {
        //: {0} lists the frames left out, such as "a picture of 1.2 MB, a USLT frame of 3 KB".
        text += "\n\n" + Filled(tr("The first track's tag was too large to copy whole; the "
                                   "merged file's tag leaves out {0}."),
                                leftOut.join(", "));
    }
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
