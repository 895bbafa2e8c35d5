// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace Corvane::Tessellon::Presentation {

// How a tree-grid looks: the palette its rows, header and editors are drawn with, and the few
// marks the view draws itself.
struct TreeLook {
    QPalette palette;
    bool alternatingRows = false;
    QColor gridLine;
    QColor dropMark;
};

// Draws every tree-grid of the process (see TreeRendering).
class TreeRenderer {
public:
    virtual ~TreeRenderer() = default;

    // The look for a view whose desktop palette is desktop.
    virtual TreeLook LookFor(const QPalette& desktop) const = 0;
};

} // namespace Corvane::Tessellon::Presentation
