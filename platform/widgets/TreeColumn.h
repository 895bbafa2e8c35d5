// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// What a cell shows and which editor it opens.
enum class TreeCellKind { CheckBox, Text, TimeSpan, Number };

// One declared column of a tree-grid: the header, the item property its cells show and how.
struct TreeColumn {
    QString header = {};
    QString property = {};
    TreeCellKind kind = TreeCellKind::Text;
    // A boolean item property shown as a check box before the cell's text (or alone, for a
    // check-box cell); the header then carries a check box for all rows.
    QString checkProperty = {};
    int width = 0; // 0: the view's default
    bool editable = false;
    // Number cells: the editor's range and step.
    int minimum = 0;
    int maximum = 100;
    int step = 1;
    // Makes the shown text of a value; empty: the kind's own text.
    std::function<QString(const QVariant&)> format = {};
    // Time cells: a time of zero (none set) shows this item property's time instead.
    QString zeroProperty = {};
};

} // namespace Corvane::Tessellon::Presentation
