// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/TreeColorTable.h"

namespace Corvane::Tessellon::Presentation {

// The colour table with every other row shaded, which keeps long rows readable on the dark and
// grey styles.
class TreeColorTableAlt final : public TreeColorTable {
public:
    TreeColorTableAlt();

    QColor AlternateBackground() const override { return alternate_; }

private:
    QColor alternate_;
};

} // namespace Corvane::Tessellon::Presentation
