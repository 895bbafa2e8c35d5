// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/EditHistory.h"
#include "workspace/JoinerViewModel.h"

#include <QUndoStack>

namespace Corvane::Tessellon::Presentation {

// Sends list removals and named edits through one edit history, whose stack serves undo and redo.
// Each move of the stack's index refreshes the command states, so both commands ask again whether
// they can run. The history must exist before any of the other methods is called, as they use it
// unchecked.
void JoinerViewModel::SetUpHistory() {
    // The names are this class's properties given as text, so renaming a property means changing
    // it here too.
    history_ = std::make_unique<EditHistory>(
        Items(), *this,
        QByteArrayList{"AutoTag", "Title", "Artist", "Album", "Year", "Track", "Genre", "Comment"});
    connect(&history_->Stack(), &QUndoStack::indexChanged, this,
            &JoinerViewModel::UpdateCommandStates);
}

void JoinerViewModel::RemoveItems(const QList<QObject*>& items, bool all) {
    history_->Remove(items, all, all ? tr("Clear the list") : tr("Remove"));
}

// The edit is handed over rather than run here; the history gets it together with its name.
void JoinerViewModel::EditItems(const QString& name, const std::function<void()>& edit) {
    history_->Record(name, edit);
}

Command* JoinerViewModel::CommandUndo() {
    return LazyCommand(commandUndo_, [this] {
        return CreateCommand(
            tr("Undo"), [this] { history_->Stack().undo(); },
            [this] { return history_->Stack().canUndo(); });
    });
}

Command* JoinerViewModel::CommandRedo() {
    return LazyCommand(commandRedo_, [this] {
        return CreateCommand(
            tr("Redo"), [this] { history_->Stack().redo(); },
            [this] { return history_->Stack().canRedo(); });
    });
}

} // namespace Corvane::Tessellon::Presentation
