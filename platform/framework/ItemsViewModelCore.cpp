// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ItemsViewModelCore.h"

#include "platform/framework/Failure.h"
#include "platform/framework/ICheckableItem.h"
#include "platform/framework/IView.h"
#include "platform/services/Clipboard.h"
#include "platform/services/ExplorerService.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/ShellService.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Carries out the list commands on an untyped item list: removing, moving, checking, exporting and
// opening. The selection is a list of plain pointers into the item list, so OnListChanged must
// prune it while removed items are still alive. Commands read the list and selection when they
// run, not when they are made. Typed work, such as export lines, file paths and the order shown,
// comes from virtual hooks, while changes pass through RemoveItems and EditItems so that a derived
// class can intercept them.
enum CheckMode { CheckAll, CheckNone, InvertChecks };

// The cast goes sideways from QObject to an interface, and gives null for an item that does not
// implement it; callers skip those.
ICheckableItem* Checkable(QObject* item) {
    return dynamic_cast<ICheckableItem*>(item);
}

void WriteTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    // The order matters: commit, which puts the new content in place of the old file, is reached
    // only after opening and writing succeeded. Until then an existing file keeps its content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
        !file.commit()) {
        Fail(path, ItemsViewModelCore::tr("cannot be written (%1)").arg(file.errorString()));
    }
}

} // namespace

ItemsViewModelCore::ItemsViewModelCore(std::unique_ptr<ItemListBase> list, QObject* parent)
    : ViewModelBase(parent), list_(std::move(list)) {
    // Connected before anyone can select something, so the selection never outlives the items it
    // points to.
    connect(list_.get(), &ItemListBase::ListChanged, this, &ItemsViewModelCore::OnListChanged);
}

void ItemsViewModelCore::SetSelectedObjects(const QList<QObject*>& items) {
    QList<QObject*> kept;
    for (QObject* item : items) {
        // Filters by pointer without touching the item, and keeps the first of any duplicates:
        // with A B C in the list, a request for C, X, C, A gives C, A.
        if (list_->IndexOfObject(item) >= 0 && !kept.contains(item))
            kept << item;
    }
    // The comparison includes order, so the same items in another order count as a new selection,
    // since the first one is the SelectedItem.
    if (kept == selected_)
        return;
    selected_ = kept;
    NotifyPropertyChanged(QStringLiteral("SelectedItem"));
    UpdateCommandStates();
}

void ItemsViewModelCore::OnListChanged(const ListChangedEventArgs& args) {
    if (args.Type == ListChangedType::Reset) {
        SetSelectedObjects({});
    } else if (args.Type == ListChangedType::ItemsRemoved) {
        const QSet<QObject*> removed(args.Items.begin(), args.Items.end());
        // Works on a copy because SetSelectedObjects compares its argument with selected_ to see
        // whether to notify.
        QList<QObject*> kept = selected_;
        kept.removeIf([&](QObject* item) { return removed.contains(item); });
        SetSelectedObjects(kept);
    }
    // Needed even when the selection stayed the same: an insertion, a move or a changed check can
    // also alter which commands are available.
    UpdateCommandStates();
}

bool ItemsViewModelCore::ShownInListOrder() const {
    const IView* view = GetView<IView>();
    return view == nullptr || view->ShowsListOrder();
}

