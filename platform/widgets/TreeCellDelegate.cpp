#include "platform/widgets/TreeCellDelegate.h"

#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/ObjectListModel.h"
#include "platform/widgets/TimeSpinBox.h"

#include <QApplication>
#include <QSpinBox>

namespace Corvane::Tessellon::Presentation {

TreeCellDelegate::TreeCellDelegate(const ObjectListModel& model, EditorShowing onEditorShowing,
                                   QObject* parent)
    : QStyledItemDelegate(parent), model_(model), onEditorShowing_(std::move(onEditorShowing)) {}

QWidget* TreeCellDelegate::CreateTimeEditor(QWidget* parent) const {
    auto* picker = new DurationPicker(parent);
    // The picker's own focus-out does not reach the view's editor filter; commit and close
    // once the focus has left the picker.
    connect(picker->SpinBox(), &TimeSpinBox::editingFinished, this, [this, picker] {
        if (picker->isAncestorOf(QApplication::focusWidget()))
            return;
        emit const_cast<TreeCellDelegate*>(this)->commitData(picker);
        emit const_cast<TreeCellDelegate*>(this)->closeEditor(picker);
    });
    return picker;
}

QWidget* TreeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const TreeColumn& column = model_.Column(index.column());
    QWidget* editor = nullptr;
    if (column.kind == TreeCellKind::TimeSpan) {
        editor = CreateTimeEditor(parent);
    } else if (column.kind == TreeCellKind::Number) {
        auto* spin = new QSpinBox(parent);
        spin->setRange(column.minimum, column.maximum);
        spin->setSingleStep(column.step);
        editor = spin;
    } else {
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (editor != nullptr && onEditorShowing_)
        onEditorShowing_(editor, index);
    return editor;
}

void TreeCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* picker = qobject_cast<DurationPicker*>(editor))
        picker->SetValue(index.data(Qt::EditRole).value<TimeSpan>());
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(index.data(Qt::EditRole).toInt());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TreeCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* picker = qobject_cast<DurationPicker*>(editor))
        model->setData(index, QVariant::fromValue(picker->Value()), Qt::EditRole);
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        model->setData(index, spin->value(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

QSize TreeCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));
    return size;
}

void TreeCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

} // namespace Corvane::Tessellon::Presentation
