// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation::Testing {

// Runs program (lame, mpg123, …) to its end with nothing on its standard input; true when it
// exited normally with status 0.
bool RunProgram(const QString& program, const QStringList& arguments);

} // namespace Corvane::Tessellon::Presentation::Testing
