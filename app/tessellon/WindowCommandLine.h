// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// What the window program settles before its window, and so without a display: --help,
// --version, an unknown option, and a clear word instead of Qt's abort when there is no
// graphical session.
class WindowCommandLine {
public:
    WindowCommandLine() = delete;

    // The exit status when the program ends here (help, version, an unknown option, no
    // display), else none.
    // Writes what it has to say to standard output or standard error.
    static std::optional<int> Handle(int argc, char** argv);
    // Between these two, while the application object opens the display, Qt's fatal error on a
    // display that cannot be opened becomes the same one line and exit status 1; Qt's messages
    // of that time are held back and, once the display is open, passed on.
    static void WatchDisplayOpening();
    static void DisplayOpened();
    // The files and folders given: every argument that is no option of ours or Qt's (nor the
    // value of one of Qt's), and every one after "--". Read before the application object
    // takes Qt's options out of argv.
    static QStringList Paths(int argc, char** argv);

    static QString HelpText();
};

} // namespace Corvane::Tessellon::Presentation
