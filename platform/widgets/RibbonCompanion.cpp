// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonCompanion.h"

#include "platform/widgets/Ribbon.h"
#include "platform/widgets/RibbonStyleManager.h"

#include <QEvent>
#include <QGuiApplication>

namespace Corvane::Tessellon::Presentation {

// Applies the palette at once, then again on each StyleChanged signal and whenever the ribbon gets
// a new parent. The ribbon must not be null here, but may be destroyed first: the QPointer then
// turns null and Apply does nothing.
RibbonCompanion::RibbonCompanion(Ribbon* ribbon, bool matchWindow, QObject* parent)
    : QObject(parent), ribbon_(ribbon), matchWindow_(matchWindow) {
    connect(&RibbonStyleManager::Instance(), &RibbonStyleManager::StyleChanged, this,
            &RibbonCompanion::Apply);
    // The ribbon may be put into its window later; apply when it is.
    ribbon_->installEventFilter(this);
    Apply();
}

bool RibbonCompanion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ribbon_ && event->type() == QEvent::ParentChange)
        Apply();
    return QObject::eventFilter(watched, event);
}

void RibbonCompanion::Apply() {
    if (!matchWindow_ || !ribbon_)
        return;
    QWidget* window = ribbon_->window();
    // A ribbon without a parent is its own window; its palette is left alone until ParentChange
    // brings it here again.
    if (window == ribbon_)
        return;
    const QPalette desktop = QGuiApplication::palette();
    window->setPalette(RibbonStyleManager::CurrentScheme().Palette(desktop));
}

} // namespace Corvane::Tessellon::Presentation
