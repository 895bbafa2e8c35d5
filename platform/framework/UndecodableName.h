// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// Qt reads a file name that is not valid UTF-8 with a replacement mark (U+FFFD) for the bytes
// it cannot read, and cannot give those bytes back: such a file cannot be opened through the
// name it shows. These tell such names apart, so that a message says so instead of calling the
// file missing.
class UndecodableName {
    Q_DECLARE_TR_FUNCTIONS(UndecodableName)

public:
    UndecodableName() = delete;

    // Whether the system's name comes back as other bytes once read.
    static bool Is(const QByteArray& name);
    // Whether a path that names nothing is the name Qt read for such a file or folder: one on
    // its way that exists only under bytes Qt cannot give back.
    static bool Stands(const QString& path);

    // Why such a file is left out.
    static QString FileReason();
    // Why the files inside such a folder are left out.
    static QString FolderReason();
};

} // namespace Corvane::Tessellon::Presentation
