// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RibbonTheme.h"

#include "platform/widgets/ColorTableRenderer.h"
#include "platform/widgets/PlainTreeRenderer.h"
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/TreeColorTableAlt.h"
#include "platform/widgets/TreeRendering.h"

namespace Corvane::Tessellon::Presentation {

// Picks the renderer and row colours of tree-grids from the ribbon style: a one-time registration
// makes the style service call back, the callback reads the current style, and a switch maps it to
// a renderer and, for coloured styles, a colour table.
bool RibbonTheme::installed_ = false;

void RibbonTheme::EnsureInstalled() {
    if (installed_)
        return;
    // The flag is set ahead of the registration, so later calls return early and no second
    // listener is added.
    installed_ = true;
    RibbonStyleManager::AddStyleListener(&RibbonTheme::ApplyCurrentStyle);
}

void RibbonTheme::ApplyCurrentStyle() {
    ApplyStyle(RibbonStyleManager::GetCurrentStyle());
}

// The grey and dark styles shade every other row; the plain ones draw as the desktop does.
void RibbonTheme::ApplyStyle(RibbonStyle style) {
    switch (style) {
    case RibbonStyle::LightSilver:
    case RibbonStyle::DarkBlue:
    case RibbonStyle::DarkGray:
    case RibbonStyle::DarkGreen:
        TreeRendering::Current().SetRenderer(&ColorTableRenderer::Default());
        ColorTableRenderer::Default().SetColorTable(std::make_shared<TreeColorTableAlt>());
        break;
    case RibbonStyle::LightBlue:
    case RibbonStyle::LightGreen:
    case RibbonStyle::LightOrange:
    case RibbonStyle::LightPurple:
    case RibbonStyle::HighContrastBlack:
    case RibbonStyle::HighContrastWhite:
    case RibbonStyle::HighContrastYellow:
        TreeRendering::Current().SetRenderer(&ColorTableRenderer::Default());
        // Both coloured groups share one default renderer, so this group must put the base table
        // back or the alternate one would stay.
        ColorTableRenderer::Default().SetColorTable(std::make_shared<TreeColorTable>());
        break;
    case RibbonStyle::PlainLight:
    case RibbonStyle::PlainDark:
    case RibbonStyle::PlainHighContrast:
        // No table is set here; the one left on the other renderer is replaced when a coloured
        // style returns.
        TreeRendering::Current().SetRenderer(&PlainTreeRenderer::Default());
        break;
    default:
        break;
    }
}

} // namespace Corvane::Tessellon::Presentation
