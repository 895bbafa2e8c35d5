// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/TreeRenderer.h"

namespace Corvane::Tessellon::Presentation {

// Draws tree-grids as the desktop style does, in the desktop palette.
class PlainTreeRenderer final : public TreeRenderer {
public:
    static PlainTreeRenderer& Default();

    TreeLook LookFor(const QPalette& desktop) const override;
};

} // namespace Corvane::Tessellon::Presentation
