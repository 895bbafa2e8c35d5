// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"
#include "platform/framework/Playlist.h"
#include "platform/services/ShellService.h"
#include "shell/JoinerAppContext.h"
#include "workspace/JoinerViewModel.h"

#include <QFileInfo>
#include <QSet>

namespace Corvane::Tessellon::Presentation {

// Carries out the auxiliary commands and answers the base class's questions about rows, paths,
// export and closing. The command getters pair an action with a test of whether it may run; help
// and exit pass no test, as they need no selection. The row order given here comes from the view
// when there is one, so what the user sees decides the order others work in.
void JoinerViewModel::ShowFileProperties() {
    for (TrackItem* track : SelectedTypedItems())
        ShellService::ShowFileProperties(track->FullName());
}

void JoinerViewModel::PlayInSystemPlayer() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    // Copied before the checks, so both messages name the same path that was tested and opened.
    const QString path = selected->FullName();
    if (!QFileInfo::exists(path))
        Fail(path, tr("the file does not exist"));
    if (!ShellService::OpenDocument(path))
        Fail(path, tr("no program could be started for this file"));
}

Command* JoinerViewModel::CommandShowFileProperties() {
    return LazyCommand(commandShowFileProperties_, [this] {
        return CreateCommand(
            tr("Properties"), [this] { ShowFileProperties(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandPlayInSystemPlayer() {
    return LazyCommand(commandPlayInSystemPlayer_, [this] {
        return CreateCommand(
            tr("Play in System Player"), [this] { PlayInSystemPlayer(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandHelp() {
    return LazyCommand(commandHelp_, [this] {
        return CreateCommand(
            tr("Help"), [] { JoinerAppContext::Default().Help(); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandExit() {
    return LazyCommand(commandExit_, [this] {
        return CreateCommand(
            tr("Exit"), [this] { Close(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

QList<TrackItem*> JoinerViewModel::GetSortedItems() const {
    // Without a view there is no shown order, and the list's own order stands in.
    const IView* view = GetView<IView>();
    if (!view)
        return Items().Items();
    // A set of the list's tracks: a search of the list per row would cost its square.
    const QList<TrackItem*>& tracks = Items().Items();
    const QSet<const QObject*> listed(tracks.begin(), tracks.end());
    QList<TrackItem*> rows;
    for (QObject* row : view->GetRowItems()) {
        // A row that is no TrackItem casts to null and is skipped, and so is a track the list does
        // not hold. With rows C, A, X and a list of A, B, C, the result is C, A: the view's order,
        // without X, and without B, which has no row.
        if (auto* track = qobject_cast<TrackItem*>(row); track && listed.contains(track))
            rows << track;
    }
    return rows;
}

void JoinerViewModel::AppendExportItem(QString& text, TrackItem* item) {
    text += Playlist::Line(item->FullName());
}

QString JoinerViewModel::GetItemFilePath(TrackItem* item) const {
    return item->FullName();
}

// The result of the open is dropped here, unlike in PlayInSystemPlayer, which reports a failed
// start.
void JoinerViewModel::LaunchFile(const QString& path) {
    ShellService::OpenDocument(path);
}

// The base class closes first; then the preview and a running folder search are stopped, so
// neither goes on for a closed window.
void JoinerViewModel::OnClosing() {
    CheckableItemsViewModelBase::OnClosing();
    StopPlayback();
    CancelSearch();
}

} // namespace Corvane::Tessellon::Presentation
