// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// The name by which the system opens the file at path: its absolute path where the system takes
// one that long, else the path as given, relative to the working folder, which reaches a file
// deeper than an absolute path can name. A relative name begins with "./", so that a file name
// that begins with a dash never reads as an option of a program it is passed to.
QString ReachablePath(const QString& path);

} // namespace Corvane::Tessellon::Presentation
