// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ObjectListSource.h"
#include "platform/widgets/TreeColumn.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// A table over a list of QObject items: one row per item, one column per declared column, each
// cell reading and writing an item property by its name. A change of one item updates only the
// cells showing that property; only changes of the list insert, remove or move rows.
class ObjectListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The item of a row, as QObject*.
    static constexpr int ItemRole = Qt::UserRole;
    // A value that orders the column: ticks for times, numbers, the text otherwise.
    static constexpr int SortRole = Qt::UserRole + 1;
    // What is wrong with the row's item (the problem property's text), on every cell; also
    // the cells' tool tip.
    static constexpr int ProblemRole = Qt::UserRole + 2;

    explicit ObjectListModel(QList<TreeColumn> columns, QObject* parent = nullptr);

    void SetSource(ObjectListSource* source);
    // The item text property that says what is wrong with an item; empty when nothing is.
    void SetProblemProperty(const QString& name) { problemProperty_ = name; }
    const TreeColumn& Column(int column) const { return columns_.at(column); }
    // What a cell's marks mean, for Qt::AccessibleDescriptionRole: what a view paints beside the
    // item's properties (the row that plays, a note on a cell).
    using Describer = std::function<QString(const QObject* item, int column)>;
    void SetDescriber(Describer describer) { describer_ = std::move(describer); }
    QObject* ItemAt(int row) const;
    int RowOf(const QObject* item) const { return rows_.value(item, -1); }

    // The first column with a check box, or -1.
    int CheckColumn() const;
    // Checked, unchecked or partially checked over all rows of the check column.
    Qt::CheckState AllCheckState() const;
    // Sets every row's check as one change: one dataChanged over the check column.
    void SetAllChecked(bool checked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private slots:
    void OnItemPropertyChanged(const QString& name);

private:
    void OnInserted(int first, int count);
    void OnRemoved(int first, int count);
    void OnMoved(int from, int to);
    void OnReset();
    void Watch(QObject* item);
    void Unwatch(QObject* item);
    void Reindex(int from);
    bool IsChecked(const QObject* item) const;
    QString Text(const TreeColumn& column, const QVariant& value) const;
    QString ProblemOf(const QObject* item) const;
    QVariant SortValue(const TreeColumn& column, const QVariant& value) const;
    void MarkCheckCountStale();

    QList<TreeColumn> columns_;
    QString problemProperty_;
    Describer describer_;
    QPointer<ObjectListSource> source_;
    QList<QObject*> items_;
    QHash<const QObject*, int> rows_;
    mutable int checkedCount_ = -1; // -1: to be counted
    QString bulkProperty_;          // set on every row by SetAllChecked, told of once
};

} // namespace Corvane::Tessellon::Presentation
