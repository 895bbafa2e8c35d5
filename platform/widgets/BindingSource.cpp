// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/BindingSource.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Checks objects and property names against one declared class and tells listeners when the object
// changes. An object is checked only if a type is set by then, while Resolve fails without one.
// Between BeginInit and EndInit a new object is stored without a signal; EndInit then sends one,
// even when the object is null.
void BindingSource::SetDataSource(QObject* source) {
    if (source && type_ && !source->metaObject()->inherits(type_))
        throw std::logic_error(std::string("binding source: ") + source->metaObject()->className() +
                               " is not a " + type_->className());
    source_ = source;
    if (!initializing_)
        emit DataSourceChanged(source_);
}

void BindingSource::EndInit() {
    initializing_ = false;
    emit DataSourceChanged(source_);
}

QMetaProperty BindingSource::Resolve(const QString& name) const {
    if (!type_)
        throw std::logic_error("binding source: no data source type declared before binding " +
                               name.toStdString());
    const int index = type_->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        throw std::logic_error(std::string("binding source: ") + type_->className() +
                               " has no property " + name.toStdString());
    return type_->property(index);
}

} // namespace Corvane::Tessellon::Presentation
