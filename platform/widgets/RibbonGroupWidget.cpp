// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonGroupWidget.h"

#include "platform/widgets/RibbonButton.h"
#include "platform/widgets/RibbonField.h"
#include "platform/widgets/RibbonMetrics.h"
#include "platform/widgets/RibbonStyleManager.h"

#include <QHBoxLayout>
#include <QPainter>

namespace Corvane::Tessellon::Presentation {

using namespace RibbonMetrics;

namespace {

// Arranges a ribbon group's widgets in columns and paints the caption and separator around them.
// Changes pass through Relayout, which sizes the buttons, empties the row layout, fills it again
// from ColumnsFor and fixes the group's size. WidthFor applies the same column rules without
// touching the layout, so a width can be asked for before the mode is set. Entries hold plain
// pointers, so a widget must live as long as its group.
constexpr int ColumnSpacing = 3;
constexpr int SideMargin = 5;
constexpr int TopMargin = 3;

} // namespace

// The bottom margin keeps a strip free in which paintEvent draws the caption. The size is fixed
// only by Relayout, so for the first time when an element is added.
RibbonGroupWidget::RibbonGroupWidget(const RibbonGroup& group, QWidget* parent)
    : QWidget(parent), caption_(group.caption), alignRight_(group.alignRight) {
    setObjectName(group.name);
    setAccessibleName(group.caption);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new QHBoxLayout(this);
    layout()->setContentsMargins(ContentMargins());
    layout()->setSpacing(ColumnSpacing);
}

int RibbonGroupWidget::CaptionHeight(const QFontMetrics& metrics) {
    return metrics.height() + 4;
}

// The extra pixel on the right is where paintEvent draws the separator.
QMargins RibbonGroupWidget::ContentMargins() const {
    return {SideMargin, TopMargin, SideMargin + 1, CaptionHeight(fontMetrics())};
}

// The widget must not be null, since the layout measures it at once.
void RibbonGroupWidget::AddElement(const RibbonElement& element, QWidget* widget) {
    entries_.append({element, widget});
    Relayout();
}

// Clamping goes by the numeric order of the modes and needs a minimumSize no greater than
// maximumSize. An element with both equal keeps that one size in every mode.
RibbonElementSizeMode RibbonGroupWidget::EffectiveMode(const Entry& entry,
                                                       RibbonElementSizeMode mode) const {
    return std::clamp(mode, entry.element.minimumSize, entry.element.maximumSize);
}

QSize RibbonGroupWidget::SizeOf(const Entry& entry, RibbonElementSizeMode mode) const {
    if (auto* button = qobject_cast<RibbonButton*>(entry.widget))
        return button->SizeHintFor(EffectiveMode(entry, mode));
    return entry.widget->sizeHint();
}

QList<RibbonGroupWidget::Column> RibbonGroupWidget::ColumnsFor(RibbonElementSizeMode mode) const {
    QList<Column> columns;
    bool stacking = false;
    for (const Entry& entry : entries_) {
        // isHidden tells of the widget's own flag, so elements still get their place while the tab
        // around them is not showing.
        if (entry.widget->isHidden())
            continue;
        const QSize size = SizeOf(entry, mode);
        const bool button = qobject_cast<RibbonButton*>(entry.widget) != nullptr;
        const bool alone = entry.element.kind == RibbonElementKind::Separator ||
                           (button && EffectiveMode(entry, mode) == RibbonElementSizeMode::Large);
        // stacking starts false, so last() is not asked of an empty list. Two small elements, a
        // large button and another small one give columns of two, one and one; four small ones
        // give three and one.
        if (alone || !stacking || columns.last().widgets.size() == Rows) {
            columns.append(Column{});
            columns.last().large = alone;
        }
        stacking = !alone;
        columns.last().widgets.append(entry.widget);
        columns.last().width = std::max(columns.last().width, size.width());
    }
    return columns;
}

int RibbonGroupWidget::WidthFor(RibbonElementSizeMode mode) const {
    const QList<Column> columns = ColumnsFor(mode);
    int width = 0;
    for (const Column& column : columns)
        width += column.width;
    // Columns of 60 and 80 pixels make 143 with their gap and 154 with the margins; a caption text
    // of 150 pixels needs 160 and wins. With no columns the gaps count as 0, not -1.
    width += std::max<int>(0, columns.size() - 1) * ColumnSpacing;
    const QMargins margins = ContentMargins();
    const int captionWidth = fontMetrics().horizontalAdvance(caption_) + 2 * SideMargin;
    return std::max(width + margins.left() + margins.right(), captionWidth);
}

void RibbonGroupWidget::SetMode(RibbonElementSizeMode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    Relayout();
}

void RibbonGroupWidget::Relayout() {
    for (const Entry& entry : std::as_const(entries_))
        if (auto* button = qobject_cast<RibbonButton*>(entry.widget))
            button->SetMode(EffectiveMode(entry, mode_));
    auto* row = static_cast<QHBoxLayout*>(layout());
    // A column's layout is its own item; deleting it leaves the widgets in place.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    row->setContentsMargins(ContentMargins());
    const Qt::Alignment horizontal = alignRight_ ? Qt::AlignRight : Qt::AlignLeft;
    const QList<Column> columns = ColumnsFor(mode_);
    // Aligning may change how wide the fields are, so it comes before WidthFor, which measures the
    // columns anew instead of using the widths held in this list.
    for (const Column& column : columns)
        AlignCaptions(column);
    for (const Column& column : columns) {
        if (column.large) {
            row->addWidget(column.widgets.first(), 0, Qt::AlignTop);
            continue;
        }
        auto* stack = new QVBoxLayout;
        stack->setSpacing(RowSpacing);
        for (QWidget* widget : column.widgets)
            stack->addWidget(widget, 0, horizontal);
        stack->addStretch();
        row->addLayout(stack);
    }
    const int width = WidthFor(mode_);
    // The height does not depend on the mode: 3 + 70 + the caption's height, where 70 is three
    // rows of 22 and two gaps of 2.
    setFixedSize(width, TopMargin + ContentHeight + CaptionHeight(fontMetrics()));
    update();
}

// The boxes of a column's fields start at one line, that of its widest caption.
void RibbonGroupWidget::AlignCaptions(const Column& column) {
    QList<RibbonField*> fields;
    int width = 0;
    for (QWidget* widget : column.widgets) {
        auto* field = qobject_cast<RibbonField*>(widget);
        // Fields without a declared caption width neither widen the others nor take their width.
        if (field && field->CaptionWidth() > 0) {
            fields << field;
            width = std::max(width, field->NeededCaptionWidth());
        }
    }
    for (RibbonField* field : fields)
        field->SetCaptionWidth(width);
}

void RibbonGroupWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    const int captionHeight = CaptionHeight(fontMetrics());
    const QRect caption(0, height() - captionHeight, width() - 1, captionHeight - 2);
    painter.setPen(isEnabled() ? scheme.captionText
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter,
                     fontMetrics().elidedText(caption_, Qt::ElideRight, caption.width()));
    painter.setPen(scheme.separator);
    painter.drawLine(width() - 1, TopMargin + 2, width() - 1, height() - 4);
}

} // namespace Corvane::Tessellon::Presentation
