// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace Corvane::Tessellon::Presentation {

// Picks a dialog's owner from the application's widgets; the last resort passes over hidden
// windows and dialogs, tools or popups, and with none left the result is null.
QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace Corvane::Tessellon::Presentation
