// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ColorTableRenderer.h"

#include "platform/widgets/TreeRendering.h"

namespace Corvane::Tessellon::Presentation {

// Turns a colour table into the palette and extra colours of a tree-grid. LookFor gets the table
// through ColorTable, which makes one on first need, and lays it over the desktop palette.
// SetColorTable announces a new table only while this renderer is the current one.
ColorTableRenderer& ColorTableRenderer::Default() {
    static ColorTableRenderer renderer;
    return renderer;
}

std::shared_ptr<const TreeColorTable> ColorTableRenderer::ColorTable() const {
    if (!table_)
        table_ = std::make_shared<TreeColorTable>();
    return table_;
}

void ColorTableRenderer::SetColorTable(std::shared_ptr<const TreeColorTable> table) {
    // Null is allowed: the next ColorTable call then makes a fresh table.
    table_ = std::move(table);
    if (TreeRendering::Current().Renderer() == this)
        TreeRendering::Current().NotifyChanged();
}

TreeLook ColorTableRenderer::LookFor(const QPalette& desktop) const {
    const auto table = ColorTable();
    QPalette p = desktop;
    // The Disabled group is not set, so it keeps the desktop's colours.
    const auto set = [&p](QPalette::ColorRole role, const QColor& color) {
        p.setColor(QPalette::Active, role, color);
        p.setColor(QPalette::Inactive, role, color);
    };
    set(QPalette::Base, table->Background());
    set(QPalette::Window, table->Background());
    set(QPalette::Text, table->Text());
    set(QPalette::WindowText, table->Text());
    set(QPalette::Highlight, table->Selection());
    set(QPalette::HighlightedText, table->SelectionText());
    set(QPalette::Button, table->HeaderBackground());
    set(QPalette::ButtonText, table->HeaderText());
    // An invalid colour means no alternate rows: the role falls back to the background.
    const QColor alternate = table->AlternateBackground();
    set(QPalette::AlternateBase, alternate.isValid() ? alternate : table->Background());
    return {p, alternate.isValid(), table->GridLine(), table->DropMark()};
}

} // namespace Corvane::Tessellon::Presentation
