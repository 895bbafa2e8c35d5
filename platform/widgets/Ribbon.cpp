// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Ribbon.h"

#include "platform/widgets/RibbonButton.h"
#include "platform/widgets/RibbonField.h"
#include "platform/widgets/RibbonGroupWidget.h"
#include "platform/widgets/RibbonMetrics.h"
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/RibbonTabBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Builds a tabbed ribbon from a RibbonLayout, fits its groups to the width and scrolls the rest.
// Build adds a tab, a page and a list in groups_ for each RibbonTab in the same order, so one
// index serves all three. Named elements also get a RibbonItem in items_, attached to the widget
// or action made for them. Changes of width, tab, scroll position or item geometry end in Fit,
// which chooses the group sizes and places them. ApplyStyle brings in the current colour scheme,
// and paintEvent draws the background and borders from it.
constexpr int PageMargin = 2;
constexpr int MinimumWidth = 200;
constexpr int ScrollButtonWidth = 16;
constexpr int WheelStep = 40; // pixels a wheel notch scrolls a tab

// The caption stands in where an element has no tip of its own.
QString TipOf(const RibbonElement& element) {
    return element.toolTip.isEmpty() ? element.caption : element.toolTip;
}

} // namespace

// BuildScrollButton makes its buttons children of pages_, so pages_ must be declared before
// scrollLeft_ and scrollRight_ in the class.
Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), applicationButton_(new QToolButton(this)), applicationMenu_(new QMenu(this)),
      tabBar_(new RibbonTabBar(this)), pages_(new QStackedWidget(this)),
      scrollLeft_(BuildScrollButton(Qt::LeftArrow, tr("Scroll the ribbon left"), -1)),
      scrollRight_(BuildScrollButton(Qt::RightArrow, tr("Scroll the ribbon right"), 1)) {
    setAccessibleName(tr("Ribbon"));
    // Narrower than its groups: they shrink (Fit), and what still does not fit scrolls.
    setMinimumWidth(MinimumWidth);
    // Wheel and resize events of the page area go to pages_, so the ribbon sees them through
    // eventFilter.
    pages_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
    applicationButton_->setPopupMode(QToolButton::InstantPopup);
    applicationButton_->setMenu(applicationMenu_);
    applicationButton_->setFocusPolicy(Qt::TabFocus);
    applicationButton_->setAutoRaise(true);
    // A menu is a window of its own and would not take over the ribbon's palette and font without
    // this.
    applicationMenu_->setAttribute(Qt::WA_WindowPropagation);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(2);
    tabRow->addWidget(applicationButton_);
    tabRow->addWidget(tabBar_);
    tabRow->addStretch();
    auto* column = new QVBoxLayout(this);
    // The free pixel at the bottom is where paintEvent draws the lower border.
    column->setContentsMargins(0, 0, 0, 1);
    column->setSpacing(0);
    column->addLayout(tabRow);
    column->addWidget(pages_);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        // The offset belongs to the tab just left; the new one starts at its left end.
        scroll_ = 0;
        Fit();
    });
    connect(&RibbonStyleManager::Instance(), &RibbonStyleManager::StyleChanged, this,
            &Ribbon::ApplyStyle);
    ApplyStyle();
}

// The focus moves off the ribbon's controls as ~QWidget deletes them, after this destructor;
// the ribbon as context object would drop the connection only later, in ~QObject.
Ribbon::~Ribbon() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Unnamed elements get null, and callers then skip attaching. Names are shared by groups, controls
// and menu entries of the whole ribbon, so one used twice throws.
RibbonItem* Ribbon::AddItem(const QString& name, RibbonElementKind kind) {
    if (name.isEmpty())
        return nullptr;
    if (items_.contains(name))
        throw std::invalid_argument("ribbon element named twice: " + name.toStdString());
    auto* item = new RibbonItem(name, kind, this);
    items_.insert(name, item);
    // Lays out the groups of every tab again, hidden ones included; Fit then deals with the
    // current tab alone.
    connect(item, &RibbonItem::GeometryChanged, this, [this] {
        for (const auto& tab : std::as_const(groups_))
            for (RibbonGroupWidget* group : tab)
                group->Relayout();
        Fit();
    });
    return item;
}

void Ribbon::Describe(QWidget* widget, const RibbonElement& element) const {
    widget->setObjectName(element.name);
    widget->setAccessibleName(element.caption);
    widget->setToolTip(TipOf(element));
    // Only hiding is done here; a visible element needs no call, as it appears together with its
    // parent.
    if (!element.visible)
        widget->setVisible(false);
}

