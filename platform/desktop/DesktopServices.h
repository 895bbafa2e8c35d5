// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/ShellService.h"

namespace Corvane::Tessellon::Presentation {

// The desktop's steps behind the service fronts that the core leaves without one: the file
// manager over D-Bus, the desktop's programs for URLs, and the system clipboard.
class DesktopServices {
public:
    DesktopServices() = delete;

    // The shell steps of the freedesktop desktop, for ShellService.
    static ShellBackend Shell();
    // Installs the shell steps and the system clipboard; the window program calls it at start.
    static void Install();
};

} // namespace Corvane::Tessellon::Presentation
