// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeColorTableAlt.h"

namespace Corvane::Tessellon::Presentation {

// Derives the stripe from the background the base constructor has already set: lighter when its
// lightness is below 128, else slightly darker.
TreeColorTableAlt::TreeColorTableAlt() {
    alternate_ = background_.lightness() < 128 ? background_.lighter(135) : background_.darker(104);
}

} // namespace Corvane::Tessellon::Presentation
