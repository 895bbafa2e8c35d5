// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DesktopServices.h"

#include "platform/services/Clipboard.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Connects the shell and clipboard services to the desktop. Install registers the callbacks:
// showing items or their properties goes through one helper to the file manager's D-Bus interface,
// URLs go to QDesktopServices and text to Qt's clipboard. The shell steps tell of failure by
// returning false, while the clipboard step throws.
bool CallFileManager(const QString& method, const QString& path) {
    QDBusInterface manager(QStringLiteral("org.freedesktop.FileManager1"),
                           QStringLiteral("/org/freedesktop/FileManager1"),
                           QStringLiteral("org.freedesktop.FileManager1"),
                           QDBusConnection::sessionBus());
    if (!manager.isValid())
        return false;
    // The call blocks its thread, so a file manager that does not answer holds it for five seconds
    // at most.
    manager.setTimeout(5000);
    const QDBusReply<void> reply = manager.call(
        method, QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}, QString());
    return reply.isValid();
}

void SetSystemClipboard(const QString& text) {
    // Qt's clipboard needs a QGuiApplication; with a plain QCoreApplication, or no application at
    // all, the cast gives null.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error(
            QCoreApplication::translate("DesktopServices",
                                        "There is no clipboard without a window system.")
                .toStdString());
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

ShellBackend DesktopServices::Shell() {
    return {
        .ShowItems = [](const QString& path) { return CallFileManager("ShowItems", path); },
        .ShowItemProperties =
            [](const QString& path) { return CallFileManager("ShowItemProperties", path); },
        .OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

void DesktopServices::Install() {
    ShellService::SetBackend(Shell());
    Clipboard::SetBackend(SetSystemClipboard);
}

} // namespace Corvane::Tessellon::Presentation
