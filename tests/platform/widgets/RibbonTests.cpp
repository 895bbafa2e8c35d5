// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/RibbonButton.h"
#include "platform/widgets/RibbonCompanion.h"
#include "platform/widgets/RibbonGroupWidget.h"
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/WidgetTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <stdexcept>

using namespace Corvane::Tessellon::Presentation;

namespace {

// Checks a ribbon built from a plain description: how its elements follow their state, raise
// signals, shrink, scroll and take the style. Element and Layout write the description, Build
// turns it into widgets and actions, and the tests find these again by name through Item, WidgetOf
// and Group. Some steps act as the user, by clicking or typing, and others as a binding, through
// the setters of RibbonItem; the signals are for the user's steps. The fixture shows the ribbon
// 900 pixels wide, enough for the groups at their large size, and the tests of widths resize it
// from there.
RibbonElement Element(RibbonElementKind kind, const QString& name,
                      QList<RibbonElement> entries = {}) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = name + " caption";
    e.entries = std::move(entries);
    return e;
}

// Two tabs, the first with a group of buttons that can shrink and a group of fields that cannot;
// the width tests depend on that difference. Names have to be unique over the whole layout.
RibbonLayout Layout() {
    using K = RibbonElementKind;
    // Add is given a tip of its own and the other elements none, so the tests can see both the
    // given tip and the one made from the caption.
    RibbonElement tipped = Element(K::Button, "Add");
    tipped.toolTip = "Adds files";
    return {"Menu",
            {Element(K::MenuEntry, "Quit")},
            {{"Main",
              "Main",
              {{"Edit",
                "Edit",
                {tipped, Element(K::Button, "Remove"), Element(K::Button, "Clear"),
                 Element(K::SplitButton, "Play",
                         {Element(K::MenuEntry, "PlayHere"), Element(K::MenuEntry, "PlayThere")}),
                 Element(K::DropDownButton, "Select", {Element(K::MenuEntry, "SelectAll")})}},
               {"Fields",
                "Fields",
                {Element(K::CheckBox, "Auto"), Element(K::TextBox, "Title"),
                 Element(K::ComboBox, "Genre")}}}},
             {"Second", "Second", {{"More", "More", {Element(K::Button, "Help")}}}}}};
}

class RibbonTest : public WidgetTest {
protected:
    void SetUp() override {
        ribbon.Build(Layout());
        ribbon.resize(900, ribbon.height());
        ribbon.show();
    }

    RibbonItem& Item(const QString& name) {
        RibbonItem* item = ribbon.Item(name);
        // A misspelt name ends the test with that name in the message, where a null pointer would
        // crash it.
        if (item == nullptr)
            throw std::logic_error("no element " + name.toStdString());
        return *item;
    }

    // W has to be the element's real widget type: the cast gives null for another type, and the
    // result is dereferenced at once. An element that has only an action, such as a menu entry, is
    // reached through Item instead.
    template <class W> W& WidgetOf(const QString& name) {
        return *qobject_cast<W*>(Item(name).Widget());
    }

    RibbonGroupWidget& Group(const QString& name) { return WidgetOf<RibbonGroupWidget>(name); }

    Ribbon ribbon;
};

TEST_F(RibbonTest, ElementsFoundByNameFollowEnabledAndVisible) {
    // One name for each sort of element: button, split button, menu entry, check box, text box and
    // group.
    for (const char* name : {"Add", "Play", "PlayHere", "Auto", "Title", "Edit"}) {
        RibbonItem& item = Item(name);
        EXPECT_TRUE(item.Enabled()) << name;
        item.SetEnabled(false);
        EXPECT_FALSE(item.Enabled()) << name;
        item.SetVisible(false);
        EXPECT_FALSE(item.Visible()) << name;
        // An element is shown by a widget or by an action. Both are cast to QObject because the
        // two branches need one common type.
        QObject* shown = item.Widget() != nullptr ? static_cast<QObject*>(item.Widget())
                                                  : static_cast<QObject*>(item.Action());
        if (auto* widget = qobject_cast<QWidget*>(shown)) {
            EXPECT_FALSE(widget->isEnabled()) << name;
            // isHidden() reads the widget's own state, while isVisible() would also be false when
            // a parent is hidden.
            EXPECT_TRUE(widget->isHidden()) << name;
        } else {
            auto* action = qobject_cast<QAction*>(shown);
            EXPECT_FALSE(action->isEnabled() || action->isVisible()) << name;
        }
        item.SetEnabled(true);
        item.SetVisible(true);
        EXPECT_TRUE(item.Enabled() && item.Visible()) << name;
    }
    EXPECT_EQ(ribbon.Item("Nothing"), nullptr);
}

TEST_F(RibbonTest, AHiddenButtonGivesItsRoomBack) {
    const int wide = Group("Edit").width();
    Item("Remove").SetVisible(false);
    EXPECT_LT(Group("Edit").width(), wide);
    // The next group has to move left into the room that was freed, not just the first one get
    // narrower.
    EXPECT_LT(Group("Fields").x(), Group("Edit").x() + wide);
    Item("Remove").SetVisible(true);
    EXPECT_EQ(Group("Edit").width(), wide);
}

