// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ItemListBase.h"
#include "platform/framework/ViewModelBase.h"

#include <QList>
#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// The untyped part of ItemsViewModelBase<T>: the list, the selection and the list commands that
// the window binds by name.
class ItemsViewModelCore : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Command* CommandRemove READ CommandRemove CONSTANT)
    Q_PROPERTY(Command* CommandClear READ CommandClear CONSTANT)
    Q_PROPERTY(Command* CommandMoveUp READ CommandMoveUp CONSTANT)
    Q_PROPERTY(Command* CommandMoveDown READ CommandMoveDown CONSTANT)
    Q_PROPERTY(Command* CommandExport READ CommandExport CONSTANT)
    Q_PROPERTY(Command* CommandExportSecond READ CommandExportSecond CONSTANT)
    Q_PROPERTY(Command* CommandExportThird READ CommandExportThird CONSTANT)
    Q_PROPERTY(Command* CommandSelectionFirst READ CommandSelectionFirst CONSTANT)
    Q_PROPERTY(Command* CommandSelectionSecond READ CommandSelectionSecond CONSTANT)
    Q_PROPERTY(Command* CommandSelectionThird READ CommandSelectionThird CONSTANT)
    Q_PROPERTY(Command* CommandOpen READ CommandOpen CONSTANT)
    Q_PROPERTY(Command* CommandOpenFirst READ CommandOpenFirst CONSTANT)
    Q_PROPERTY(Command* CommandOpenSecond READ CommandOpenSecond CONSTANT)
    Q_PROPERTY(Command* CommandOpenThird READ CommandOpenThird CONSTANT)
    Q_PROPERTY(Command* CommandOpenFourth READ CommandOpenFourth CONSTANT)

public:
    bool HasItems_CanExecute() const { return !list_->IsEmpty(); }
    bool HasSelectedItem_CanExecute() const { return !selected_.isEmpty(); }

    // The window reports its selection here, in the order it gives it; items not in the list
    // are left out.
    void SetSelectedObjects(const QList<QObject*>& items);
    const QList<QObject*>& SelectedObjects() const { return selected_; }

    Command* CommandRemove();
    Command* CommandClear();
    Command* CommandMoveUp();
    Command* CommandMoveDown();
    // The export text of all items as a playlist file chosen in a save dialog.
    Command* CommandExport();
    // The export text of all items to the clipboard.
    Command* CommandExportSecond();
    // The export text of the checked items as a playlist file.
    Command* CommandExportThird();
    // Check all, check none, invert the checks.
    Command* CommandSelectionFirst();
    Command* CommandSelectionSecond();
    Command* CommandSelectionThird();
    // Open the selected item's file (CommandOpen and its first entry), show it in the file
    // manager, copy its path, copy its name.
    Command* CommandOpen();
    Command* CommandOpenFirst();
    Command* CommandOpenSecond();
    Command* CommandOpenThird();
    Command* CommandOpenFourth();

protected:
    explicit ItemsViewModelCore(std::unique_ptr<ItemListBase> list, QObject* parent = nullptr);

    ItemListBase& List() const { return *list_; }
    // Hooks that the typed base forwards to its typed ones.
    virtual void AppendExportObject(QString& text, QObject* item) = 0;
    virtual QString FilePathOfObject(QObject* item) const = 0;
    virtual QList<QObject*> SortedObjects() const = 0;
    // Opens a file with the program the system associates with it.
    virtual void LaunchFile(const QString& path);
    // What the list commands change, for a view model that keeps it to undo: the removal of
    // items (all of them for a clear), and a move or a change of checks as one named edit.
    virtual void RemoveItems(const QList<QObject*>& items, bool all);
    virtual void EditItems(const QString& name, const std::function<void()>& edit);

private:
    void OnListChanged(const ListChangedEventArgs& args);
    bool ShownInListOrder() const;
    QList<int> SelectedIndexes() const;
    void MoveSelected(int step);
    bool CanMove(int step) const;
    QList<QObject*> CheckedObjects(const QList<QObject*>& items) const;
    QString ExportText(const QList<QObject*>& items);
    void SavePlaylist(const QList<QObject*>& items);
    void SetChecks(int mode);
    Command* MakeOpenCommand(const QString& text,
                             void (ItemsViewModelCore::*action)(const QString&));
    void LaunchSelected(const QString& path) { LaunchFile(path); }
    void ShowSelectedInFolder(const QString& path);
    void CopySelectedPath(const QString& path);
    void CopySelectedName(const QString& path);

    std::unique_ptr<ItemListBase> list_;
    QList<QObject*> selected_;
    Command* commandRemove_ = nullptr;
    Command* commandClear_ = nullptr;
    Command* commandMoveUp_ = nullptr;
    Command* commandMoveDown_ = nullptr;
    Command* commandExport_ = nullptr;
    Command* commandExportSecond_ = nullptr;
    Command* commandExportThird_ = nullptr;
    Command* commandSelectionFirst_ = nullptr;
    Command* commandSelectionSecond_ = nullptr;
    Command* commandSelectionThird_ = nullptr;
    Command* commandOpen_ = nullptr;
    Command* commandOpenFirst_ = nullptr;
    Command* commandOpenSecond_ = nullptr;
    Command* commandOpenThird_ = nullptr;
    Command* commandOpenFourth_ = nullptr;
};

} // namespace Corvane::Tessellon::Presentation
