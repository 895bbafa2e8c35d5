// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeViewAdv.h"

#include "platform/widgets/NaturalSortProxy.h"
#include "platform/widgets/TreeCellDelegate.h"
#include "platform/widgets/TreeHeaderView.h"
#include "platform/widgets/TreeRendering.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QToolTip>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Shows a flat list of items in columns, through a sorting proxy over the item model. Row numbers
// in RowCount, RowItem and the painting code are the proxy's, while RowOf and FitColumns use the
// model's rows and must map them. Signals of the model, proxy, selection and header drive the
// column widths, the empty-list control and the view's own signals. Drags are decided by whoever
// listens to the drag signals; the view tracks the row under the pointer and paints the mark.
// Colours come from the shared TreeRendering and are fetched again when it or the desktop palette
// changes.
constexpr int EmptyListMargin = 24;

} // namespace

TreeViewAdv::TreeViewAdv(QList<TreeColumn> columns, QWidget* parent)
    : QTreeView(parent), model_(new ObjectListModel(columns, this)),
      proxy_(new NaturalSortProxy(this)), header_(new TreeHeaderView(*model_, this)) {
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ObjectListModel::SortRole);
    setHeader(header_);
    setModel(proxy_);
    setItemDelegate(new TreeCellDelegate(
        *model_,
        [this](QWidget* editor, const QModelIndex& index) {
            emit EditorShowing(editor, ItemOf(index), index.column());
        },
        this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // The focus frame marks the current cell, which Left and Right move.
    setAllColumnsShowFocus(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setFrameShape(QFrame::NoFrame);
    // Section -1 means no sorted column. It has to be set before sorting is enabled, since
    // enabling sorts at once by whatever the indicator says.
    header_->setSortIndicator(-1, Qt::AscendingOrder);
    header_->setSortIndicatorClearable(true);
    setSortingEnabled(true);
    for (int c = 0; c < columns.size(); ++c)
        if (columns.at(c).width > 0)
            header_->resizeSection(c, columns.at(c).width);

    // setModel made this selection model, so these connections must come after it, and would not
    // carry over to the selection model that another setModel call makes.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TreeViewAdv::SelectionChanged);
    // Moving between cells of one row emits nothing here; losing the current row emits null.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit CurrentItemChanged(ItemOf(current)); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(proxy_, signal, this, &TreeViewAdv::UpdateEmptyListControl);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &TreeViewAdv::UpdateEmptyListControl);
    // Rows moved in the list are moved to be seen: a sort would hide the move.
    connect(model_, &QAbstractItemModel::rowsMoved, this, [this] {
        if (header_->sortIndicatorSection() >= 0)
            sortByColumn(-1, Qt::AscendingOrder);
    });
    connect(header_, &QHeaderView::sortIndicatorChanged, this, &TreeViewAdv::ShownOrderChanged);
    // The proxy connected itself to the model earlier, in setSourceModel, so it already knows the
    // new rows when FitColumns maps them.
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                FitColumns(first, last, 0, model_->columnCount() - 1);
            });
    // An empty role list means that anything may have changed, so it refits the columns as well.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) {
                // A check changes no text.
                if (roles != QList<int>{Qt::CheckStateRole})
                    FitColumns(topLeft.row(), bottomRight.row(), topLeft.column(),
                           bottomRight.column());
            });
    // Sections also change size when the last one stretches or FitColumns widens them. Only a
    // resize under a held button makes the width the user's, which FitColumns then leaves alone.
    connect(header_, &QHeaderView::sectionResized, this, [this](int column) {
        if (!fitting_ && header_->IsUserResizing())
            userSized_.insert(column);
    });
    connect(header_, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { userSized_.insert(column); });
    connect(&TreeRendering::Current(), &TreeRendering::Changed, this, &TreeViewAdv::RefreshLook);
    RefreshLook();
    model_->SetDescriber([this](const QObject* item, int column) {
        QStringList marks;
        if (item == markedItem_ && !markDescription_.isEmpty())
            marks << markDescription_;
        if (const QString note = NoteOf(item, column); !note.isEmpty())
            marks << note;
        return marks.join(QStringLiteral("; "));
    });
}