TEST_F(RibbonTest, UserActionsRaiseTheirSignals) {
    int triggered = 0, entries = 0;
    QObject::connect(&Item("Play"), &RibbonItem::Triggered, [&] { ++triggered; });
    // Play and Select share one counter, so the expected total of 1 means that Play raised its
    // signal and Select did not.
    QObject::connect(&Item("Select"), &RibbonItem::Triggered, [&] { ++triggered; });
    QObject::connect(&Item("PlayThere"), &RibbonItem::Triggered, [&] { ++entries; });
    WidgetOf<RibbonButton>("Play").click();
    WidgetOf<RibbonButton>("Select").click(); // a drop-down button only opens its entries
    // The entry raises its own signal and not that of the split button it belongs to.
    Item("PlayThere").Action()->trigger();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(entries, 1);

    std::vector<bool> toggles;
    QObject::connect(&Item("Auto"), &RibbonItem::Toggled, [&](bool on) { toggles.push_back(on); });
    Item("Auto").SetChecked(true); // from a binding: not the user's
    WidgetOf<QCheckBox>("Auto").click();
    // SetChecked(true) was silent, and the click then turned the box off, so the one recorded
    // value is false.
    EXPECT_EQ(toggles, std::vector<bool>{false});

    QStringList edits;
    QObject::connect(&Item("Title"), &RibbonItem::TextEdited,
                     [&](const QString& t) { edits << t; });
    Item("Title").SetText("from the binding");
    auto* edit = WidgetOf<QWidget>("Title").findChild<QLineEdit*>();
    edit->selectAll();
    // Replaces the selected text and counts as one edit, so one signal carries the whole word.
    edit->insert("typed");
    EXPECT_EQ(edits, QStringList{"typed"});
    EXPECT_EQ(Item("Title").Text(), "typed");
}

TEST_F(RibbonTest, ComboKeepsATextThatIsNotAmongItsChoices) {
    RibbonItem& genre = Item("Genre");
    // The text is set before the choices on purpose: filling the list must neither replace it with
    // the first choice nor add it as a fourth.
    genre.SetText("Rock,Pop");
    genre.SetChoices({"Blues", "Rock", "Pop"});
    EXPECT_EQ(genre.Text(), "Rock,Pop");
    auto* combo = WidgetOf<QWidget>("Genre").findChild<QComboBox*>();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_TRUE(combo->isEditable());
}

TEST_F(RibbonTest, EveryElementHasItsCaptionAsNameATipAndTabFocus) {
    for (const char* name :
         {"Add", "Remove", "Clear", "Play", "Select", "Auto", "Title", "Genre"}) {
        QWidget* widget = Item(name).Widget();
        EXPECT_EQ(widget->accessibleName(), QString(name) + " caption");
        EXPECT_FALSE(widget->toolTip().isEmpty()) << name;
        // A field made of a caption and a box may pass the focus on to its box; then it is the box
        // that the Tab key has to reach.
        QWidget* focus = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
        EXPECT_TRUE(focus->focusPolicy() & Qt::TabFocus) << name;
    }
    EXPECT_EQ(Item("Add").Widget()->toolTip(), "Adds files");
    EXPECT_EQ(Item("Remove").Widget()->toolTip(), "Remove caption");
}

TEST_F(RibbonTest, GroupsShrinkFromTheRightAsTheRibbonNarrows) {
    auto& edit = Group("Edit");
    // The width both groups need at their large size. Ten pixels less cannot hold them, so one has
    // to step down.
    const int large = edit.WidthFor(RibbonElementSizeMode::Large) +
                      Group("Fields").WidthFor(RibbonElementSizeMode::Large);
    EXPECT_EQ(edit.Mode(), RibbonElementSizeMode::Large);
    ribbon.resize(large - 10, ribbon.height());
    // Fields (text boxes and a check box) cannot shrink, so the left group steps down.
    EXPECT_EQ(edit.Mode(), RibbonElementSizeMode::Medium);
    // The group hands its size on to its buttons.
    EXPECT_EQ(WidgetOf<RibbonButton>("Add").Mode(), RibbonElementSizeMode::Medium);
    EXPECT_LE(Group("Fields").geometry().right(), ribbon.width());
    ribbon.resize(1200, ribbon.height());
    EXPECT_EQ(edit.Mode(), RibbonElementSizeMode::Large);
}

TEST_F(RibbonTest, CompanionKeepsTheWindowInTheRibbonsStyle) {
    QWidget window;
    Ribbon inner(&window);
    // The companion is given the ribbon, and the style has to reach the window around it.
    RibbonCompanion companion(&inner, true);
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::DarkGray);
    EXPECT_EQ(window.palette().color(QPalette::Window), RibbonStyleManager::CurrentScheme().panel);
    // Lightness runs from 0 to 255, so below 80 is clearly dark and above 200, as for the light
    // style further down, clearly light.
    EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 80);
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::LightGreen);
    EXPECT_GT(window.palette().color(QPalette::Window).lightness(), 200);
    // The style is static and this fixture has no TearDown, so the test itself has to go back to
    // the desktop's style for those that follow.
    RibbonStyleManager::FollowDesktop();
}

