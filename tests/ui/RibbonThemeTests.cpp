// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ColorTableRenderer.h"
#include "platform/widgets/ObjectVectorList.h"
#include "platform/widgets/PlainTreeRenderer.h"
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/TreeColorTableAlt.h"
#include "platform/widgets/TreeRendering.h"
#include "platform/widgets/TreeViewAdv.h"
#include "platform/widgets/WidgetTest.h"
#include "ui/RibbonTheme.h"

#include <QApplication>

using namespace Corvane::Tessellon::Presentation;

namespace {

// Checks how RibbonTheme turns a ribbon style into a renderer and a colour table for the tree
// grid. The tests read the outcome from shared objects: the renderer set on
// TreeRendering::Current() and the table held by ColorTableRenderer::Default(). Some call
// ApplyStyle directly; the others install the theme and change the style or the desktop palette,
// so that the change has to reach the tree by itself. That state outlives a test, so the fixture
// resets the style and the renderer after each one.
TreeRenderer* Renderer() {
    return TreeRendering::Current().Renderer();
}

const TreeColorTable* Table() {
    // The bare pointer serves to compare identity and does not keep the table alive.
    return ColorTableRenderer::Default().ColorTable().get();
}

bool IsAlt(const TreeColorTable* table) {
    return dynamic_cast<const TreeColorTableAlt*>(table) != nullptr;
}

class RibbonThemeTest : public WidgetTest {
protected:
    void TearDown() override {
        RibbonStyleManager::FollowDesktop();
        TreeRendering::Current().SetRenderer(nullptr);
    }
};

TEST_F(RibbonThemeTest, EachStyleGetsItsRendererAndColourTable) {
    struct Case {
        int style;
        bool plain;
        bool alt;
    };
    // Two styles for each outcome: 6 and 1 share the alternative table, 9 and 0 have the other
    // one, 12 and 11 use the plain renderer.
    const Case cases[] = {{6, false, true},  {1, false, true},  {9, false, false},
                          {0, false, false}, {12, true, false}, {11, true, false}};
    for (const Case& c : cases) {
        RibbonTheme::ApplyStyle(static_cast<RibbonStyle>(c.style));
        EXPECT_EQ(Renderer() == &PlainTreeRenderer::Default(), c.plain) << c.style;
        // A plain style keeps the table of the style before it, so the table's kind says nothing
        // about the plain style itself.
        if (!c.plain) {
            EXPECT_EQ(Renderer(), &ColorTableRenderer::Default()) << c.style;
            EXPECT_EQ(IsAlt(Table()), c.alt) << c.style;
        }
    }
}

TEST_F(RibbonThemeTest, PlainThenColouredGivesAFreshTable) {
    RibbonTheme::ApplyStyle(RibbonStyle::LightBlue);
    // Holding the handle keeps the first table alive, so a new table cannot get the same address
    // and the EXPECT_NE below means something.
    const auto before = ColorTableRenderer::Default().ColorTable();
    RibbonTheme::ApplyStyle(RibbonStyle::PlainDark);
    EXPECT_EQ(Table(), before.get()); // the plain style leaves the table alone
    RibbonTheme::ApplyStyle(RibbonStyle::LightBlue);
    EXPECT_EQ(Renderer(), &ColorTableRenderer::Default());
    EXPECT_NE(Table(), before.get());
    EXPECT_FALSE(IsAlt(Table()));
}

TEST_F(RibbonThemeTest, ValuesOutsideTheStylesChangeNothing) {
    RibbonTheme::ApplyStyle(RibbonStyle::DarkGray);
    const TreeColorTable* table = Table();
    for (int value : {14, -1, 100}) {
        RibbonTheme::ApplyStyle(static_cast<RibbonStyle>(value));
        EXPECT_EQ(Renderer(), &ColorTableRenderer::Default()) << value;
        EXPECT_EQ(Table(), table) << value;
    }
}

TEST_F(RibbonThemeTest, InstallingTwiceAppliesEachStyleChangeOnce) {
    RibbonTheme::EnsureInstalled();
    // If a second call connected the theme again, each style would be applied twice and the count
    // below would be 8.
    RibbonTheme::EnsureInstalled();
    int changes = 0;
    const auto connection =
        QObject::connect(&TreeRendering::Current(), &TreeRendering::Changed, [&] { ++changes; });
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::LightGreen);
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::DarkGreen);
    // The lambda refers to a local counter, while TreeRendering::Current() outlives the test and
    // TearDown still sets its renderer.
    QObject::disconnect(connection);
    // One application is a renderer and a colour table: two changes per style.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(IsAlt(Table()));
}

TEST_F(RibbonThemeTest, DesktopPaletteChangeReachesTheTreeGrid) {
    RibbonTheme::EnsureInstalled();
    RibbonStyleManager::FollowDesktop();
    // Declared before the view, so it is destroyed after the view that was given its address.
    ObjectVectorList empty;
    TreeViewAdv view(QList<TreeColumn>{{"Name", "Name"}});
    view.SetItems(&empty);
    view.show();
    const QPalette original = QApplication::palette();

    QPalette dark(QColor(0x2b, 0x2b, 0x2e));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    // Widgets learn of a new application palette through events, so these must run before the view
    // is looked at.
    QApplication::processEvents();
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::DarkBlue);
    EXPECT_LT(view.palette().color(QPalette::Base).lightness(), 80);
    EXPECT_TRUE(view.Look().alternatingRows);
    EXPECT_EQ(view.Look().dropMark, QColor(Qt::white));

    // Restoring the palette is both the second half of the test and the cleanup for the tests that
    // follow.
    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::LightBlue);
    EXPECT_GT(view.palette().color(QPalette::Base).lightness(), 200);
    EXPECT_FALSE(view.Look().alternatingRows);
}

} // namespace