// By the order shown, which a sort of the window's may have made other than the list's. Asked
// on every change of the list: the list's own indexes while it shows in its order.
QList<int> ItemsViewModelCore::SelectedIndexes() const {
    const bool listOrder = ShownInListOrder();
    const QList<QObject*> shown = listOrder ? QList<QObject*>() : SortedObjects();
    QList<int> indexes;
    for (QObject* item : selected_)
        if (const int index = listOrder ? list_->IndexOfObject(item) : shown.indexOf(item);
            index >= 0)
            indexes << index;
    // Selection order is the window's, not the rows'; CanMove and MoveSelected rely on ascending
    // indexes.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

bool ItemsViewModelCore::CanMove(int step) const {
    const QList<int> indexes = SelectedIndexes();
    if (indexes.isEmpty())
        return false;
    // Testing the outermost row is enough, as the others lie further in. With five items and rows
    // 1 and 2 selected, both directions work; with 0 and 3 selected, moving up is refused for the
    // whole selection.
    return step < 0 ? indexes.first() > 0 : indexes.last() < list_->Count() - 1;
}

// A move acts on the order the user sees: the list takes that order first, and a window that
// sorts its rows shows the list's order again once rows move in it.
void ItemsViewModelCore::MoveSelected(int step) {
    if (!CanMove(step))
        return;
    const QList<QObject*> shown = ShownInListOrder() ? QList<QObject*>() : SortedObjects();
    // Positions below i are already final, so each move only pulls an item forward. List A B C
    // shown as C A B needs one move, from 2 to 0; the rest then fits.
    for (int i = 0; i < shown.size(); ++i) {
        if (const int from = list_->IndexOfObject(shown[i]); from != i && from >= 0)
            list_->Move(from, i);
    }
    // Read after the reordering, so that these are positions in the list as it now stands.
    QList<int> indexes = SelectedIndexes();
    // Moving down starts with the lowest row. For a b c d with b and c selected, moving 2 to 3 and
    // then 1 to 2 gives a d b c; the other way round, b would be moved twice and end up last.
    if (step > 0)
        std::reverse(indexes.begin(), indexes.end());
    for (int index : indexes)
        list_->Move(index, index + step);
}

QList<QObject*> ItemsViewModelCore::CheckedObjects(const QList<QObject*>& items) const {
    QList<QObject*> checked;
    for (QObject* item : items) {
        if (ICheckableItem* checkable = Checkable(item); checkable && checkable->Checked())
            checked << item;
    }
    return checked;
}

// The hook appends to one shared string, and no separator is added here, so line ends are the
// hook's business.
QString ItemsViewModelCore::ExportText(const QList<QObject*>& items) {
    QString text;
    for (QObject* item : items)
        AppendExportObject(text, item);
    return text;
}

void ItemsViewModelCore::SavePlaylist(const QList<QObject*>& items) {
    // Built before the dialog opens, so the file holds the tracks as they were when the command
    // was run.
    const QString text = ExportText(items);
    const QString filter = BuildFileFilter(
        {{tr("M3U playlists"), {QStringLiteral("*.m3u"), QStringLiteral("*.m3u8")}}});
    const QString path =
        AskSaveFileName(this, filter, tr("Export the track list"), {}, QStringLiteral("m3u"));
    if (!path.isEmpty())
        WriteTextFile(path, text);
}

// Covers the whole list, not just the selection. The mode is an int because CheckMode is local to
// this source file.
void ItemsViewModelCore::SetChecks(int mode) {
    for (QObject* item : list_->Objects()) {
        if (ICheckableItem* checkable = Checkable(item))
            checkable->SetChecked(mode == CheckAll ||
                                  (mode == InvertChecks && !checkable->Checked()));
    }
}

void ItemsViewModelCore::LaunchFile(const QString& path) {
    ShellService::OpenDocument(path);
}

// When all is set, items is ignored and listeners get a Reset instead of ItemsRemoved. items may
// refer to the selection or to the list's own storage, both of which change during removal, so an
// override that needs it afterwards must copy it.
void ItemsViewModelCore::RemoveItems(const QList<QObject*>& items, bool all) {
    if (all)
        list_->Clear();
    else
        list_->RemoveObjects(items);
}

// By default the name is unused and the edit runs at once; an override has to call edit for the
// change to happen.
void ItemsViewModelCore::EditItems(const QString&, const std::function<void()>& edit) {
    edit();
}

void ItemsViewModelCore::ShowSelectedInFolder(const QString& path) {
    ExplorerService::SelectFile(path);
}

void ItemsViewModelCore::CopySelectedPath(const QString& path) {
    Clipboard::SetText(QDir::toNativeSeparators(path));
}

void ItemsViewModelCore::CopySelectedName(const QString& path) {
    Clipboard::SetText(QFileInfo(path).fileName());
}

Command* ItemsViewModelCore::MakeOpenCommand(const QString& text,
                                             void (ItemsViewModelCore::*action)(const QString&)) {
    return CreateCommand(
        text,
        [this, action] {
            // Checked again here because first() on an empty list is invalid, whatever state the
            // command was in when triggered. The path is looked up on each run, for the first
            // selected item only.
            if (!selected_.isEmpty())
                (this->*action)(FilePathOfObject(selected_.first()));
        },
        [this] { return HasSelectedItem_CanExecute(); });
}

// Passes false even when every item is selected, so listeners then see ItemsRemoved, not Reset.
Command* ItemsViewModelCore::CommandRemove() {
    return LazyCommand(commandRemove_, [this] {
        return CreateCommand(
            tr("Remove"), [this] { RemoveItems(selected_, false); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandClear() {
    return LazyCommand(commandClear_, [this] {
        return CreateCommand(
            tr("Clear"), [this] { RemoveItems(list_->Objects(), true); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandMoveUp() {
    return LazyCommand(commandMoveUp_, [this] {
        // One EditItems call encloses the whole move, including any reordering to the shown order,
        // so it counts as a single edit.
        return CreateCommand(
            tr("Move Up"), [this] { EditItems(tr("Move up"), [this] { MoveSelected(-1); }); },
            [this] { return CanMove(-1); });
    });
}

Command* ItemsViewModelCore::CommandMoveDown() {
    return LazyCommand(commandMoveDown_, [this] {
        return CreateCommand(
            tr("Move Down"), [this] { EditItems(tr("Move down"), [this] { MoveSelected(1); }); },
            [this] { return CanMove(1); });
    });
}

Command* ItemsViewModelCore::CommandExport() {
    return LazyCommand(commandExport_, [this] {
        // SortedObjects gives the file the order of the rows on screen, not necessarily that of
        // the list.
        return CreateCommand(
            tr("Export Playlist"), [this] { SavePlaylist(SortedObjects()); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandExportSecond() {
    return LazyCommand(commandExportSecond_, [this] {
        return CreateCommand(
            tr("Copy to Clipboard"), [this] { Clipboard::SetText(ExportText(SortedObjects())); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandExportThird() {
    return LazyCommand(commandExportThird_, [this] {
        // Filtering after sorting keeps the checked tracks in the order shown.
        return CreateCommand(
            tr("Export Checked Tracks"), [this] { SavePlaylist(CheckedObjects(SortedObjects())); },
            [this] {
                const QList<QObject*>& items = list_->Objects();
                // Stops at the first checked item. A check reported as ItemChanged refreshes this
                // state through OnListChanged.
                return std::any_of(items.begin(), items.end(), [](QObject* item) {
                    const ICheckableItem* checkable = Checkable(item);
                    return checkable && checkable->Checked();
                });
            });
    });
}

Command* ItemsViewModelCore::CommandSelectionFirst() {
    return LazyCommand(commandSelectionFirst_, [this] {
        return CreateCommand(
            tr("Check All"),
            [this] { EditItems(tr("Check all"), [this] { SetChecks(CheckAll); }); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandSelectionSecond() {
    return LazyCommand(commandSelectionSecond_, [this] {
        return CreateCommand(
            tr("Check None"),
            [this] { EditItems(tr("Uncheck all"), [this] { SetChecks(CheckNone); }); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandSelectionThird() {
    return LazyCommand(commandSelectionThird_, [this] {
        // Each item is flipped by itself: checks on, off, on become off, on, off.
        return CreateCommand(
            tr("Invert Checks"),
            [this] { EditItems(tr("Invert checks"), [this] { SetChecks(InvertChecks); }); },
            [this] { return HasItems_CanExecute(); });
    });
}

Command* ItemsViewModelCore::CommandOpen() {
    return LazyCommand(commandOpen_, [this] {
        // Goes through LaunchFile, as CommandOpenFirst does, so one override changes both.
        return MakeOpenCommand(tr("Open"), &ItemsViewModelCore::LaunchSelected);
    });
}

Command* ItemsViewModelCore::CommandOpenFirst() {
    return LazyCommand(commandOpenFirst_, [this] {
        return MakeOpenCommand(tr("Open File"), &ItemsViewModelCore::LaunchSelected);
    });
}

Command* ItemsViewModelCore::CommandOpenSecond() {
    return LazyCommand(commandOpenSecond_, [this] {
        return MakeOpenCommand(tr("Open Containing Folder"),
                               &ItemsViewModelCore::ShowSelectedInFolder);
    });
}

Command* ItemsViewModelCore::CommandOpenThird() {
    return LazyCommand(commandOpenThird_, [this] {
        return MakeOpenCommand(tr("Copy Path"), &ItemsViewModelCore::CopySelectedPath);
    });
}

Command* ItemsViewModelCore::CommandOpenFourth() {
    return LazyCommand(commandOpenFourth_, [this] {
        // Only the last path component is copied: "/music/a.mp3" gives "a.mp3".
        return MakeOpenCommand(tr("Copy File Name"), &ItemsViewModelCore::CopySelectedName);
    });
}

} // namespace Corvane::Tessellon::Presentation
