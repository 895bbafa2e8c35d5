// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PlainTreeRenderer.h"

namespace Corvane::Tessellon::Presentation {

// Gives tree-grids a look taken from the desktop palette; Default creates one shared renderer on
// its first call and returns it thereafter.
PlainTreeRenderer& PlainTreeRenderer::Default() {
    static PlainTreeRenderer renderer;
    return renderer;
}

TreeLook PlainTreeRenderer::LookFor(const QPalette& desktop) const {
    return {desktop, false, desktop.color(QPalette::Dark), desktop.color(QPalette::Text)};
}

} // namespace Corvane::Tessellon::Presentation