void Ribbon::Build(const RibbonLayout& layout) {
    applicationButton_->setText(layout.applicationMenuCaption);
    applicationButton_->setAccessibleName(layout.applicationMenuCaption);
    applicationButton_->setToolTip(layout.applicationMenuCaption);
    // addActions does not take ownership: the actions belong to the menu made by BuildMenu, a
    // child of the ribbon, which has to stay alive for them.
    applicationMenu_->addActions(BuildMenu(layout.applicationMenu, this)->actions());
    applicationButton_->setVisible(!layout.applicationMenuCaption.isEmpty());
    for (const RibbonTab& tab : layout.tabs) {
        tabBar_->addTab(tab.caption);
        pages_->addWidget(BuildTab(tab));
    }
    // The pages have no layout to ask for a height, so it is added up here from the tab row, the
    // content and the group captions.
    setFixedHeight(TabRowHeight() + PageMargin + RibbonMetrics::ContentHeight + 3 +
                   RibbonGroupWidget::CaptionHeight(fontMetrics()) + 1);
    // The constructor's call came before any field existed; this one gives the new fields their
    // colours.
    ApplyStyle();
    Fit();
}

QWidget* Ribbon::BuildTab(const RibbonTab& tab) {
    // Fit places the groups: a layout would squeeze them into each other once they no longer fit.
    auto* page = new QWidget(pages_);
    page->setObjectName(tab.name);
    page->setAccessibleName(tab.caption);
    // Must come before the groups are built, as BuildGroup appends to the last list.
    groups_.append(QList<RibbonGroupWidget*>{});
    for (const RibbonGroup& group : tab.groups)
        BuildGroup(group, page);
    return page;
}

RibbonGroupWidget* Ribbon::BuildGroup(const RibbonGroup& group, QWidget* page) {
    auto* widget = new RibbonGroupWidget(group, page);
    groups_.last().append(widget);
    // A named group gets an item as well, which stands for the group's whole widget.
    if (RibbonItem* item = AddItem(group.name, RibbonElementKind::Button))
        item->Attach(widget);
    for (const RibbonElement& element : group.elements)
        widget->AddElement(element, BuildElement(element, widget));
    return widget;
}

// Separators are plain lines without an item, so their names are not registered. Kinds not listed
// become buttons.
QWidget* Ribbon::BuildElement(const RibbonElement& element, QWidget* parent) {
    switch (element.kind) {
    case RibbonElementKind::CheckBox:
        return BuildCheckBox(element, parent);
    case RibbonElementKind::TextBox:
    case RibbonElementKind::ComboBox:
        return BuildField(element, parent);
    case RibbonElementKind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedSize(7, RibbonMetrics::ContentHeight);
        return line;
    }
    default:
        return BuildButton(element, parent);
    }
}

QWidget* Ribbon::BuildButton(const RibbonElement& element, QWidget* parent) {
    auto* button = new RibbonButton(element.kind, parent);
    button->setText(element.caption);
    button->setIcon(element.image);
    Describe(button, element);
    // Kinds other than a plain button get a menu even when they have no entries; a plain button
    // gets one only if it has some.
    if (!element.entries.isEmpty() || element.kind != RibbonElementKind::Button)
        button->SetEntries(BuildMenu(element.entries, button));
    if (RibbonItem* item = AddItem(element.name, element.kind)) {
        item->Attach(button, button);
        item->SetVisible(element.visible);
    }
    return button;
}

QWidget* Ribbon::BuildCheckBox(const RibbonElement& element, QWidget* parent) {
    auto* box = new QCheckBox(element.caption, parent);
    box->setFocusPolicy(Qt::TabFocus);
    box->setFixedHeight(RibbonMetrics::RowHeight);
    Describe(box, element);
    if (RibbonItem* item = AddItem(element.name, element.kind))
        item->Attach(box, box);
    return box;
}

