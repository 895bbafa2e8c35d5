// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Corvane::Tessellon::Presentation {

class BindingSource;

// One property reached by its name: on the object a BindingSource stands for, or on a fixed
// object. The name is checked when the binding is made. Changes are the object's
// PropertyChanged(name) when it is an ObservableObject, and every switch of the source's object.
class PropertyBinding final : public QObject {
    Q_OBJECT

public:
    PropertyBinding(BindingSource& source, const QString& name, QObject* parent = nullptr);
    PropertyBinding(QObject& object, const QString& name, QObject* parent = nullptr);

    QString Name() const { return name_; }
    QMetaType Type() const { return property_.metaType(); }
    // The object the name is read on now, or none.
    QObject* Object() const { return object_; }
    // Invalid while there is no object.
    QVariant Value() const;
    // Converts value to the property's type and stores it; false, with nothing stored, when
    // there is no object or the value does not convert (text that is no number, for a number).
    bool SetValue(const QVariant& value);

signals:
    // The value may differ: the property changed, or the object did.
    void ValueChanged();

private:
    void Attach(QObject* object);
    void OnPropertyChanged(const QString& name);

    QString name_;
    QMetaProperty property_;
    QPointer<QObject> object_;
};

} // namespace Corvane::Tessellon::Presentation
