// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ExplorerService.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/ShellService.h"

#include <QDir>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Asks the desktop to show the file and, only if that returns false, to open its folder, both
// through the one backend fetched at the start. If both return false, a runtime_error is wrapped
// without being thrown and goes straight to ErrorReporter.
void ExplorerService::SelectFile(const QString& path) {
    const ShellBackend backend = ShellService::Backend();
    if (backend.ShowItems(path) || ShellService::OpenContainingFolder(backend, path))
        return;
    ErrorReporter::Report(std::make_exception_ptr(
        std::runtime_error(tr("%1: the desktop could not show this file in a file manager")
                               .arg(QDir::toNativeSeparators(path))
                               .toStdString())));
}

} // namespace Corvane::Tessellon::Presentation