QWidget* Ribbon::BuildField(const RibbonElement& element, QWidget* parent) {
    auto* field = new RibbonField(element, parent);
    Describe(field, element);
    // The casts give both pointers the one type the braced list needs; a control the field lacks
    // is null and is skipped.
    for (QWidget* box :
         {static_cast<QWidget*>(field->Edit()), static_cast<QWidget*>(field->Combo())})
        if (box != nullptr)
            box->setToolTip(TipOf(element));
    if (RibbonItem* item = AddItem(element.name, element.kind)) {
        // The item receives the outer field along with the control inside it: the combo box if
        // there is one, otherwise the line edit.
        if (field->Combo() != nullptr)
            item->Attach(field, field->Combo());
        else
            item->Attach(field, field->Edit());
    }
    return field;
}

QMenu* Ribbon::BuildMenu(const QList<RibbonElement>& entries, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_WindowPropagation);
    // QMenu does not show the tips of its actions unless told to.
    menu->setToolTipsVisible(true);
    for (const RibbonElement& entry : entries) {
        if (entry.kind == RibbonElementKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.image, entry.caption);
        action->setObjectName(entry.name);
        action->setToolTip(TipOf(entry));
        // Set on the action directly, so that an entry without a name, and thus without an item,
        // is hidden too.
        action->setVisible(entry.visible);
        if (RibbonItem* item = AddItem(entry.name, RibbonElementKind::MenuEntry)) {
            item->Attach(action);
            item->SetVisible(entry.visible);
        }
    }
    return menu;
}

int Ribbon::TabCount() const {
    return tabBar_->count();
}

int Ribbon::CurrentTab() const {
    return tabBar_->currentIndex();
}

// Goes through the tab bar, whose currentChanged signal switches the page and calls Fit.
void Ribbon::SetCurrentTab(int index) {
    tabBar_->setCurrentIndex(index);
}

// Build and paintEvent both use this, which keeps the painted row and the reserved height equal.
int Ribbon::TabRowHeight() const {
    return tabBar_->sizeHint().height();
}

// Steps groups down, the rightmost first, to medium and then to small, until the tab fits, and
// places them side by side; what still does not fit scrolls.
void Ribbon::Fit() {
    const int index = pages_->currentIndex();
    // The first addTab in Build reports a tab change before its page exists; the index is then -1
    // and there is nothing to place.
    if (index < 0 || index >= groups_.size())
        return;
    const QList<RibbonGroupWidget*>& groups = groups_.at(index);
    // Each run starts from Large, so groups grow back when the ribbon gets wider.
    QList<RibbonElementSizeMode> modes(groups.size(), RibbonElementSizeMode::Large);
    const int available = width() - 2 * PageMargin;
    const auto total = [&] {
        int sum = 0;
        for (int g = 0; g < groups.size(); ++g)
            sum += groups.at(g)->WidthFor(modes.at(g));
        return sum;
    };
    // With 500 available and three groups of 200, or 150 at medium, the total falls from 600 to
    // 550 and then 500, and stops: the left group stays large. A group that a step would not make
    // narrower keeps its mode.
    for (auto target : {RibbonElementSizeMode::Medium, RibbonElementSizeMode::Small})
        for (int g = groups.size() - 1; g >= 0 && total() > available; --g)
            if (groups.at(g)->WidthFor(target) < groups.at(g)->WidthFor(modes.at(g)))
                modes[g] = target;
    int tabWidth = 0;
    for (int g = 0; g < groups.size(); ++g) {
        groups.at(g)->SetMode(modes.at(g));
        tabWidth += groups.at(g)->width();
    }
    // Limits the offset to the part that does not fit: a tab of 700 in 500 scrolls by 0 to 200,
    // and one that fits goes back to 0.
    scroll_ = std::clamp(scroll_, 0, std::max(0, tabWidth - available));
    int x = PageMargin - scroll_;
    for (RibbonGroupWidget* group : groups) {
        group->move(x, PageMargin);
        x += group->width();
    }
    PlaceScrollButtons(tabWidth, available);
}

QToolButton* Ribbon::BuildScrollButton(Qt::ArrowType arrow, const QString& name, int step) {
    // A child of pages_ but not one of its pages, so it can lie over whichever page is shown.
    auto* button = new QToolButton(pages_);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    // The focus scrolls the tab by itself; the arrows are for the pointer.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->hide();
    // step gives the direction; a click moves a third of the width, such as 300 at a width of 900,
    // and at least WheelStep.
    connect(button, &QToolButton::clicked, this,
            [this, step] { ScrollBy(step * std::max(WheelStep, width() / 3)); });
    return button;
}

