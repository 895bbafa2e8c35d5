// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// What the desktop shell does for us. Each step answers whether it succeeded.
struct ShellBackend {
    std::function<bool(const QString& path)> ShowItems;          // file manager at the file
    std::function<bool(const QString& path)> ShowItemProperties; // the file's property sheet
    std::function<bool(const QUrl& url)> OpenUrl;                // the program for its type
};

// Opening files and their property sheets through the desktop. Without a backend every step
// fails; the window installs the desktop's (DesktopServices), which speaks the freedesktop file
// manager interface over D-Bus and opens URLs with the desktop's programs. On the window's thread.
class ShellService {
    Q_DECLARE_TR_FUNCTIONS(ShellService)

public:
    ShellService() = delete;

    // Opens the file with the program the system associates with its type; false when the
    // desktop refused.
    static bool OpenDocument(const QString& path);
    // Shows the file's property sheet, or else its folder; a failure of both is reported.
    static void ShowFileProperties(const QString& path);
    // Installs backend, an empty member standing for the default's, and gives back the old one.
    static ShellBackend SetBackend(ShellBackend backend);
    static ShellBackend Backend();
    // Opens the folder that holds path, as the fallback of the file manager steps.
    static bool OpenContainingFolder(const ShellBackend& backend, const QString& path);
};

} // namespace Corvane::Tessellon::Presentation