void TreeViewAdv::SetItems(ObjectListSource* items) {
    model_->SetSource(items);
}

int TreeViewAdv::RowCount() const {
    return proxy_->rowCount();
}

// Reads the item through a role, so proxy and model indexes both work; an invalid index gives
// null.
QObject* TreeViewAdv::ItemOf(const QModelIndex& index) const {
    return index.isValid() ? index.data(ObjectListModel::ItemRole).value<QObject*>() : nullptr;
}

QObject* TreeViewAdv::RowItem(int row) const {
    return ItemOf(proxy_->index(row, 0));
}

QList<QObject*> TreeViewAdv::RowItems() const {
    QList<QObject*> result;
    result.reserve(RowCount());
    for (int row = 0; row < RowCount(); ++row)
        result.append(RowItem(row));
    return result;
}

QObject* TreeViewAdv::CurrentItem() const {
    return ItemOf(currentIndex());
}

// An item not in the list clears the current cell. NoUpdate leaves the selection as it is in
// either case.
void TreeViewAdv::SetCurrentItem(QObject* item) {
    const int row = model_->RowOf(item);
    const QModelIndex index =
        row < 0 ? QModelIndex() : proxy_->mapFromSource(model_->index(row, 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

QList<QObject*> TreeViewAdv::SelectedItems() const {
    // The selection model gives rows in no promised order; sorting by proxy row returns the items
    // as they are shown.
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<QObject*> result;
    // A row hidden by a filter is not acted on, though a select-all took it.
    for (const QModelIndex& index : std::as_const(rows))
        if (!isRowHidden(index.row(), index.parent()))
            result.append(ItemOf(index));
    return result;
}

// Items not in the list are skipped. Only the first cell is gathered for each item, and the Rows
// flag widens it to the whole row. Selecting once at the end replaces the old selection in one
// change, and an empty list clears it.
void TreeViewAdv::SetSelectedItems(const QList<QObject*>& items) {
    QItemSelection selection;
    for (QObject* item : items) {
        const int row = model_->RowOf(item);
        if (row < 0)
            continue;
        const QModelIndex index = proxy_->mapFromSource(model_->index(row, 0));
        selection.select(index, index);
    }
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TreeViewAdv::ToggleSelectedChecks() {
    const int column = model_->CheckColumn();
    // The column is raised to 0 so that the query is valid even without a check column, which the
    // next test then turns away.
    const QModelIndexList rows = selectionModel()->selectedRows(std::max(column, 0));
    if (column < 0 || rows.isEmpty())
        return;
    // One row decides for all, so a mixed selection ends up alike: the current row if it is
    // selected, else the first one returned. With a checked lead, three selected rows all become
    // unchecked; an unchecked or partial lead checks them.
    const QModelIndex lead =
        currentIndex().isValid() && selectionModel()->isRowSelected(currentIndex().row(), {})
            ? currentIndex().siblingAtColumn(column)
            : rows.first();
    const bool check = lead.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked;
    for (const QModelIndex& index : rows)
        proxy_->setData(index, check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Remembers the press for mouseDoubleClickEvent, which compares its row, column and time with it.
void TreeViewAdv::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    pressTime_ = event->timestamp();
    pressIndex_ = indexAt(event->position().toPoint());
    QTreeView::mousePressEvent(event);
}

// Qt pairs presses before any filter sees them: the second press of a pair whose first this view
// never took (eaten while a work ran, or taken by another window) comes as a double-click. Only
// a double-click on the row of the press just before it is one.
void TreeViewAdv::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // With an interval of 400 ms, a press at 1000 and a second at 1300 on the same cell pair up;
    // one at 1500 does not.
    const bool paired =
        pressed_ && index.isValid() && index == pressIndex_ &&
        event->timestamp() - pressTime_ <= quint64(QApplication::doubleClickInterval());
    // A press is used up by one double-click event. An unpaired one goes through mousePressEvent,
    // which records it again, so it can begin a pair of its own.
    pressed_ = false;
    if (!paired || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
    if (QObject* item = ItemOf(index))
        emit NodeDoubleClick(item);
}

void TreeViewAdv::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        state() != EditingState) {
        ToggleSelectedChecks();
        event->accept();
        return;
    }
    // A digit on an editable cell opens its editor and goes into it, as the first of the time.
    const bool digit = event->text().size() == 1 && event->text().front().isDigit() &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (digit && state() != EditingState && (currentIndex().flags() & Qt::ItemIsEditable) &&
        edit(currentIndex(), EditKeyPressed, event)) {
        // The opened editor has the focus by now. The digit is sent on only if the focus has left
        // the view, as sending it to the view would lead back into this method.
        if (QWidget* editor = QApplication::focusWidget(); editor && editor != this)
            QCoreApplication::sendEvent(editor, event);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// A flat list has nothing to expand: Left and Right go from cell to cell, so that a time cell can
// be reached and edited (F2) from the keyboard.
QModelIndex TreeViewAdv::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    // Up, Down, Home and the other moves, and a view without a current cell, keep Qt's behaviour.
    if (!current.isValid() || (action != MoveLeft && action != MoveRight))
        return QTreeView::moveCursor(action, modifiers);
    // In the order the header shows the columns, which the user may have moved.
    const int step = action == MoveRight ? 1 : -1;
    // Steps through visual positions and skips hidden columns. With columns shown in the order 0,
    // 2, 1, Right goes from column 0 to column 2. Past either end the loop finds nothing and the
    // current cell stays.
    for (int visual = header_->visualIndex(current.column()) + step;
         visual >= 0 && visual < header_->count(); visual += step) {
        const int column = header_->logicalIndex(visual);
        if (!isColumnHidden(column)) {
            const QModelIndex next = current.siblingAtColumn(column);
            scrollTo(next);
            return next;
        }
    }
    return current;
}

// Null means that the pointer is over no row, which DropMarkY shows as a place after the last row.
QObject* TreeViewAdv::DropPosition() const {
    return ItemOf(dropIndex_);
}

void TreeViewAdv::UpdateDropPosition(const QPoint& position) {
    const QModelIndex index = indexAt(position);
    dropIndex_ = index.isValid() ? index.siblingAtColumn(0) : QModelIndex();
    viewport()->update();
}

void TreeViewAdv::dragEnterEvent(QDragEnterEvent* event) {
    // The event starts out ignored, so a drag is refused unless a listener accepts it. The answer
    // and the drop action are kept because dragMoveEvent applies them without asking again.
    event->ignore();
    emit ListDragEnter(event);
    dragAccepted_ = event->isAccepted();
    dragAction_ = event->dropAction();
    dragOver_ = dragAccepted_;
    if (dragAccepted_)
        UpdateDropPosition(event->position().toPoint());
}

void TreeViewAdv::dragMoveEvent(QDragMoveEvent* event) {
    // The effect chosen on entering holds while the pointer moves.
    if (!dragAccepted_) {
        event->ignore();
        return;
    }
    event->setDropAction(dragAction_);
    event->accept();
    UpdateDropPosition(event->position().toPoint());
}

// Only the mark goes away; dragAccepted_ keeps its value until the next drag enters and sets it
// anew.
void TreeViewAdv::dragLeaveEvent(QDragLeaveEvent* event) {
    dragOver_ = false;
    viewport()->update();
    event->accept();
}

void TreeViewAdv::dropEvent(QDropEvent* event) {
    // Updated before the signal, so that a listener calling DropPosition gets the item under the
    // drop. The base handler is not called: changing the list is left to the listener, which also
    // has to accept the event.
    UpdateDropPosition(event->position().toPoint());
    dragOver_ = false;
    event->ignore();
    emit ListDrop(event);
}

// The mark stands above the row under the pointer, or just below the last row. With three rows 20
// high from 0, the last one's bottom is 59 and the mark lies at 60; an empty list has it at 0.
int TreeViewAdv::DropMarkY() const {
    if (dropIndex_.isValid())
        return visualRect(dropIndex_).top();
    const int rows = RowCount();
    return rows == 0 ? 0 : visualRect(proxy_->index(rows - 1, 0)).bottom() + 1;
}

void TreeViewAdv::paintEvent(QPaintEvent* event) {
    // The rows are painted first, so the mark lies on top of them.
    QTreeView::paintEvent(event);
    if (!dragOver_)
        return;
    QPainter painter(viewport());
    const int y = DropMarkY();
    const int width = viewport()->width();
    // The bar is two pixels high around y: at 60 it covers 59 and 60. The triangles at both edges
    // point inwards to it.
    painter.fillRect(0, y - 1, width, 2, look_.dropMark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.dropMark);
    painter.drawPolygon(QPolygon({{0, y - 5}, {5, y}, {0, y + 5}}));
    painter.drawPolygon(QPolygon({{width, y - 5}, {width - 6, y}, {width, y + 5}}));
}

void TreeViewAdv::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!gridLines_)
        return;
    // The same painter goes on to draw other rows, so the changed pen must not leak out.
    painter->save();
    painter->setPen(look_.gridLine);
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(),
                      option.rect.bottom());
    painter->restore();
}

// The delegate asks for the mark while painting, so a repaint is enough to show it. A null item
// takes the mark away.
void TreeViewAdv::SetMarkedItem(QObject* item, const QIcon& icon, const QString& description) {
    markedItem_ = item;
    markIcon_ = icon;
    markDescription_ = description;
    viewport()->update();
}

// Sorted because a QSet has no fixed order; the same columns thus give the same list.
QList<int> TreeViewAdv::UserSizedColumns() const {
    QList<int> columns(userSized_.cbegin(), userSized_.cend());
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Replaces the whole set without resizing anything; from then on FitColumns skips the columns in
// it.
void TreeViewAdv::SetUserSizedColumns(const QList<int>& columns) {
    userSized_ = QSet<int>(columns.cbegin(), columns.cend());
}

// Widens, never narrows: a column keeps fitting the longest text it has shown, so that a longer
// row after the first ones is not cut. Check boxes keep their width.
void TreeViewAdv::FitColumns(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Keeps the sectionResized handler from taking these widths for the user's, even if the header
    // is held down meanwhile.
    fitting_ = true;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        if (userSized_.contains(c) || model_->Column(c).kind == TreeCellKind::CheckBox)
            continue;
        // Starting from the present width makes the column only grow: at 80, hints of 60 and 95
        // widen it to 95, while 60 alone changes nothing.
        int width = header_->sectionSize(c);
        for (int row = firstRow; row <= lastRow; ++row)
            width = std::max(width, itemDelegate()->sizeHint(option, proxy_->mapFromSource(
                                                                         model_->index(row, c)))
                                        .width());
        if (width > header_->sectionSize(c))
            header_->resizeSection(c, width);
    }
    fitting_ = false;
}

void TreeViewAdv::SetNotes(int column, const QHash<const QObject*, QString>& notes,
                           const QIcon& icon) {
    // An empty set of notes drops the column's entry, icon included; otherwise the new notes
    // replace the old ones as a whole.
    if (notes.isEmpty())
        notes_.remove(column);
    else
        notes_.insert(column, {notes, icon});
    viewport()->update();
}

// An empty text stands for no note, whether the column or just the item has none. The delegate and
// the tool tip both rely on that.
QString TreeViewAdv::NoteOf(const QObject* item, int column) const {
    const auto found = notes_.constFind(column);
    return found == notes_.constEnd() ? QString() : found->notes.value(item);
}

// As QAbstractItemView's search (letters typed within the keyboard interval extend the text, a
// repeated letter steps through the rows that start with it), but on one column and past the
// rows the filter hides.
void TreeViewAdv::keyboardSearch(const QString& search) {
    // Without a set search column the current cell's column is searched; with neither, typing
    // finds nothing.
    const int column = searchColumn_ >= 0 ? searchColumn_ : currentIndex().column();
    const int rows = RowCount();
    if (search.isEmpty() || column < 0 || rows == 0)
        return;
    const bool extends =
        typedTimer_.isValid() && typedTimer_.elapsed() <= QApplication::keyboardInputInterval();
    // Restarted at each key, so the interval runs from the last letter and not from the start of
    // the word.
    typedTimer_.start();
    typed_ = extends ? typed_ + search : search;
    // One letter typed over and over steps through the rows starting with it.
    const bool repeated = typed_.size() > 1 && typed_.count(typed_.front()) == typed_.size();
    const QString wanted = repeated ? typed_.left(1) : typed_;
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A new or repeated search looks past the current row, a longer text from it.
    const int first = current < 0 ? 0 : (extends && !repeated ? current : current + 1);
    // Goes once round the list. With five rows and row 3 current, a new letter tries 4, 0, 1, 2
    // and then 3, so the current row is found again only if no other matches. Adding a letter
    // starts at row 3 itself, which stays current while it still fits.
    for (int step = 0; step < rows; ++step) {
        const int row = (first + step) % rows;
        if (isRowHidden(row, QModelIndex()))
            continue;
        const QModelIndex cell = proxy_->index(row, column);
        if (!cell.data(Qt::DisplayRole).toString().startsWith(wanted, Qt::CaseInsensitive))
            continue;
        // Keeps the current column, so a search in another column does not move the cell that F2
        // would edit.
        const QModelIndex target =
            cell.siblingAtColumn(currentIndex().isValid() ? currentIndex().column() : 0);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        scrollTo(target);
        return;
    }
}

bool TreeViewAdv::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        // Off the rows, the invalid index gives a null item and column -1, for which there is
        // normally no note. A note takes precedence over the model's own tool tip, and the cell's
        // rectangle makes it vanish once the pointer leaves the cell.
        if (const QString note = NoteOf(ItemOf(index), index.column()); !note.isEmpty()) {
            QToolTip::showText(help->globalPos(), note, viewport(), visualRect(index));
            return true;
        }
    }
    return QTreeView::viewportEvent(event);
}

