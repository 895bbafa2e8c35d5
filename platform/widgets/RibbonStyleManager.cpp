// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonStyleManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>

namespace Corvane::Tessellon::Presentation {

// Keeps the process's ribbon style and reports its changes. Explicit choices and desktop changes
// meet in Change, which stores the style, runs the listeners and then emits StyleChanged. The
// object may be made on any thread, so it moves to the application's thread before it installs its
// event filter: Qt refuses a filter that lives on another thread. Without a QGuiApplication it
// keeps LightBlue and hears nothing of the desktop.
RibbonStyleManager::RibbonStyleManager() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        moveToThread(app->thread());
        style_ = StyleForPalette(QGuiApplication::palette());
        app->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        connect(app->styleHints(), &QStyleHints::colorSchemeChanged, this,
                &RibbonStyleManager::OnDesktopChanged);
#endif
    }
}

RibbonStyleManager& RibbonStyleManager::Instance() {
    // Made on first use, once the application object exists; lives as long as the process.
    static auto* instance = new RibbonStyleManager;
    return *instance;
}

RibbonStyle RibbonStyleManager::GetCurrentStyle() {
    return Instance().style_;
}

RibbonColorScheme RibbonStyleManager::CurrentScheme() {
    return RibbonColorScheme::For(GetCurrentStyle(), QGuiApplication::palette());
}

// A call from another thread queues itself and runs again on the manager's thread, where it passes
// the check. Following stops even if the style is the current one: choosing LightBlue on a light
// desktop reports nothing, but a later dark palette no longer changes it.
void RibbonStyleManager::SetCurrentStyle(RibbonStyle style) {
    RibbonStyleManager& manager = Instance();
    if (QThread::currentThread() != manager.thread()) {
        QMetaObject::invokeMethod(
            &manager, [style] { SetCurrentStyle(style); }, Qt::QueuedConnection);
        return;
    }
    manager.followDesktop_ = false;
    manager.Change(style);
}

void RibbonStyleManager::FollowDesktop() {
    RibbonStyleManager& manager = Instance();
    if (QThread::currentThread() != manager.thread()) {
        QMetaObject::invokeMethod(
            &manager, [] { FollowDesktop(); }, Qt::QueuedConnection);
        return;
    }
    manager.followDesktop_ = true;
    // Catches up with desktop changes that came while a set style was in force.
    manager.OnDesktopChanged();
}

RibbonStyle RibbonStyleManager::StyleForPalette(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const bool pure =
        (window == Qt::black && text == Qt::white) || (window == Qt::white && text == Qt::black);
    // A window of lightness 32 under text of 240 is dark and gives DarkBlue; equal values count as
    // light.
    const bool dark = window.lightness() < text.lightness();
    if (pure)
        return dark ? RibbonStyle::HighContrastBlack : RibbonStyle::HighContrastWhite;
    return dark ? RibbonStyle::DarkBlue : RibbonStyle::LightBlue;
}

void RibbonStyleManager::AddStyleListener(std::function<void()> listener) {
    // Stored before its first run, so that a style set from within that run reaches it too.
    Instance().listeners_.push_back(listener);
    listener();
}

void RibbonStyleManager::Change(RibbonStyle style) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, style] { Change(style); }, Qt::QueuedConnection);
        return;
    }
    if (style == style_)
        return;
    // Stored before the listeners run, so that they read the new style. If one of them sets
    // another, the emit below passes that newer one.
    style_ = style;
    // A listener may add another; run the ones present now.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        listener();
    emit StyleChanged(style_);
}

void RibbonStyleManager::OnDesktopChanged() {
    if (followDesktop_)
        Change(StyleForPalette(QGuiApplication::palette()));
    else
        emit StyleChanged(style_); // the plain styles take the desktop's new colours
}

// A filter on the application object sees the events of other objects too, hence the check of
// watched. The event is passed on, not swallowed.
bool RibbonStyleManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        OnDesktopChanged();
    return QObject::eventFilter(watched, event);
}

} // namespace Corvane::Tessellon::Presentation
