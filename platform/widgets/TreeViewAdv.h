// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ObjectListModel.h"
#include "platform/widgets/TreeRenderer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QTreeView>

class QSortFilterProxyModel;

namespace Corvane::Tessellon::Presentation {

class TreeHeaderView;

// A tree-grid used as a flat list of QObject items, one row per item, with declared columns.
// A header click sorts the rows shown (a third click restores the list's order); GetRowItems
// gives the items in the order shown. Drops are handed to the owner with the row they land
// before; a widget can stand in for the list while it is empty.
class TreeViewAdv final : public QTreeView {
    Q_OBJECT

public:
    explicit TreeViewAdv(QList<TreeColumn> columns, QWidget* parent = nullptr);

    void SetItems(ObjectListSource* items);
    ObjectListModel& ListModel() const { return *model_; }

    int RowCount() const;
    // The item of a shown row, or none.
    QObject* RowItem(int row) const;
    QList<QObject*> RowItems() const;
    template <class T> QList<T*> GetRowItems() const {
        QList<T*> result;
        for (QObject* item : RowItems())
            if (auto* typed = qobject_cast<T*>(item))
                result.append(typed);
        return result;
    }

    QObject* CurrentItem() const;
    void SetCurrentItem(QObject* item);
    // In the order shown.
    QList<QObject*> SelectedItems() const;
    void SetSelectedItems(const QList<QObject*>& items);

    // The item a drop at the last drag position lands before; none below the last row.
    QObject* DropPosition() const;
    bool IsDragOver() const { return dragOver_; }

    // Shown centred over the list, with a margin, while it has no rows; the view takes it.
    void SetEmptyListControl(QWidget* control);
    void SetHorizontalGridLines(bool on);
    // Columns grow to what their rows show as rows arrive and cells change, until the user sets
    // a column's width (by dragging or double-clicking its header's edge).
    QList<int> UserSizedColumns() const;
    // Restores the columns whose widths the user set; fitting leaves them as they are.
    void SetUserSizedColumns(const QList<int>& columns);
    // The row of item has icon before its first cell (the track that plays, say), and its cells
    // say description to a screen reader; none marks no row.
    void SetMarkedItem(QObject* item, const QIcon& icon = {}, const QString& description = {});
    // The items' cells of column show icon, and their note as the tool tip and the accessible
    // description; each column keeps its own notes.
    void SetNotes(int column, const QHash<const QObject*, QString>& notes, const QIcon& icon);
    QString NoteOf(const QObject* item, int column) const;
    QIcon NoteIcon(int column) const { return notes_.value(column).icon; }
    // Typing letters selects the next shown row whose text in column starts with them, whatever
    // cell is current; -1 leaves it to the current cell's column.
    void SetSearchColumn(int column) { searchColumn_ = column; }
    void keyboardSearch(const QString& search) override;
    QObject* MarkedItem() const { return markedItem_; }
    const QIcon& MarkIcon() const { return markIcon_; }
    const TreeLook& Look() const { return look_; }

signals:
    // Before a cell's editor opens, so that the owner can set its limits.
    void EditorShowing(QWidget* editor, QObject* item, int column);
    void NodeDoubleClick(QObject* item);
    // A sort was set or cleared.
    void ShownOrderChanged();
    void CurrentItemChanged(QObject* item);
    void SelectionChanged();
    // The owner accepts the drag (with a drop action) or leaves it ignored.
    void ListDragEnter(QDragEnterEvent* event);
    // DropPosition() is the drop's position.
    void ListDrop(QDropEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void RefreshLook();
    void FitColumns(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void UpdateEmptyListControl();
    void UpdateDropPosition(const QPoint& position);
    void ToggleSelectedChecks();
    QObject* ItemOf(const QModelIndex& index) const;
    int DropMarkY() const;

    ObjectListModel* model_;
    QSortFilterProxyModel* proxy_;
    TreeHeaderView* header_;
    QPointer<QWidget> emptyListControl_;
    QPointer<QObject> markedItem_;
    QIcon markIcon_;
    QString markDescription_;
    struct ColumnNotes {
        QHash<const QObject*, QString> notes;
        QIcon icon;
    };
    QHash<int, ColumnNotes> notes_;
    int searchColumn_ = -1;
    QString typed_;
    QElapsedTimer typedTimer_;
    TreeLook look_;
    QSet<int> userSized_;
    bool fitting_ = false; // a resize is the fit's, not the user's
    bool gridLines_ = false;
    bool dragOver_ = false;
    bool dragAccepted_ = false;
    Qt::DropAction dragAction_ = Qt::IgnoreAction;
    QPersistentModelIndex dropIndex_;
    // The last press this view took, for pairing it with a double-click.
    bool pressed_ = false;
    quint64 pressTime_ = 0;
    QPersistentModelIndex pressIndex_;
};

} // namespace Corvane::Tessellon::Presentation
