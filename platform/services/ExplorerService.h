// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// The file manager, through ShellService's backend.
class ExplorerService {
    Q_DECLARE_TR_FUNCTIONS(ExplorerService)

public:
    ExplorerService() = delete;

    // Shows the file manager with the file selected, or else the file's folder; a failure of
    // both is reported, never thrown.
    static void SelectFile(const QString& path);
};

} // namespace Corvane::Tessellon::Presentation
