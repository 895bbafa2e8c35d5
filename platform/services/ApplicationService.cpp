// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ApplicationService.h"

#include <QCoreApplication>

namespace Corvane::Tessellon::Presentation {

// Handles the Qt events waiting for the calling thread, whose handlers run before this returns;
// does nothing without an application object.
void ApplicationService::ProcessPendingMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace Corvane::Tessellon::Presentation
