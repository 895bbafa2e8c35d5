// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ControlBinding.h"

#include "platform/widgets/PropertyBinding.h"
#include "platform/widgets/RibbonItem.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QWidget>

namespace Corvane::Tessellon::Presentation {

ControlBinding::ControlBinding(PropertyBinding* property, Show show, BindingDirection direction,
                               QObject* parent)
    : QObject(parent), property_(property), show_(std::move(show)), direction_(direction) {
    property_->setParent(this);
    connect(property_, &PropertyBinding::ValueChanged, this, &ControlBinding::Refresh);
    Refresh();
}

void ControlBinding::Refresh() {
    // The control already shows what the user is entering.
    if (pushing_ || !property_->Object())
        return;
    show_(property_->Value());
}

void ControlBinding::Push(const QVariant& value) {
    if (direction_ != BindingDirection::TwoWay)
        return;
    pushing_ = true;
    property_->SetValue(value);
    pushing_ = false;
}

namespace {

bool IsUnsigned(QMetaType type) {
    return type.id() == QMetaType::UInt || type.id() == QMetaType::ULongLong ||
           type.id() == QMetaType::UShort;
}

// A number's box takes digits only: a key or a paste that would make it no number is refused as a
// whole, with a word why, so that the box never shows what will not be written.
void RefuseAllButDigits(QLineEdit& edit) {
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
    edit.setValidator(new QRegularExpressionValidator(digits, &edit));
    QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [&edit] {
        QToolTip::showText(edit.mapToGlobal(edit.rect().bottomLeft()),
                           ControlBinding::tr("Only digits: this box holds a number."), &edit);
    });
}

} // namespace

ControlBinding* ControlBinding::BindText(RibbonItem& item, PropertyBinding* property,
                                         BindingDirection direction) {
    // An unsigned number's box is empty for none (zero), and emptying it sets none.
    const bool number = IsUnsigned(property->Type());
    auto* binding = new ControlBinding(
        property,
        [&item, number](const QVariant& value) {
            const QString text = number && value.toULongLong() == 0 ? QString() : value.toString();
            if (item.Text() != text)
                item.SetText(text);
        },
        direction, &item);
    if (QLineEdit* edit = item.LineEdit(); edit && number)
        RefuseAllButDigits(*edit);
    connect(&item, &RibbonItem::TextEdited, binding, [binding, number](const QString& text) {
        binding->Push(number && text.trimmed().isEmpty() ? QVariant(0U) : QVariant(text));
    });
    return binding;
}

ControlBinding* ControlBinding::BindChecked(RibbonItem& item, PropertyBinding* property,
                                            BindingDirection direction) {
    auto* binding = new ControlBinding(
        property, [&item](const QVariant& value) { item.SetChecked(value.toBool()); }, direction,
        &item);
    connect(&item, &RibbonItem::Toggled, binding,
            [binding](bool checked) { binding->Push(checked); });
    return binding;
}

ControlBinding* ControlBinding::BindQtProperty(QObject& control, const char* qtProperty,
                                               PropertyBinding* property) {
    return new ControlBinding(
        property,
        [&control, qtProperty](const QVariant& value) { control.setProperty(qtProperty, value); },
        BindingDirection::OneWay, &control);
}

} // namespace Corvane::Tessellon::Presentation