void TreeViewAdv::SetHorizontalGridLines(bool on) {
    gridLines_ = on;
    viewport()->update();
}

// The viewport becomes the control's parent and so owns it. A replaced control is hidden but
// remains the viewport's child. Setting a parent hides a widget, so the update at the end is what
// shows it; null just removes the control.
void TreeViewAdv::SetEmptyListControl(QWidget* control) {
    if (emptyListControl_ != nullptr && emptyListControl_ != control)
        emptyListControl_->hide();
    emptyListControl_ = control;
    if (control != nullptr)
        control->setParent(viewport());
    UpdateEmptyListControl();
}

void TreeViewAdv::UpdateEmptyListControl() {
    if (emptyListControl_ == nullptr)
        return;
    // In a viewport of 400 by 300 the margins leave 352 by 252. A control with a maximum size of
    // 200 by 100 gets that size, centred; one without a limit fills the area.
    const QRect area = viewport()->rect().adjusted(EmptyListMargin, EmptyListMargin,
                                                   -EmptyListMargin, -EmptyListMargin);
    const QSize size = area.size().boundedTo(emptyListControl_->maximumSize());
    QRect geometry(QPoint(), size);
    geometry.moveCenter(area.center());
    emptyListControl_->setGeometry(geometry);
    emptyListControl_->setVisible(RowCount() == 0);
    // Nothing to scroll to in an empty list, however wide its columns.
    setHorizontalScrollBarPolicy(RowCount() == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TreeViewAdv::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    UpdateEmptyListControl();
}

// Scrolling moves the viewport's children; the empty-list control stays centred.
void TreeViewAdv::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    UpdateEmptyListControl();
}

// Widgets hear of a new desktop palette through this event, not through changeEvent.
bool TreeViewAdv::event(QEvent* event) {
    const bool result = QTreeView::event(event);
    // RefreshLook sets palettes, which raises PaletteChange and not this event, so it does not set
    // itself off again.
    if (event->type() == QEvent::ApplicationPaletteChange)
        RefreshLook();
    return result;
}

void TreeViewAdv::RefreshLook() {
    // Asks for the application's palette and not the view's own, which already holds the last
    // look; otherwise each new look would build on the one before.
    look_ = TreeRendering::Current().Renderer()->LookFor(QApplication::palette(this));
    setPalette(look_.palette);
    header_->setPalette(look_.palette);
    setAlternatingRowColors(look_.alternatingRows);
    viewport()->update();
}

} // namespace Corvane::Tessellon::Presentation
