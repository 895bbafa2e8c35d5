// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// The ribbon's colour styles: light, dark and high-contrast families drawn in the ribbon's own
// colours, and three plain ones that the desktop style draws in the desktop palette.
enum class RibbonStyle {
    LightBlue = 0,
    LightSilver = 1,
    LightGreen = 2,
    LightOrange = 3,
    LightPurple = 4,
    DarkBlue = 5,
    DarkGray = 6,
    DarkGreen = 7,
    HighContrastBlack = 8,
    HighContrastWhite = 9,
    HighContrastYellow = 10,
    PlainLight = 11,
    PlainDark = 12,
    PlainHighContrast = 13,
};

constexpr int RibbonStyleCount = 14;

} // namespace Corvane::Tessellon::Presentation
