// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeHeaderView.h"

#include "platform/widgets/ObjectListModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace Corvane::Tessellon::Presentation {

// Draws a horizontal header whose check column carries a box with the model's check state for all
// rows, and turns a left press on that box into a check or uncheck of them all. Painting, sizing
// and hit testing take the box from one geometry helper, so it is clicked where it is drawn. Other
// presses go on to QHeaderView, and a held left button is remembered until release.
TreeHeaderView::TreeHeaderView(ObjectListModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setStretchLastSection(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Depends on the section's left edge and vertical centre, not on its width. In a section 24 high
// from 0, a box 13 high starts at 11 - 6 = 5.
QRect TreeHeaderView::CheckBoxRectIn(const QRect& section) const {
    QStyleOptionButton box;
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, this);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Line it up with the rows' check boxes below.
    const int x = section.left() + margin + 1;
    return {x, section.center().y() - indicator.height() / 2, indicator.width(),
            indicator.height()};
}

QRect TreeHeaderView::CheckBoxRect(int logicalIndex) const {
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                        height());
    return CheckBoxRectIn(section);
}

void TreeHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (logicalIndex != model_.CheckColumn()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader header;
    initStyleOption(&header);
    initStyleOptionForIndex(&header, logicalIndex);
    header.rect = rect;
    style()->drawControl(QStyle::CE_HeaderSection, &header, painter, this);

    QStyleOptionButton box;
    // initFrom also sets the rectangle to the whole header, so the box's own one has to be set
    // after it.
    box.initFrom(this);
    box.rect = CheckBoxRectIn(rect);
    const Qt::CheckState state = model_.AllCheckState();
    box.state |= state == Qt::Checked            ? QStyle::State_On
                 : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                 : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);

    // The label starts two pixels past the box: with the section at 100 and the box ending at 117,
    // its left edge moves by 19 to 119.
    header.rect = rect.adjusted(box.rect.right() - rect.left() + 2, 0, 0, 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &header, painter, this);
    // The section and the label are drawn as separate parts, neither of which brings the sort
    // arrow, so it is drawn here.
    if (header.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = header;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &header, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
}

QSize TreeHeaderView::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (logicalIndex == model_.CheckColumn())
        size.rwidth() += CheckBoxRectIn(QRect(0, 0, 1, size.height())).width() + 4;
    return size;
}

void TreeHeaderView::mousePressEvent(QMouseEvent* event) {
    const int column = model_.CheckColumn();
    if (event->button() == Qt::LeftButton && column >= 0 &&
        CheckBoxRect(column).contains(event->position().toPoint())) {
        // A partial state checks all rows; only a full one unchecks them. QHeaderView never sees
        // this press, so it neither sorts nor starts a move.
        model_.SetAllChecked(model_.AllCheckState() != Qt::Checked);
        event->accept();
        return;
    }
    held_ = event->button() == Qt::LeftButton;
    QHeaderView::mousePressEvent(event);
}

void TreeHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    // Cleared after the base call, so a resize made while the release is handled still counts as
    // the user's.
    held_ = false;
}

} // namespace Corvane::Tessellon::Presentation
