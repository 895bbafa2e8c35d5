// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonStyle.h"

namespace Corvane::Tessellon::Presentation {

// Keeps the tree-grids' renderer and colours in step with the ribbon's colour style.
class RibbonTheme {
public:
    RibbonTheme() = delete;

    // Registers ApplyCurrentStyle with the style service, once per process.
    static void EnsureInstalled();
    static void ApplyCurrentStyle();
    // Values outside the fourteen styles change nothing.
    static void ApplyStyle(RibbonStyle style);

private:
    static bool installed_;
};

} // namespace Corvane::Tessellon::Presentation
