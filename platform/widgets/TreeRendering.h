// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace Corvane::Tessellon::Presentation {

class TreeRenderer;

// The rendering settings shared by every tree-grid: the renderer they all draw with. Views
// repaint when it, or what it draws from, changes.
class TreeRendering final : public QObject {
    Q_OBJECT

public:
    static TreeRendering& Current();

    // The plain renderer until another is set.
    TreeRenderer* Renderer() const;
    void SetRenderer(TreeRenderer* renderer);
    // Tells the views that the renderer draws differently now.
    void NotifyChanged() { emit Changed(); }

signals:
    void Changed();

private:
    TreeRendering() = default;

    TreeRenderer* renderer_ = nullptr;
};

} // namespace Corvane::Tessellon::Presentation
