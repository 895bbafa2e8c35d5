// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// What the window program settles before its window, and so without a display: --help,
// --version, and a clear word instead of Qt's abort when there is no graphical session.
class WindowCommandLine {
public:
    WindowCommandLine() = delete;

    // The exit status when the program ends here (help, version, no display), else none.
    // Writes what it has to say to standard output or standard error.
    static std::optional<int> Handle(int argc, char** argv);
    // Between these two, while the application object opens the display, Qt's fatal error on a
    // display that cannot be opened becomes the same one line and exit status 1; Qt's messages
    // of that time are held back and, once the display is open, passed on.
    static void WatchDisplayOpening();
    static void DisplayOpened();

    static QString HelpText();
};

} // namespace Corvane::Tessellon::Presentation