TEST_F(RibbonTest, NamesAreUniqueAndTabsSwitch) {
    Ribbon twice;
    RibbonLayout layout = Layout();
    // Add already stands in the first tab. Putting it in the second as well has to fail, because
    // elements are found by name alone, without their tab.
    layout.tabs[1].groups[0].elements.append(Element(RibbonElementKind::Button, "Add"));
    EXPECT_THROW(twice.Build(layout), std::invalid_argument);

    EXPECT_EQ(ribbon.TabCount(), 2);
    ribbon.SetCurrentTab(1);
    // isVisible() is the right question here: switching tabs hides the page around an element, not
    // the element itself.
    EXPECT_TRUE(Item("Help").Widget()->isVisible());
    EXPECT_FALSE(Item("Add").Widget()->isVisible());
    EXPECT_EQ(ribbon.ApplicationButton()->text(), "Menu");
    EXPECT_EQ(ribbon.ApplicationMenu()->actions().size(), 1);
}

// A caption longer than its declared width (a language's longer word) is shown whole, and the
// boxes of its column still start at one line; short captions keep the declared width.
TEST_F(RibbonTest, FieldCaptionsGrowToTheirTextAndKeepTheirColumnAligned) {
    const auto field = [](const QString& name, const QString& caption) {
        RibbonElement e = Element(RibbonElementKind::TextBox, name);
        e.caption = caption;
        // The declared width is a minimum, which a longer caption may exceed.
        e.captionWidth = 50;
        return e;
    };
    Ribbon fields;
    fields.Build({{},
                  {},
                  {{"Tab",
                    "Tab",
                    {{"Group",
                      "Group",
                      {field("Short", "Short"), field("Long", "A caption far "
                                                              "longer than fifty "
                                                              "pixels")}}}}}});
    // Needs a ribbon of its own: beside the long caption, the short one is widened to keep the
    // column aligned, so its declared width would not show.
    Ribbon shortOnly;
    shortOnly.Build({{}, {}, {{"Tab", "Tab", {{"Group", "Group", {field("Short", "Short")}}}}}});
    // Shown before anything is measured, so that the layouts have given the labels and boxes their
    // widths.
    fields.show();
    shortOnly.show();
    const auto box = [](Ribbon& ribbon, const QString& name) {
        return ribbon.Item(name)->Widget()->findChild<QLineEdit*>();
    };
    const auto label = [](Ribbon& ribbon, const QString& name) {
        return ribbon.Item(name)->Widget()->findChild<QLabel*>();
    };
    QLabel* caption = label(fields, "Long");
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    // Each box's own x is relative to its parent, so both are mapped to the ribbon before they are
    // compared.
    EXPECT_EQ(box(fields, "Short")->mapTo(&fields, QPoint()).x(),
              box(fields, "Long")->mapTo(&fields, QPoint()).x());
    EXPECT_EQ(label(shortOnly, "Short")->width(), 50);
}

} // namespace

// Narrower than its groups at their smallest, a tab scrolls: an arrow at the edge it goes on
// past, and the focus on a control out of sight brings that control in.
TEST_F(RibbonTest, ATabWiderThanTheRibbonScrollsToEveryControl) {
    ribbon.resize(220, ribbon.height());
    QWidget& genre = WidgetOf<QWidget>("Genre");
    // Works out the right edge of Genre in the ribbon's coordinates anew at each call, because
    // scrolling moves it. Genre is the last element of its tab, so it is the first to be cut off.
    const auto right = [&] {
        return genre.mapTo(&ribbon, QPoint(genre.width(), 0)).x();
    };
    ASSERT_GT(right(), ribbon.width()) << "cut off before it scrolls";
    EXPECT_EQ(ribbon.ScrollOffset(), 0);
    QList<QToolButton*> shownArrows;
    for (QToolButton* button : ribbon.findChildren<QToolButton*>())
        if (button->arrowType() != Qt::NoArrow && button->isVisible())
            shownArrows << button;
    // At the start of the tab there is nothing to the left, so only the right arrow shows.
    ASSERT_EQ(shownArrows.size(), 1);
    EXPECT_EQ(shownArrows.at(0)->arrowType(), Qt::RightArrow);
    EXPECT_FALSE(shownArrows.at(0)->accessibleName().isEmpty());

    genre.setFocus();
    // Lets events that are still waiting after the change of focus be handled before the offset is
    // read.
    QApplication::processEvents();
    EXPECT_GT(ribbon.ScrollOffset(), 0);
    EXPECT_LE(right(), ribbon.width());
    // Together with the check of the right edge, this makes sure the whole control is in sight and
    // was not scrolled too far.
    EXPECT_GE(genre.mapTo(&ribbon, QPoint(0, 0)).x(), 0);

    ribbon.resize(900, ribbon.height());
    EXPECT_EQ(ribbon.ScrollOffset(), 0) << "a tab that fits again stands at its start";
}
