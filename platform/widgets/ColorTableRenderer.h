// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/TreeColorTable.h"
#include "platform/widgets/TreeRenderer.h"

#include <memory>

namespace Corvane::Tessellon::Presentation {

// Draws tree-grids in the colours of its colour table.
class ColorTableRenderer final : public TreeRenderer {
public:
    static ColorTableRenderer& Default();

    // A table made now from the current style until one is set.
    std::shared_ptr<const TreeColorTable> ColorTable() const;
    void SetColorTable(std::shared_ptr<const TreeColorTable> table);

    TreeLook LookFor(const QPalette& desktop) const override;

private:
    mutable std::shared_ptr<const TreeColorTable> table_;
};

} // namespace Corvane::Tessellon::Presentation
