// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace Corvane::Tessellon::Presentation {

enum class RibbonElementKind {
    Button,
    // The main part runs the element, the arrow opens its entries.
    SplitButton,
    // A click opens the entries.
    DropDownButton,
    CheckBox,
    TextBox,
    ComboBox,
    Separator,
    // An entry of a drop-down or of the application menu.
    MenuEntry,
};

// How much room a button takes as its group shrinks: image only, small image with caption, or
// large image above the caption.
enum class RibbonElementSizeMode { Small = 2, Medium = 3, Large = 4 };

// One declared element of a ribbon. Its name finds it again (Ribbon::Item), for bindings.
struct RibbonElement {
    RibbonElementKind kind = RibbonElementKind::Button;
    QString name = {};
    QString caption = {};
    // The caption when empty.
    QString toolTip = {};
    // With a 16 and a 32 pixel image.
    QIcon image = {};
    RibbonElementSizeMode minimumSize = RibbonElementSizeMode::Medium;
    RibbonElementSizeMode maximumSize = RibbonElementSizeMode::Large;
    // A drop-down's entries; a read-only combo box's choices.
    QList<RibbonElement> entries = {};
    // Text and combo boxes: the widths of the caption and of the box; 0 takes the natural one.
    int captionWidth = 0;
    int boxWidth = 0;
    // A text box that cannot be typed in; a combo box that takes its entries only.
    bool readOnly = false;
    bool visible = true;
};

struct RibbonGroup {
    QString name = {};
    QString caption = {};
    QList<RibbonElement> elements = {};
    // Fields line up at their right edges.
    bool alignRight = false;
};

struct RibbonTab {
    QString name = {};
    QString caption = {};
    QList<RibbonGroup> groups = {};
};

// A whole ribbon: the application menu at the left of the tab row, then the tabs.
struct RibbonLayout {
    QString applicationMenuCaption = {};
    QList<RibbonElement> applicationMenu = {};
    QList<RibbonTab> tabs = {};
};

} // namespace Corvane::Tessellon::Presentation
