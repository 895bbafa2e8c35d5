// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonButton.h"

#include "platform/widgets/RibbonMetrics.h"
#include "platform/widgets/RibbonStyleManager.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace Corvane::Tessellon::Presentation {

using namespace RibbonMetrics;

namespace {

// Paints a ribbon button by hand and decides which part of it a press or a key reaches. The kind,
// fixed at construction, tells whether there is an arrow part; the size mode picks both the size
// hint and the way of painting, which share CaptionLines and the same metrics so that the text
// fits. ArrowRect describes the arrow part for pressing, hovering and painting alike. Two flags
// carry state between events: arrowHot_ follows the mouse moves, and entriesOpen_ holds from
// ShowEntries until the menu hides.
constexpr int LargeCaptionTop = Padding + LargeImage + 3;
constexpr int LargeMinimumWidth = LargeImage + 2 * Padding + 12;

} // namespace

// Focus comes by Tab only, so a click leaves it where it was. Tracking delivers moves with no
// button held, which arrowHot_ depends on, and auto-raise makes QToolButton repaint as the pointer
// enters or leaves. The fixed policy holds the layout to sizeHint().
RibbonButton::RibbonButton(RibbonElementKind kind, QWidget* parent)
    : QToolButton(parent), kind_(kind) {
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonButton::SetMode(RibbonElementSizeMode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    // The size hint depends on the mode, so the layout must ask for it again; a repaint alone
    // would leave the old size.
    updateGeometry();
    update();
}

void RibbonButton::SetEntries(QMenu* entries) {
    entries_ = entries;
    // Runs however the menu closes, by a choice, Escape or a click elsewhere, so the button does
    // not stay lit.
    connect(entries_, &QMenu::aboutToHide, this, [this] {
        entriesOpen_ = false;
        update();
    });
}

// A caption of several words that is wider than the image breaks at the space nearest its middle.
QStringList RibbonButton::CaptionLines() const {
    const QString caption = text();
    const QFontMetrics metrics = fontMetrics();
    if (!caption.contains(u' ') || metrics.horizontalAdvance(caption) <= LargeMinimumWidth)
        return {caption};
    // Distance is counted in characters from half the length, and a tie keeps the earlier space.
    // "Save As Template" has 16 characters and spaces at 4 and 7; 7 is nearer to 8, so the lines
    // are "Save As" and "Template", the space itself dropped.
    qsizetype best = -1;
    for (qsizetype i = caption.indexOf(u' '); i >= 0; i = caption.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2))
            best = i;
    return {caption.left(best), caption.mid(best + 1)};
}

// Answers for a mode the button need not be in, so widths can be compared before SetMode is
// called. The arrow widens the small and medium modes, but a large button only where it stands
// beside a second line.
QSize RibbonButton::SizeHintFor(RibbonElementSizeMode mode) const {
    const QFontMetrics metrics = fontMetrics();
    const int arrow = HasArrow() ? ArrowWidth : 0;
    if (mode == RibbonElementSizeMode::Large) {
        const QStringList lines = CaptionLines();
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        // The arrow follows the last line, or has a line of its own under a single one.
        if (lines.size() == 2)
            width = std::max(width, metrics.horizontalAdvance(lines.last()) + arrow);
        return {std::max(LargeMinimumWidth, width + 2 * Padding + 2), ContentHeight};
    }
    int width = Padding + SmallImage + Padding + arrow;
    if (mode == RibbonElementSizeMode::Medium)
        width += metrics.horizontalAdvance(text()) + Padding;
    return {width, RowHeight};
}

// A drop-down button is all arrow. A large split button's arrow part runs from one pixel above the
// caption to the bottom; in the other modes it is a strip at the right edge, ArrowWidth + 2 pixels
// wide.
QRect RibbonButton::ArrowRect() const {
    if (!HasArrow())
        return {};
    if (kind_ == RibbonElementKind::DropDownButton)
        return rect();
    if (mode_ == RibbonElementSizeMode::Large)
        return rect().adjusted(0, LargeCaptionTop - 1, 0, 0);
    return rect().adjusted(width() - ArrowWidth - 2, 0, 0, 0);
}

void RibbonButton::ShowEntries() {
    if (entries_ == nullptr)
        return;
    entriesOpen_ = true;
    update();
    entries_->popup(mapToGlobal(rect().bottomLeft()));
}

