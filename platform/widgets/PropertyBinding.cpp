// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PropertyBinding.h"

#include "platform/framework/ObservableObject.h"
#include "platform/widgets/BindingSource.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Ties a property name to whichever object is current and reports when its value may differ. Both
// constructors find the QMetaProperty first and then go through Attach, which swaps the connection
// and emits ValueChanged. Value and SetValue use that property on object_, which turns null when
// the object is deleted.
PropertyBinding::PropertyBinding(BindingSource& source, const QString& name, QObject* parent)
    : QObject(parent), name_(name), property_(source.Resolve(name)) {
    connect(&source, &BindingSource::DataSourceChanged, this, &PropertyBinding::Attach);
    if (!source.Initializing())
        Attach(source.DataSource());
}

PropertyBinding::PropertyBinding(QObject& object, const QString& name, QObject* parent)
    : QObject(parent), name_(name) {
    const QMetaObject* type = object.metaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        throw std::logic_error(std::string("binding: ") + type->className() + " has no property " +
                               name.toStdString());
    property_ = type->property(index);
    Attach(&object);
}

void PropertyBinding::Attach(QObject* object) {
    // Without this a former object would go on reporting its changes here.
    if (object_)
        disconnect(object_, nullptr, this, nullptr);
    object_ = object;
    if (auto* observable = qobject_cast<ObservableObject*>(object))
        connect(observable, &ObservableObject::PropertyChanged, this,
                &PropertyBinding::OnPropertyChanged);
    // Emitted for a null object too, so that listeners drop the old value.
    emit ValueChanged();
}

void PropertyBinding::OnPropertyChanged(const QString& name) {
    if (name == name_)
        emit ValueChanged();
}

QVariant PropertyBinding::Value() const {
    return object_ ? property_.read(object_) : QVariant();
}

bool PropertyBinding::SetValue(const QVariant& value) {
    if (!object_ || !property_.isWritable())
        return false;
    QVariant converted = value;
    // Converts a copy in place; a failed conversion leaves the object untouched.
    if (!converted.convert(property_.metaType()))
        return false;
    if (!property_.write(object_, converted))
        return false;
    // A store without change signals of its own still shows the new value everywhere.
    if (!qobject_cast<ObservableObject*>(object_))
        emit ValueChanged();
    return true;
}

} // namespace Corvane::Tessellon::Presentation
