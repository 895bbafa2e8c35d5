// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonStyle.h"

#include <QColor>
#include <QPalette>

namespace Corvane::Tessellon::Presentation {

// The colours a ribbon style paints with.
struct RibbonColorScheme {
    QColor tabRow; // behind the tabs
    QColor tabText;
    QColor panel; // the selected tab and the groups below it
    QColor border;
    QColor text;
    QColor captionText; // group captions
    QColor separator;
    QColor hover;
    QColor hoverBorder;
    QColor pressed;
    QColor accent; // the application menu button, focus marks
    QColor accentText;
    QColor fieldBase; // text and combo boxes
    QColor fieldText;
    QColor selection;
    QColor selectionText;
    bool dark = false;
    // Pure black or white behind the text: frames are drawn in the text colour.
    bool highContrast = false;
    // Buttons are drawn by the desktop style and every colour is the desktop palette's.
    bool systemDrawn = false;

    static RibbonColorScheme For(RibbonStyle style, const QPalette& desktop);
    // The palette for widgets inside the ribbon and for a window that matches it.
    QPalette Palette(const QPalette& desktop) const;
};

} // namespace Corvane::Tessellon::Presentation
