// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/WidgetTest.h"

#include <QApplication>
#include <QThread>
#include <thread>

using namespace Corvane::Tessellon::Presentation;

namespace {

// Checks how the ribbon's style is derived from the desktop palette, set by hand and reported to
// listeners. The style is shared by the whole program through static calls, so TearDown goes back
// to following the desktop; otherwise a style set in one test would carry over into the next.
class RibbonStyleManagerTest : public WidgetTest {
protected:
    void TearDown() override { RibbonStyleManager::FollowDesktop(); }
};

// The QPalette constructor works out its other colours from the window colour, so the text colour
// has to be set after it.
QPalette PaletteOf(QColor window, QColor text) {
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST_F(RibbonStyleManagerTest, StyleMatchesTheDesktopPalette) {
    struct Case {
        QColor window, text;
        RibbonStyle expected;
    };
    // High contrast needs the exact pair of black and white: yellow text on black is taken for an
    // ordinary dark desktop.
    const Case cases[] = {
        {QColor(0xef, 0xef, 0xef), Qt::black, RibbonStyle::LightBlue},
        {QColor(0x2b, 0x2b, 0x2e), QColor(0xee, 0xee, 0xee), RibbonStyle::DarkBlue},
        {Qt::white, Qt::black, RibbonStyle::HighContrastWhite},
        {Qt::black, Qt::white, RibbonStyle::HighContrastBlack},
        {Qt::black, Qt::yellow, RibbonStyle::DarkBlue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RibbonStyleManager::StyleForPalette(PaletteOf(c.window, c.text)), c.expected)
            << c.window.name().toStdString();
}

TEST_F(RibbonStyleManagerTest, ChangesFromAnotherThreadAreReportedOnTheApplicationThread) {
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::LightBlue);
    QThread* reportedOn = nullptr;
    const auto connection =
        QObject::connect(&RibbonStyleManager::Instance(), &RibbonStyleManager::StyleChanged,
                         [&](RibbonStyle) { reportedOn = QThread::currentThread(); });
    std::thread worker([] { RibbonStyleManager::SetCurrentStyle(RibbonStyle::DarkGray); });
    worker.join();
    // The change comes from the worker, so its signal reaches the application thread through the
    // event loop, which has to run once before the check.
    QApplication::processEvents();
    // The manager outlives this test, while the connected function refers to a local variable.
    QObject::disconnect(connection);
    EXPECT_EQ(reportedOn, QApplication::instance()->thread());
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::DarkGray);
}

TEST_F(RibbonStyleManagerTest, AnExplicitStyleHoldsUntilTheDesktopIsFollowedAgain) {
    const QPalette original = QApplication::palette();
    RibbonStyleManager::SetCurrentStyle(RibbonStyle::LightPurple);
    QApplication::setPalette(PaletteOf(QColor(0x2b, 0x2b, 0x2e), QColor(0xee, 0xee, 0xee)));
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::LightPurple);
    RibbonStyleManager::FollowDesktop();
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::DarkBlue);
    // While the desktop is followed, a new palette changes the style without a further call.
    QApplication::setPalette(original);
    EXPECT_EQ(RibbonStyleManager::GetCurrentStyle(), RibbonStyle::LightBlue);
}

} // namespace
