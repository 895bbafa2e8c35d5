// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ObjectListModel.h"

#include "platform/framework/TimeFormat.h"
#include "platform/framework/TimeSpan.h"

namespace Corvane::Tessellon::Presentation {

// Mirrors an ObjectListSource as table rows and turns property changes of the items into cell
// updates. SetSource connects the source's signals and reads the list through OnReset; from then
// on OnInserted, OnRemoved and OnMoved keep items_ (the row order) and rows_ (item to row) in
// step. items_ is the model's own copy, so rowCount still gives the old count when a source that
// has already changed announces it, as Qt's begin calls need. data reads properties by name on
// request, while OnItemPropertyChanged looks up the sender's row. The count of checked rows is
// cached and taken anew on demand.
ObjectListModel::ObjectListModel(QList<TreeColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void ObjectListModel::SetSource(ObjectListSource* source) {
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &ObjectListSource::Inserted, this, &ObjectListModel::OnInserted);
        connect(source_, &ObjectListSource::Removed, this, &ObjectListModel::OnRemoved);
        connect(source_, &ObjectListSource::Moved, this, &ObjectListModel::OnMoved);
        connect(source_, &ObjectListSource::Reset, this, &ObjectListModel::OnReset);
    }
    // Also runs for a null source: OnReset then unwatches the old items and leaves the model
    // empty.
    OnReset();
}

// An invalid index has row -1 and so gives null here, which lets data and setData leave before
// they look up a column.
QObject* ObjectListModel::ItemAt(int row) const {
    return row >= 0 && row < items_.size() ? items_.at(row) : nullptr;
}

int ObjectListModel::CheckColumn() const {
    for (int c = 0; c < columns_.size(); ++c)
        if (!columns_.at(c).checkProperty.isEmpty())
            return c;
    return -1;
}

// Needs a check column: with CheckColumn() at -1 the lookup would be out of range, so callers test
// for one first.
bool ObjectListModel::IsChecked(const QObject* item) const {
    return item->property(columns_.at(CheckColumn()).checkProperty.toUtf8().constData()).toBool();
}

Qt::CheckState ObjectListModel::AllCheckState() const {
    if (CheckColumn() < 0 || items_.isEmpty())
        return Qt::Unchecked;
    // Counted only when stale, so repeated header paints cost no pass over the rows. With 3 rows
    // and 2 checked the count is 2, neither 0 nor 3, which gives PartiallyChecked.
    if (checkedCount_ < 0)
        checkedCount_ = std::count_if(items_.cbegin(), items_.cend(),
                                      [this](const QObject* item) { return IsChecked(item); });
    if (checkedCount_ == 0)
        return Qt::Unchecked;
    return checkedCount_ == items_.size() ? Qt::Checked : Qt::PartiallyChecked;
}

// One change of the column, not one per row: a view repaints once, a list tells of it once.
void ObjectListModel::SetAllChecked(bool checked) {
    const int column = CheckColumn();
    if (column < 0 || !source_ || items_.isEmpty())
        return;
    // While this name is set, OnItemPropertyChanged drops the items' own signals for it; the
    // single dataChanged below stands for them.
    bulkProperty_ = columns_.at(column).checkProperty;
    source_->SetEveryProperty(bulkProperty_.toUtf8(), checked);
    // Must be cleared again, or later changes of a single item's check would go unnoticed.
    bulkProperty_.clear();
    emit dataChanged(index(0, column), index(items_.size() - 1, column), {Qt::CheckStateRole});
    MarkCheckCountStale();
}

int ObjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : items_.size();
}

int ObjectListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_.size();
}

// A column's own format wins over its kind. A check box column without one has no text, since its
// state is told through CheckStateRole.
QString ObjectListModel::Text(const TreeColumn& column, const QVariant& value) const {
    if (column.format)
        return column.format(value);
    if (column.kind == TreeCellKind::TimeSpan)
        return TimeFormat::FormatTime(value.value<TimeSpan>());
    return column.kind == TreeCellKind::CheckBox ? QString() : value.toString();
}

QString ObjectListModel::ProblemOf(const QObject* item) const {
    return problemProperty_.isEmpty()
               ? QString()
               : item->property(problemProperty_.toUtf8().constData()).toString();
}

