// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonElement.h"
#include "platform/widgets/RibbonItem.h"

#include <QHash>
#include <QWidget>

class QMenu;
class QStackedWidget;
class QToolButton;

namespace Corvane::Tessellon::Presentation {

class RibbonGroupWidget;
class RibbonTabBar;

// A ribbon: the application menu and the tabs in a row, and the groups of the selected tab below
// them. Built from declared records; each element and group is then found by its name. As
// the ribbon narrows, its groups step down from large to medium to small buttons, the rightmost
// first; a tab that is still wider than the ribbon scrolls, by the arrows at its edges, the
// wheel, or the focus moving onto a control out of sight. It paints in the colours of RibbonStyleManager's current style.
class Ribbon final : public QWidget {
    Q_OBJECT

public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    // Builds the tabs, groups and elements; call once.
    void Build(const RibbonLayout& layout);
    // The element or group of that name, or none.
    RibbonItem* Item(const QString& name) const { return items_.value(name); }
    QList<RibbonItem*> Items() const { return items_.values(); }
    int TabCount() const;
    int CurrentTab() const;
    void SetCurrentTab(int index);
    QToolButton* ApplicationButton() const { return applicationButton_; }
    QMenu* ApplicationMenu() const { return applicationMenu_; }
    // How far the current tab is scrolled to the left, in pixels; 0 when it fits.
    int ScrollOffset() const { return scroll_; }
    void ScrollBy(int pixels);
    // Scrolls the current tab so that widget, one of its controls, is in sight.
    void ScrollIntoView(const QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTab(const RibbonTab& tab);
    RibbonGroupWidget* BuildGroup(const RibbonGroup& group, QWidget* page);
    QWidget* BuildElement(const RibbonElement& element, QWidget* parent);
    QWidget* BuildButton(const RibbonElement& element, QWidget* parent);
    QWidget* BuildCheckBox(const RibbonElement& element, QWidget* parent);
    QWidget* BuildField(const RibbonElement& element, QWidget* parent);
    QMenu* BuildMenu(const QList<RibbonElement>& entries, QWidget* parent);
    RibbonItem* AddItem(const QString& name, RibbonElementKind kind);
    void Describe(QWidget* widget, const RibbonElement& element) const;
    void Fit();
    void ApplyStyle();
    int TabRowHeight() const;
    QToolButton* BuildScrollButton(Qt::ArrowType arrow, const QString& name, int step);
    void PlaceScrollButtons(int tabWidth, int available);

    QToolButton* applicationButton_;
    QMenu* applicationMenu_;
    RibbonTabBar* tabBar_;
    QStackedWidget* pages_;
    QList<QList<RibbonGroupWidget*>> groups_; // per tab
    QHash<QString, RibbonItem*> items_;
    QToolButton* scrollLeft_;
    QToolButton* scrollRight_;
    int scroll_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
