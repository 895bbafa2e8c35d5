// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeCellDelegate.h"

#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/ObjectListModel.h"
#include "platform/widgets/TimeSpinBox.h"
#include "platform/widgets/TreeViewAdv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

namespace Corvane::Tessellon::Presentation {

namespace {

// Set on a time editor once it is closed.
constexpr char ClosedProperty[] = "closed";

} // namespace

TreeCellDelegate::TreeCellDelegate(const ObjectListModel& model, EditorShowing onEditorShowing,
                                   QObject* parent)
    : QStyledItemDelegate(parent), model_(model), onEditorShowing_(std::move(onEditorShowing)) {}

QWidget* TreeCellDelegate::CreateTimeEditor(QWidget* parent) const {
    auto* picker = new DurationPicker(parent);
    // The picker's own focus-out does not reach the view's editor filter; commit and close
    // once the focus has left the picker. An editor already closed (by Enter, Escape or the
    // view, which hides it) loses the focus too: that is no edit to commit.
    connect(picker->SpinBox(), &TimeSpinBox::editingFinished, this, [this, picker] {
        if (picker->isAncestorOf(QApplication::focusWidget()) || !picker->isVisible() ||
            picker->property(ClosedProperty).toBool())
            return;
        emit const_cast<TreeCellDelegate*>(this)->commitData(picker);
        Close(picker, NoHint);
    });
    picker->SpinBox()->installEventFilter(const_cast<TreeCellDelegate*>(this));
    return picker;
}

// Enter takes a time that reads and lies in range, and otherwise keeps the editor open with the
// reason shown; Escape leaves the old time. The spin box would take both keys itself.
bool TreeCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* spin = qobject_cast<TimeSpinBox*>(watched);
    if (spin == nullptr)
        return QStyledItemDelegate::eventFilter(watched, event);
    // The spin box is not the view's editor: its other events are none of the view's business.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* picker = qobject_cast<DurationPicker*>(spin->parentWidget());
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (picker == nullptr)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (spin->Accept()) {
            emit commitData(picker);
            Close(picker, NoHint);
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        Close(picker, RevertModelCache);
        return true;
    }
    return false;
}

void TreeCellDelegate::Close(QWidget* editor, EndEditHint hint) const {
    editor->setProperty(ClosedProperty, true);
    emit const_cast<TreeCellDelegate*>(this)->closeEditor(editor, hint);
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
    if (auto* picker = qobject_cast<DurationPicker*>(editor)) {
        picker->SetValue(index.data(Qt::EditRole).value<TimeSpan>());
        picker->BeginEdit();
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor))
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

// A row whose item has a problem is red, selected or not, as a refused time is in its editor.
void TreeCellDelegate::MarkProblem(QStyleOptionViewItem* option) {
    option->backgroundBrush = QColor(0xff, 0xe8, 0xe8);
    option->palette.setColor(QPalette::Text, QColor(0xc0, 0x10, 0x10));
    option->palette.setColor(QPalette::Highlight, QColor(0xc0, 0x10, 0x10));
    option->palette.setColor(QPalette::HighlightedText, Qt::white);
}

// The rows of unchecked items are dimmed: they take no part in what the list is for. The marked
// row has its mark before the first cell, a noted item its note's icon in the note column.
void TreeCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(ObjectListModel::ProblemRole).toString().isEmpty())
        MarkProblem(option);
    const int checkColumn = model_.CheckColumn();
    if (checkColumn >= 0 &&
        index.siblingAtColumn(checkColumn).data(Qt::CheckStateRole).value<Qt::CheckState>() ==
            Qt::Unchecked) {
        const QColor dim = option->palette.color(QPalette::Disabled, QPalette::Text);
        option->palette.setColor(QPalette::Text, dim);
        option->palette.setColor(QPalette::WindowText, dim);
    }
    const auto* view = qobject_cast<const TreeViewAdv*>(option->widget);
    if (view == nullptr)
        return;
    const QObject* item = index.data(ObjectListModel::ItemRole).value<QObject*>();
    QIcon icon;
    if (index.column() == 0 && item == view->MarkedItem())
        icon = view->MarkIcon();
    else if (!view->NoteOf(item, index.column()).isEmpty())
        icon = view->NoteIcon(index.column());
    if (!icon.isNull()) {
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

QSize TreeCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));
    return size;
}

// At least as wide as the editor needs to show a whole time, past its column if need be.
void TreeCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    QRect area = option.rect;
    area.setWidth(std::max(area.width(), editor->sizeHint().width()));
    editor->setGeometry(area);
}

} // namespace Corvane::Tessellon::Presentation
