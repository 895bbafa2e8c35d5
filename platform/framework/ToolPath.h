// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// The path of the helper program fileName: beside the running executable first, then in the
// absolute folders of PATH. Never the current folder (an empty or relative PATH entry included),
// so a file of that name next to the user's files is never started. Empty when none is found.
QString ResolveToolPath(const QString& fileName);

} // namespace Corvane::Tessellon::Presentation
