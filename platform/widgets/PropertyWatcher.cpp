// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PropertyWatcher.h"

#include "platform/widgets/BindingSource.h"
#include "platform/widgets/PropertyBinding.h"

namespace Corvane::Tessellon::Presentation {

// Joins a callback to a property through a PropertyBinding that is a child of the watcher.
PropertyWatcher::PropertyWatcher(BindingSource& source, QObject* parent)
    : QObject(parent), source_(source) {}

void PropertyWatcher::WatchProperty(const QString& name, std::function<void()> onChange) {
    auto* property = new PropertyBinding(source_, name, this);
    connect(property, &PropertyBinding::ValueChanged, this, [property, onChange] {
        if (property->Object())
            onChange();
    });
    // The binding attached inside its constructor, before the connection above existed, so the
    // first call for an object already present is made here.
    if (property->Object())
        onChange();
}

} // namespace Corvane::Tessellon::Presentation
