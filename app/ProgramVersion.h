// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// What --version prints, in the GNU form that help2man and packagers read. TESSELLON_VERSION is
// the project's version, given by the build.
inline QString ProgramVersionText(const QString& program) {
    return program + QStringLiteral(" (Tessellon) " TESSELLON_VERSION "\n"
                                    "Copyright (C) 2026 Corvane.\n"
                                    "License GPLv3+: GNU GPL version 3 or later "
                                    "<https://gnu.org/licenses/gpl.html>.\n"
                                    "This is free software: you are free to change and "
                                    "redistribute it.\n"
                                    "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace Corvane::Tessellon::Presentation