// An arrow stands at each edge past which the tab goes on.
void Ribbon::PlaceScrollButtons(int tabWidth, int available) {
    const int height = pages_->height();
    scrollLeft_->setGeometry(0, 0, ScrollButtonWidth, height);
    scrollRight_->setGeometry(pages_->width() - ScrollButtonWidth, 0, ScrollButtonWidth, height);
    scrollLeft_->setVisible(scroll_ > 0);
    // For a tab of 700 in 500 the right arrow goes away once the offset reaches 200.
    scrollRight_->setVisible(scroll_ < tabWidth - available);
    // The page is a sibling within pages_ and could cover the arrows.
    scrollLeft_->raise();
    scrollRight_->raise();
}

// Only the lower end is limited here; Fit holds the offset to the upper one.
void Ribbon::ScrollBy(int pixels) {
    scroll_ = std::max(0, scroll_ + pixels);
    Fit();
}

void Ribbon::ScrollIntoView(const QWidget* widget) {
    QWidget* page = pages_->currentWidget();
    // The focus may be nowhere, in another window or outside the current page; the tab then stays
    // where it is.
    if (!widget || !page || !page->isAncestorOf(widget))
        return;
    // Groups are moved by the scroll offset, so this is the position as seen now, possibly
    // negative.
    const int left = widget->mapTo(page, QPoint(0, 0)).x();
    const int right = left + widget->width();
    const int edge = ScrollButtonWidth;
    // Leaves room for the arrow at the edge. A control at -30 scrolls by -46 and lands at 16; one
    // ending at 520 in a width of 500 scrolls by 36 and ends at 484. The left edge is tested
    // first.
    if (left < edge)
        ScrollBy(left - edge);
    else if (right > pages_->width() - edge)
        ScrollBy(right - pages_->width() + edge);
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pages_ && event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // Qt reports 120 for a usual wheel notch, positive when turned up or left, hence the
        // minus. A vertical delta of -240 gives 2 notches, so 80 pixels to the right; a horizontal
        // delta takes precedence.
        const int notches = (delta.x() != 0 ? -delta.x() : -delta.y()) / 120;
        // The event is used up only when there is something to scroll; otherwise it takes its
        // normal way.
        if (notches != 0 && (scrollLeft_->isVisible() || scrollRight_->isVisible())) {
            ScrollBy(notches * WheelStep);
            return true;
        }
    }
    // The layout can size pages_ after the ribbon's own resizeEvent, and the arrows are placed by
    // the size of pages_.
    if (watched == pages_ && event->type() == QEvent::Resize)
        Fit();
    return QWidget::eventFilter(watched, event);
}

void Ribbon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

// Widgets hear of a new desktop palette through this event, not through changeEvent.
bool Ribbon::event(QEvent* event) {
    const bool result = QWidget::event(event);
    // setPalette in ApplyStyle sends PaletteChange and not this event, so the call does not repeat
    // itself.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyStyle();
    return result;
}

void Ribbon::ApplyStyle() {
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    // Starts from the application's palette rather than the ribbon's own, so that repeated calls
    // do not build on an earlier scheme.
    setPalette(scheme.Palette(QGuiApplication::palette()));
    // The search goes through all levels of children and so reaches fields on hidden tabs too.
    for (RibbonField* field : findChildren<RibbonField*>())
        field->ApplyScheme(scheme);
    applicationButton_->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; color: %2; border: none; padding: 3px 14px; }"
                       "QToolButton:hover { background: %3; }"
                       "QToolButton:focus { border: 1px dotted %2; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }")
            .arg(scheme.accent.name(), scheme.accentText.name(),
                 scheme.accent.lighter(115).name()));
    update();
}

void Ribbon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const RibbonColorScheme scheme = RibbonStyleManager::CurrentScheme();
    const int tabRow = TabRowHeight();
    painter.fillRect(0, 0, width(), tabRow, scheme.tabRow);
    painter.fillRect(0, tabRow, width(), height() - tabRow, scheme.panel);
    painter.setPen(scheme.border);
    // The selected tab opens into the panel below it.
    const QRect tab = tabBar_->tabRect(tabBar_->currentIndex()).translated(tabBar_->pos());
    // With a tab from 80 to 140 the line runs from 0 to 80 and again from 140 to the right edge;
    // without a tab it runs across the whole width.
    painter.drawLine(0, tabRow, tab.isValid() ? tab.left() : width(), tabRow);
    if (tab.isValid())
        painter.drawLine(tab.right(), tabRow, width(), tabRow);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace Corvane::Tessellon::Presentation
