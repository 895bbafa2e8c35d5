// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonColorScheme.h"
#include "platform/widgets/RibbonStyle.h"

#include <QObject>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// The one colour style of every ribbon in the process. It starts with the style that matches the
// desktop palette and follows the desktop when its palette or colour scheme changes, until a
// style is set explicitly. Changes are reported on the thread of the application object.
class RibbonStyleManager final : public QObject {
    Q_OBJECT

public:
    static RibbonStyle GetCurrentStyle();
    // Sets the style and stops following the desktop; listeners run when it differs. From another
    // thread, this happens later on the application's thread.
    static void SetCurrentStyle(RibbonStyle style);
    // Follows the desktop palette again.
    static void FollowDesktop();
    static RibbonColorScheme CurrentScheme();
    // The style that matches a palette: high contrast for pure black on white or white on black,
    // otherwise dark or light by the window colour.
    static RibbonStyle StyleForPalette(const QPalette& palette);
    // Runs listener on every change of the style, and once now; call on the application thread.
    // Never removed, so it must not outlive what it reaches: widgets connect to Instance()'s
    // StyleChanged instead.
    static void AddStyleListener(std::function<void()> listener);
    static RibbonStyleManager& Instance();

signals:
    void StyleChanged(RibbonStyle style);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RibbonStyleManager();
    void Change(RibbonStyle style);
    void OnDesktopChanged();

    RibbonStyle style_ = RibbonStyle::LightBlue;
    bool followDesktop_ = true;
    std::vector<std::function<void()>> listeners_;
};

} // namespace Corvane::Tessellon::Presentation
