// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

namespace Corvane::Tessellon::Presentation {

class ObjectListModel;

// A column header whose check-box column carries a check box for all rows: checked when every
// row is, partial when some are; a click on it checks or unchecks them all.
class TreeHeaderView final : public QHeaderView {
    Q_OBJECT

public:
    TreeHeaderView(ObjectListModel& model, QWidget* parent = nullptr);

    // Where the check box of a section lies, in header coordinates.
    QRect CheckBoxRect(int logicalIndex) const;
    // A mouse button went down on the header and is still held: a resize now is the user's.
    bool IsUserResizing() const { return held_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QRect CheckBoxRectIn(const QRect& section) const;

    ObjectListModel& model_;
    bool held_ = false;
};

} // namespace Corvane::Tessellon::Presentation
