// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace Corvane::Tessellon::Presentation {

class PropertyBinding;
class RibbonItem;

enum class BindingDirection {
    // The control shows the property and writes what the user enters back, at every change.
    TwoWay,
    // The control only shows the property.
    OneWay,
};

// Joins a value of a control to a bound property: the control shows every new value; in the
// two-way direction, what the user enters is written back at once. A value the property does not
// take (text that is no number) leaves the property unchanged.
class ControlBinding final : public QObject {
    Q_OBJECT

public:
    using Show = std::function<void(const QVariant& value)>;

    ControlBinding(PropertyBinding* property, Show show, BindingDirection direction,
                   QObject* parent = nullptr);

    // A ribbon text box, combo box or check box.
    static ControlBinding* BindText(RibbonItem& item, PropertyBinding* property,
                                    BindingDirection direction);
    static ControlBinding* BindChecked(RibbonItem& item, PropertyBinding* property,
                                       BindingDirection direction);
    // Any Qt property of a widget, one way (a label's text, a progress bar's visibility).
    static ControlBinding* BindQtProperty(QObject& control, const char* qtProperty,
                                          PropertyBinding* property);

    // What the user entered; written to the property in the two-way direction.
    void Push(const QVariant& value);

private:
    void Refresh();

    PropertyBinding* property_;
    Show show_;
    BindingDirection direction_;
    bool pushing_ = false;
};

} // namespace Corvane::Tessellon::Presentation
