// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeColorTable.h"

#include "platform/widgets/RibbonStyleManager.h"

namespace Corvane::Tessellon::Presentation {

// Copies the ribbon's current colour scheme into the table once, so a later change of scheme does
// not reach a table already made; the drop mark contrasts with it, white on dark and black
// otherwise.
TreeColorTable::TreeColorTable() {
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    background_ = scheme.fieldBase;
    text_ = scheme.fieldText;
    selection_ = scheme.selection;
    selectionText_ = scheme.selectionText;
    header_ = scheme.panel;
    headerText_ = scheme.text;
    gridLine_ = scheme.separator;
    dropMark_ = scheme.dark ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace Corvane::Tessellon::Presentation
