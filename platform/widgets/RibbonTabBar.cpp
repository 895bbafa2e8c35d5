// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonTabBar.h"

#include "platform/widgets/RibbonStyleManager.h"

#include <QPainter>

namespace Corvane::Tessellon::Presentation {

namespace {

// Sizes and paints the tabs itself, reading the colours from the current scheme at each paint, so
// a repaint is enough to show a new style. tabSizeHint makes the room in which paintEvent centres
// the text: 40 pixels of text give a tab of 40 + 2 * 14 = 68.
constexpr int TabPadding = 14;

} // namespace

RibbonTabBar::RibbonTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setDocumentMode(true);
    // Tab reaches the bar but a click does not focus it, so clicking alone brings up no dotted
    // focus frame.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

QSize RibbonTabBar::tabSizeHint(int index) const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(tabText(index)) + 2 * TabPadding, metrics.height() + 10};
}

void RibbonTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const bool selected = i == currentIndex();
        if (selected) {
            painter.setPen(scheme.border);
            painter.setBrush(scheme.panel);
            // The outline is drawn one pixel past the rectangle's size. In a bar 27 pixels high
            // its lower line falls on row 28, outside the bar, which leaves the tab open towards
            // the panel.
            painter.drawRect(tab.adjusted(0, 2, -1, 1));
        } else if (underMouse() && tab.contains(mouse)) {
            painter.fillRect(tab.adjusted(1, 3, -1, -1), scheme.hover);
        }
        painter.setPen(selected ? scheme.accent : scheme.tabText);
        painter.drawText(tab.adjusted(0, 2, 0, 0), Qt::AlignCenter, tabText(i));
        if (selected && hasFocus()) {
            painter.setPen(QPen(scheme.accent, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(tab.adjusted(3, 5, -4, -3));
        }
    }
}

} // namespace Corvane::Tessellon::Presentation
