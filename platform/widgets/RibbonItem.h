// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonElement.h"

#include <QObject>
#include <QPointer>

class QAction;
class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace Corvane::Tessellon::Presentation {

// A built ribbon element or group, found by its declared name, through which a binding
// drives it: enabled, visible, checked and text, and the signals of what the user did.
class RibbonItem final : public QObject {
    Q_OBJECT

public:
    RibbonItem(const QString& name, RibbonElementKind kind, QObject* parent = nullptr);

    QString Name() const { return objectName(); }
    RibbonElementKind Kind() const { return kind_; }

    void SetEnabled(bool enabled);
    bool Enabled() const;
    // Whether the item is meant to show (as declared or set), whether or not its ribbon shows.
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    void SetChecked(bool checked);
    bool Checked() const;
    // A button's or entry's caption; a text or combo box's text (of a read-only combo box, the
    // name of its entry: a text that names none chooses the first).
    void SetText(const QString& text);
    QString Text() const;
    // An editable combo box's drop-down list.
    void SetChoices(const QStringList& choices);
    // The text box of a text or combo box item; none for other kinds.
    QLineEdit* LineEdit() const;

    // What the item is made of; one or the other.
    QWidget* Widget() const { return widget_; }
    QAction* Action() const { return action_; }

    void Attach(QWidget* widget);
    void Attach(QWidget* widget, QAbstractButton* button);
    void Attach(QAction* action);
    void Attach(QWidget* widget, QLineEdit* edit);
    void Attach(QWidget* widget, QComboBox* combo);

signals:
    // A button's main part or an entry was clicked.
    void Triggered();
    // The user checked or cleared a check box.
    void Toggled(bool checked);
    // The user edited a box's text.
    void TextEdited(const QString& text);
    // The item's size may have changed: its group is to be laid out again.
    void GeometryChanged();

private:
    RibbonElementKind kind_;
    bool visible_ = true;
    QPointer<QWidget> widget_;
    QPointer<QAction> action_;
    QPointer<QAbstractButton> button_;
    QPointer<QLineEdit> edit_;
    QPointer<QComboBox> combo_;
};

} // namespace Corvane::Tessellon::Presentation
