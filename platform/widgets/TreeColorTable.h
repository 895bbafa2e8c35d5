// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace Corvane::Tessellon::Presentation {

// The colours a colour-table renderer draws tree-grids with, taken from the ribbon's current
// style when the table is made.
class TreeColorTable {
public:
    TreeColorTable();
    virtual ~TreeColorTable() = default;

    QColor Background() const { return background_; }
    QColor Text() const { return text_; }
    QColor Selection() const { return selection_; }
    QColor SelectionText() const { return selectionText_; }
    QColor HeaderBackground() const { return header_; }
    QColor HeaderText() const { return headerText_; }
    QColor GridLine() const { return gridLine_; }
    QColor DropMark() const { return dropMark_; }
    // Every other row in this colour; none when rows are not alternated.
    virtual QColor AlternateBackground() const { return {}; }

protected:
    QColor background_;
    QColor text_;
    QColor selection_;
    QColor selectionText_;
    QColor header_;
    QColor headerText_;
    QColor gridLine_;
    QColor dropMark_;
};

} // namespace Corvane::Tessellon::Presentation