void RibbonButton::mousePressEvent(QMouseEvent* event) {
    // QToolButton never sees a press on the arrow part, so the button does not go down and no
    // click follows. A plain button's empty rectangle contains no point, so its presses go on to
    // QToolButton.
    if (event->button() == Qt::LeftButton && ArrowRect().contains(event->position().toPoint())) {
        ShowEntries();
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

// A click may run a dialog to its end before it returns; the pointer has moved on since.
void RibbonButton::mouseReleaseEvent(QMouseEvent* event) {
    QToolButton::mouseReleaseEvent(event);
    update();
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event) {
    const bool hot = ArrowRect().contains(event->position().toPoint());
    if (hot != arrowHot_) {
        arrowHot_ = hot;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void RibbonButton::leaveEvent(QEvent* event) {
    arrowHot_ = false;
    QToolButton::leaveEvent(event);
}

void RibbonButton::keyPressEvent(QKeyEvent* event) {
    const bool openKey = event->key() == Qt::Key_Down || event->key() == Qt::Key_F4;
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    // Down and F4 open the entries of either arrow kind; Return, Enter and Space do so only for a
    // drop-down button, since on a split button they run the main part.
    if (HasArrow() && (openKey || (pressKey && kind_ == RibbonElementKind::DropDownButton))) {
        ShowEntries();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void RibbonButton::PaintPart(QPainter& painter, const QRect& rect, bool hot, bool down) {
    if (!hot && !down)
        return;
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    if (scheme.systemDrawn) {
        QStyleOptionToolButton option;
        // Takes the button's own state and then narrows the rectangle, so that the desktop style
        // can draw just one part of a split button.
        initStyleOption(&option);
        option.rect = rect;
        option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        return;
    }
    painter.setPen(scheme.hoverBorder);
    painter.setBrush(down ? scheme.pressed : scheme.hover);
    // The half-pixel inset centres the one-pixel pen on whole pixels: a part 80 wide is outlined
    // from 0.5 to 79.5, which keeps the line sharp and inside the part.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// From where the pointer is now: Qt's under-mouse state stays set when a menu, a dialog or a
// hide of the button took the pointer's leave, and the button would stay lit.
bool RibbonButton::IsHot() const {
    // An open popup makes the button cold even under the pointer; while its own menu is open,
    // entriesOpen_ keeps it lit instead.
    return isEnabled() && isActiveWindow() && QApplication::activePopupWidget() == nullptr &&
           rect().contains(mapFromGlobal(QCursor::pos()));
}

void RibbonButton::changeEvent(QEvent* event) {
    // IsHot depends on the window being active, so the highlight must be redrawn when that
    // changes.
    if (event->type() == QEvent::ActivationChange)
        update();
    QToolButton::changeEvent(event);
}

void RibbonButton::PaintBackground(QPainter& painter) {
    const bool hot = IsHot();
    const bool down = isDown() || isChecked();
    if (kind_ != RibbonElementKind::SplitButton) {
        PaintPart(painter, rect(), hot, down || entriesOpen_);
        return;
    }
    // The two parts light up on their own; the other one is outlined.
    const QRect arrow = ArrowRect();
    // Ends where the arrow part begins: with the arrow's top at 40, the main part covers rows 0 to
    // 39.
    const QRect main = mode_ == RibbonElementSizeMode::Large
                           ? rect().adjusted(0, 0, 0, -(height() - arrow.top()))
                           : rect().adjusted(0, 0, -arrow.width(), 0);
    if (hot || entriesOpen_) {
        PaintPart(painter, rect(), true, false);
        PaintPart(painter, arrowHot_ || entriesOpen_ ? arrow : main, true, down || entriesOpen_);
    }
}

void RibbonButton::PaintArrow(QPainter& painter, const QPoint& center, const QColor& color) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({QPointF(center.x() - 3.5, center.y() - 1.5),
                                   QPointF(center.x() + 3.5, center.y() - 1.5),
                                   QPointF(center.x(), center.y() + 2)}));
}

void RibbonButton::PaintLarge(QPainter& painter) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect image((width() - LargeImage) / 2, Padding, LargeImage, LargeImage);
    icon().paint(&painter, image, Qt::AlignCenter, mode);

    const QFontMetrics metrics = fontMetrics();
    const QStringList lines = CaptionLines();
    const int lineHeight = metrics.height();
    int y = LargeCaptionTop;
    for (int i = 0; i < lines.size(); ++i, y += lineHeight) {
        const bool arrowAfter = HasArrow() && i == 1;
        const int textWidth = metrics.horizontalAdvance(lines.at(i));
        // Text and arrow are centred as one piece, so the text moves left by half the arrow's
        // width.
        const int total = textWidth + (arrowAfter ? ArrowWidth : 0);
        const QRect line((width() - total) / 2, y, textWidth, lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
        if (arrowAfter)
            PaintArrow(painter, {line.right() + ArrowWidth / 2 + 2, line.center().y()},
                       painter.pen().color());
    }
    // The loop has moved y past the only caption line, so the arrow lands on the line below it.
    if (HasArrow() && lines.size() == 1)
        PaintArrow(painter, {width() / 2, y + lineHeight / 2 - 1}, painter.pen().color());
}

void RibbonButton::PaintRow(QPainter& painter) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect image(Padding, (height() - SmallImage) / 2, SmallImage, SmallImage);
    icon().paint(&painter, image, Qt::AlignCenter, mode);
    // Read before PaintArrow, which replaces the painter's pen and brush.
    const QColor color = painter.pen().color();
    if (mode_ == RibbonElementSizeMode::Medium) {
        // QRect::right() is the last column inside the image, hence the 1 added to reach the first
        // one after it.
        const QRect caption(image.right() + 1 + Padding, 0,
                            width() - image.right() - 1 - Padding - (HasArrow() ? ArrowWidth : 0),
                            height());
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (HasArrow())
        PaintArrow(painter, {width() - ArrowWidth / 2 - 1, height() / 2}, color);
}

void RibbonButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background comes first because it lies beneath the rest and changes the pen; the text
    // colour is set only after it.
    PaintBackground(painter);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    if (mode_ == RibbonElementSizeMode::Large)
        PaintLarge(painter);
    else
        PaintRow(painter);
    if (hasFocus()) {
        painter.setPen(QPen(RibbonStyleManager::CurrentScheme().accent, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
}

} // namespace Corvane::Tessellon::Presentation
