// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace Corvane::Tessellon::Presentation {

class ObjectListModel;

// Draws and edits the cells of a tree-grid by their column's kind: a DurationPicker for times, a
// spin box for numbers, a line edit for text. Tells its owner before an editor shows.
class TreeCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using EditorShowing = std::function<void(QWidget* editor, const QModelIndex& index)>;

    TreeCellDelegate(const ObjectListModel& model, EditorShowing onEditorShowing,
                     QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void MarkProblem(QStyleOptionViewItem* option);
    QWidget* CreateTimeEditor(QWidget* parent) const;
    void Close(QWidget* editor, EndEditHint hint) const;

    const ObjectListModel& model_;
    EditorShowing onEditorShowing_;
};

} // namespace Corvane::Tessellon::Presentation
