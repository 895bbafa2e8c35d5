// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeRendering.h"

#include "platform/widgets/PlainTreeRenderer.h"

namespace Corvane::Tessellon::Presentation {

// Holds the process's one settings object, made on first use and not deleted here. A null renderer
// means the plain one, and setting a renderer emits Changed even when it is the same.
TreeRendering& TreeRendering::Current() {
    static auto* current = new TreeRendering;
    return *current;
}

TreeRenderer* TreeRendering::Renderer() const {
    return renderer_ != nullptr ? renderer_ : &PlainTreeRenderer::Default();
}

void TreeRendering::SetRenderer(TreeRenderer* renderer) {
    renderer_ = renderer;
    emit Changed();
}

} // namespace Corvane::Tessellon::Presentation
