#include "engine/FrameJoiner.h"
#include "platform/framework/Failure.h"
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
    // Taken here, on the window's thread: the join then runs on its own whatever the list does.
    std::vector<JoinTrack> inputs = JoinTrack::Of(tracks);
    const OutputTag tag = CurrentOutputTag();
    const QString firstTrack = inputs.front().FullName;
    std::atomic<bool> stopped = false;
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
                std::move(inputs), output,
                [&](int percent) {
                    if (report(percent))
                        stopped = true;
                    return stopped.load();
                },
                options);
        },
        tr("Merging the tracks"), 200, true);
    return stopped ? JoinOutcome::Stopped : JoinOutcome::Joined;
}

// Outside the merge's failure handling: a failure here is reported and ends nothing.
void JoinerViewModel::RunAfterMergeSteps(const QString& output) {
    const Properties::Settings& settings = Properties::Settings::Default();
    if (settings.ShowAfterMerge())
        ExplorerService::SelectFile(output);
    if (settings.PlayAfterMerge() && !ShellService::OpenDocument(output)) {
        ErrorReporter::Report(std::make_exception_ptr(
            Failure(output, tr("no program could be started for this file"))));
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
