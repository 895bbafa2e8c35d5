#include "engine/CueSheet.h"
#include "engine/FrameJoiner.h"
#include "engine/TaggedJoin.h"
#include "platform/framework/Failure.h"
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

namespace Corvane::Tessellon::Presentation {

namespace {

const QString NoTrackMessage = QStringLiteral("Check the tracks to merge first.");
const QString MergedMessage = QStringLiteral("The tracks were merged into {0}.");
const QString StoppedMessage = QStringLiteral("The merge was stopped: {0} was not written.");

} // namespace

void JoinerViewModel::Merge() {
    if (merging_)
        return;
    const QList<TrackItem*> tracks = SortedCheckedItems();
    if (tracks.isEmpty()) {
        MessageBox::Show(NoTrackMessage);
        return;
    }
    const QString output = AskSaveFileName(this, FileFilter(), tr("Save the Merged File"));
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
        MessageService::Info(Filled(MergedMessage, QDir::toNativeSeparators(output)));
        RunAfterMergeSteps(output);
        return;
    }
}

// The output tag goes before the frames as the join's header data, so that no tag is written
// into the joined file afterwards and the frames never move.
JoinerViewModel::JoinOutcome JoinerViewModel::RunJoin(const QList<TrackItem*>& tracks,
                                                      const QString& output) {
    const Properties::Settings& settings = Properties::Settings::Default();
    const OutputTag tag = CurrentOutputTag();
    const QString firstTrack = tracks.front()->FullName();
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
            TagTheJoin(options, firstTrack, tag, replayGain,
                       chapters ? marks : std::vector<TrackMark>());
            options.ConversionBitRate = static_cast<int>(settings.ConversionBitRate());
            // Asked while a track is copied or converted: a Cancel stops the join within it.
            options.StopRequested = [&] {
                if (cancelled())
                    stopped = true;
                return stopped.load();
            };
            layout = FrameJoiner::Join(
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
    if (!reported)
        return JoinOutcome::Refused;
    if (cueSheet && layout)
        CueSheet::Write(output, tag, marks, *layout);
    return JoinOutcome::Joined;
}

// Outside the merge's failure handling: a failure here is reported and ends nothing.
void JoinerViewModel::RunAfterMergeSteps(const QString& output) {
    const Properties::Settings& settings = Properties::Settings::Default();
    if (settings.ShowAfterMerge())
        ExplorerService::SelectFile(output);
    if (settings.PlayAfterMerge() && !ShellService::OpenDocument(output)) {
        ErrorReporter::Report(std::make_exception_ptr(
            std::runtime_error(QStringLiteral("%1: %2")
                                   .arg(QDir::toNativeSeparators(output),
                                        tr("no program could be started for this file"))
                                   .toStdString())));
    }
}

Command* JoinerViewModel::CommandMerge() {
    return LazyCommand(commandMerge_, [this] {
        return CreateCommand(
            tr("Merge"), [this] { Merge(); },
            [this] { return HasItems_CanExecute() && !merging_; });
    });
}

} // namespace Corvane::Tessellon::Presentation
