// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ObservableObject.h"

namespace Corvane::Tessellon::Presentation {

// Subclasses call this directly or through SetProperty, which has stored the value by then.
void ObservableObject::NotifyPropertyChanged(const QString& name) {
    emit PropertyChanged(name);
}

} // namespace Corvane::Tessellon::Presentation
