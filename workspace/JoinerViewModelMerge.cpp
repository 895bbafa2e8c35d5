#include "engine/FormatTarget.h"
#include "engine/FrameJoiner.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/TextTemplate.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/ExplorerService.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgressRunner.h"
#include "platform/services/ShellService.h"
#include "platform/tags/OutputTagWriter.h"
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

const QString NoTrackMessage = QStringLiteral("Check the tracks to merge first.");
const QString MergedMessage = QStringLiteral("The tracks were merged into {0}.");
const QString StoppedMessage = QStringLiteral("The merge was stopped: {0} was not written.");
const QString ConversionMessage =
    QStringLiteral("So that all the checked tracks share one format, these will be re-encoded to "
                   "{0} before they are joined, which takes time and costs some quality:\n\n{1}");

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
    const QString text = Filled(ConversionMessage, TargetText(tracks))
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
        MessageBox::Show(NoTrackMessage);
        return;
    }
    if (!ConfirmConversions(tracks))
        return;
    const QString output =
        AskSaveFileName(this, FileFilter(), tr("Save the Merged File"),
                        SuggestedOutputName(*tracks.front()), Mp3Extension.mid(1));
    if (output.isEmpty())
        return;
    JoinOutcome outcome;
    try {
        if (AutoTag())
            CopyTagFrom(*tracks.front());
        outcome = RunJoin(tracks, output);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
        return;
    }
    switch (outcome) {
    case JoinOutcome::Refused:
        // Nothing was joined and the old file stays: telling the user it was merged would be
        // false, and tagging it would change a file that is not the merge's.
        return;
    case JoinOutcome::Stopped:
        MessageService::Info(Filled(StoppedMessage, QDir::toNativeSeparators(output)));
        return;
    case JoinOutcome::Joined:
        RunAfterMergeSteps(output);
        OfferMergedFile(output);
        return;
    }
}

// The output tag goes before the frames as the join's header data, so that no tag is written
// into the joined file afterwards and the frames never move.
JoinerViewModel::JoinOutcome JoinerViewModel::RunJoin(const QList<TrackItem*>& tracks,
                                                      const QString& output) {
    const OutputTag tag = CurrentOutputTag();
    const QString firstTrack = tracks.front()->FullName();
    std::atomic<bool> stopped = false;
    bool reported = false;
    // The window goes on handling events while the join runs: a second click on Merge waits.
    merging_ = true;
    UpdateCommandStates();
    const auto merged = qScopeGuard([this] {
        merging_ = false;
        UpdateCommandStates();
    });
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report, const CancelQuery& cancelled) {
            JoinOptions options;
            options.HeaderData = OutputTagWriter::RenderHeaderData(firstTrack, tag);
            // Asked while a track is copied or converted: a Cancel stops the join within it.
            options.StopRequested = [&] {
                if (cancelled())
                    stopped = true;
                return stopped.load();
            };
            FrameJoiner::Join(
                tracks, output,
                [&](int percent) {
                    reported = true;
                    if (report(percent))
                        stopped = true;
                    return stopped.load();
                },
                options);
        },
        tr("Merging the tracks"), 200, true);
    if (stopped)
        return JoinOutcome::Stopped;
    // A join that never reported refused to replace the old file before it began.
    return reported ? JoinOutcome::Joined : JoinOutcome::Refused;
}

void JoinerViewModel::PlayMergedFile(const QString& output) {
    if (!ShellService::OpenDocument(output)) {
        ErrorReporter::Report(std::make_exception_ptr(
            std::runtime_error(QStringLiteral("%1: %2")
                                   .arg(QDir::toNativeSeparators(output),
                                        tr("no program could be started for this file"))
                                   .toStdString())));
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

// Close is the default: Enter only ends the message.
void JoinerViewModel::OfferMergedFile(const QString& output) {
    enum Choice { OpenFolder, Play, Close };
    const int chosen =
        MessageService::Choose(Filled(MergedMessage, QDir::toNativeSeparators(output)),
                               {tr("Open folder"), tr("Play"), tr("Close")}, Close, Close);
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
