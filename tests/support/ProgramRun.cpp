// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramRun.h"

#include <QProcess>

namespace Corvane::Tessellon::Presentation::Testing {

// Starts the program, blocks without a time limit until it ends, and folds exit status and exit
// code into one yes or no.
bool RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace Corvane::Tessellon::Presentation::Testing
