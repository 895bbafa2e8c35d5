// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Gives a binding one interface over an action, a button, a text box or a combo box. An Attach
// call stores the parts and connects their user signals; the setters and getters then use
// whichever part is present. The parts are guarded pointers that turn null when their object is
// deleted, after which they are passed over. GeometryChanged goes out after the widget has
// changed, so that a new layout sees its new state.
RibbonItem::RibbonItem(const QString& name, RibbonElementKind kind, QObject* parent)
    : QObject(parent), kind_(kind) {
    setObjectName(name);
}

void RibbonItem::Attach(QWidget* widget) {
    widget_ = widget;
}

void RibbonItem::Attach(QWidget* widget, QAbstractButton* button) {
    widget_ = widget;
    button_ = button;
    // setChecked does not emit clicked, so SetChecked causes no Toggled. A drop-down button is
    // left unconnected and reports no Triggered.
    if (kind_ == RibbonElementKind::CheckBox)
        connect(button, &QAbstractButton::clicked, this, &RibbonItem::Toggled);
    else if (kind_ != RibbonElementKind::DropDownButton)
        connect(button, &QAbstractButton::clicked, this, &RibbonItem::Triggered);
}

void RibbonItem::Attach(QAction* action) {
    action_ = action;
    connect(action, &QAction::triggered, this, &RibbonItem::Triggered);
}

void RibbonItem::Attach(QWidget* widget, QLineEdit* edit) {
    widget_ = widget;
    edit_ = edit;
    connect(edit, &QLineEdit::textEdited, this, &RibbonItem::TextEdited);
}

void RibbonItem::Attach(QWidget* widget, QComboBox* combo) {
    widget_ = widget;
    combo_ = combo;
    if (combo->isEditable())
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, &RibbonItem::TextEdited);
    // activated comes only from the user's choice and carries an index, so Text() supplies what is
    // reported: the edit text, or a read-only box's entry data.
    connect(combo, &QComboBox::activated, this, [this] { emit TextEdited(Text()); });
}

void RibbonItem::SetEnabled(bool enabled) {
    if (action_)
        action_->setEnabled(enabled);
    if (widget_)
        widget_->setEnabled(enabled);
}

bool RibbonItem::Enabled() const {
    if (action_)
        return action_->isEnabled();
    // WA_ForceDisabled marks a widget disabled in its own right, so a disabled parent does not
    // make the item report false.
    return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void RibbonItem::SetVisible(bool visible) {
    // visible_ starts true, so a first call with true does nothing.
    if (visible == visible_)
        return;
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
    if (widget_)
        widget_->setVisible(visible);
    emit GeometryChanged();
}

void RibbonItem::SetChecked(bool checked) {
    if (action_) {
        // An action or button that is not checkable ignores setChecked, so this must come first.
        action_->setCheckable(true);
        action_->setChecked(checked);
    }
    if (button_) {
        button_->setCheckable(true);
        button_->setChecked(checked);
    }
}

bool RibbonItem::Checked() const {
    return action_ ? action_->isChecked() : button_ && button_->isChecked();
}

void RibbonItem::SetText(const QString& text) {
    if (edit_) {
        // Setting even an equal text would move the cursor to the end while the user types.
        if (edit_->text() != text)
            edit_->setText(text);
        return;
    }
    if (combo_ && !combo_->isEditable()) {
        // findData gives -1 for an unknown name, which becomes entry 0.
        combo_->setCurrentIndex(std::max(combo_->findData(text), 0));
        return;
    }
    if (combo_) {
        if (combo_->currentText() != text)
            combo_->setEditText(text);
        return;
    }
    if (action_)
        action_->setText(text);
    if (button_) {
        button_->setText(text);
        button_->setAccessibleName(text);
        emit GeometryChanged();
    }
}

QString RibbonItem::Text() const {
    if (edit_)
        return edit_->text();
    if (combo_)
        return combo_->isEditable() ? combo_->currentText() : combo_->currentData().toString();
    if (action_)
        return action_->text();
    return button_ ? button_->text() : QString();
}

void RibbonItem::SetChoices(const QStringList& choices) {
    if (!combo_)
        return;
    // Clearing and refilling the list overwrites the edit text, so it is kept and put back.
    const QString text = combo_->currentText();
    combo_->clear();
    combo_->addItems(choices);
    combo_->setEditText(text);
}

QLineEdit* RibbonItem::LineEdit() const {
    if (edit_)
        return edit_;
    return combo_ ? combo_->lineEdit() : nullptr;
}

} // namespace Corvane::Tessellon::Presentation