// Times are ordered by ticks and numbers by value, because their texts would sort wrongly: "10"
// comes before "9" as text.
QVariant ObjectListModel::SortValue(const TreeColumn& column, const QVariant& value) const {
    if (column.kind == TreeCellKind::TimeSpan)
        return QVariant::fromValue(value.value<TimeSpan>().Ticks());
    if (column.kind == TreeCellKind::Number)
        return value.toLongLong();
    if (column.kind == TreeCellKind::CheckBox)
        return value.toBool() ? 1 : 0;
    return Text(column, value);
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
    QObject* item = ItemAt(index.row());
    if (item == nullptr)
        return {};
    const TreeColumn& column = columns_.at(index.column());
    if (role == ItemRole)
        return QVariant::fromValue(item);
    // These roles depend on the item rather than on the column's property, so they are answered
    // before the test for an empty property. Empty texts become an invalid QVariant, meaning no
    // value for the role.
    if (role == Qt::AccessibleDescriptionRole) {
        const QString description = describer_ ? describer_(item, index.column()) : QString();
        return description.isEmpty() ? QVariant() : description;
    }
    if (role == ProblemRole || role == Qt::ToolTipRole) {
        const QString problem = ProblemOf(item);
        return problem.isEmpty() ? QVariant() : problem;
    }
    if (role == Qt::CheckStateRole && !column.checkProperty.isEmpty())
        return IsChecked(item) ? Qt::Checked : Qt::Unchecked;
    if (column.property.isEmpty())
        return {};
    const QVariant value = item->property(column.property.toUtf8().constData());
    switch (role) {
    case Qt::DisplayRole:
        // A zero time can show another property in its place. Only the displayed text changes;
        // editing and sorting still use the time itself.
        if (!column.zeroProperty.isEmpty() && value.value<TimeSpan>().IsZero())
            return Text(column, item->property(column.zeroProperty.toUtf8().constData()));
        return Text(column, value);
    case Qt::EditRole:
        return value;
    case SortRole:
        return SortValue(column, value);
    case Qt::TextAlignmentRole:
        return column.kind == TreeCellKind::Text ? QVariant()
                                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Emits nothing itself: the cell is refreshed when the item announces the change with
// PropertyChanged. A partially checked value is stored as false, since only Qt::Checked counts as
// true.
bool ObjectListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    QObject* item = ItemAt(index.row());
    if (item == nullptr)
        return false;
    const TreeColumn& column = columns_.at(index.column());
    if (role == Qt::CheckStateRole && !column.checkProperty.isEmpty())
        return item->setProperty(column.checkProperty.toUtf8().constData(),
                                 value.value<Qt::CheckState>() == Qt::Checked);
    if (role == Qt::EditRole && column.editable)
        return item->setProperty(column.property.toUtf8().constData(), value);
    return false;
}

Qt::ItemFlags ObjectListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the area outside the rows; drops are accepted there, while the
    // cells do not carry the drop flag.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const TreeColumn& column = columns_.at(index.column());
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!column.checkProperty.isEmpty())
        result |= Qt::ItemIsUserCheckable;
    if (column.editable)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ObjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return {};
    if (role == Qt::DisplayRole)
        return columns_.at(section).header;
    if (role == Qt::CheckStateRole && section == CheckColumn())
        return AllCheckState();
    return {};
}

void ObjectListModel::OnItemPropertyChanged(const QString& name) {
    // sender() is the item only while its signal is being delivered, so this slot must not be
    // called directly.
    const int row = RowOf(sender());
    if (row < 0 || name == bulkProperty_)
        return;
    if (!problemProperty_.isEmpty() && name == problemProperty_)
        emit dataChanged(index(row, 0), index(row, columns_.size() - 1),
                         {ProblemRole, Qt::ToolTipRole});
    // Runs through all columns without stopping at the first match, because several can show the
    // same property.
    for (int c = 0; c < columns_.size(); ++c) {
        const TreeColumn& column = columns_.at(c);
        const bool check = column.checkProperty == name;
        if (column.property != name && !check)
            continue;
        const QModelIndex cell = index(row, c);
        emit dataChanged(cell, cell);
        if (check)
            MarkCheckCountStale();
    }
}

void ObjectListModel::MarkCheckCountStale() {
    // The next AllCheckState counts again; the header signal makes a view ask for it.
    checkedCount_ = -1;
    const int column = CheckColumn();
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void ObjectListModel::Watch(QObject* item) {
    // Items are any QObject; those that announce changes do it with PropertyChanged(name).
    if (item->metaObject()->indexOfSignal("PropertyChanged(QString)") >= 0)
        connect(item, SIGNAL(PropertyChanged(QString)), this, SLOT(OnItemPropertyChanged(QString)));
}

void ObjectListModel::Unwatch(QObject* item) {
    disconnect(item, nullptr, this, nullptr);
}

// Rows before from keep their numbers, so callers pass the lowest row that changed.
void ObjectListModel::Reindex(int from) {
    for (int row = from; row < items_.size(); ++row)
        rows_.insert(items_.at(row), row);
}

void ObjectListModel::OnInserted(int first, int count) {
    beginInsertRows({}, first, first + count - 1);
    for (int i = 0; i < count; ++i) {
        // The source already holds the new items at their final positions, so they can be read by
        // row number.
        QObject* item = source_->At(first + i);
        items_.insert(first + i, item);
        Watch(item);
    }
    Reindex(first);
    endInsertRows();
    MarkCheckCountStale();
}

void ObjectListModel::OnRemoved(int first, int count) {
    beginRemoveRows({}, first, first + count - 1);
    for (int i = 0; i < count; ++i) {
        // Taken from items_, because the source has already dropped these items.
        QObject* item = items_.at(first + i);
        Unwatch(item);
        rows_.remove(item);
    }
    items_.remove(first, count);
    Reindex(first);
    endRemoveRows();
    MarkCheckCountStale();
}

void ObjectListModel::OnMoved(int from, int to) {
    // Qt wants the row before which the item lands, counted before the move. Moving 1 to 3
    // therefore passes 4, while moving 3 to 1 passes 1. The checked count stays valid, as no item
    // comes or goes.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    items_.move(from, to);
    Reindex(std::min(from, to));
    endMoveRows();
}

void ObjectListModel::OnReset() {
    beginResetModel();
    // Old items are unwatched first; one that is also in the new list would otherwise be connected
    // twice.
    for (QObject* item : std::as_const(items_))
        Unwatch(item);
    items_.clear();
    rows_.clear();
    for (int i = 0; source_ && i < source_->Count(); ++i) {
        items_.append(source_->At(i));
        Watch(items_.last());
    }
    Reindex(0);
    endResetModel();
    MarkCheckCountStale();
}

} // namespace Corvane::Tessellon::Presentation
