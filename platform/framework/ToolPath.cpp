// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ToolPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

namespace {

// Finds a helper program beside the running executable, and otherwise in the absolute folders of
// PATH. Both searches hand findExecutable an explicit folder list, which keeps the current folder
// out.
QString ExecutableFolder() {
    // applicationDirPath needs the application object; before it exists, the link to the running
    // program is resolved instead.
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QStringList AbsolutePathFolders() {
    QStringList folders;
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString& folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        // A relative entry would depend on the current folder: of "/usr/bin::bin", only /usr/bin
        // is kept.
        if (QDir::isAbsolutePath(folder)) {
            folders.append(folder);
        }
    }
    return folders;
}

} // namespace

QString ResolveToolPath(const QString& fileName) {
    const QString folder = ExecutableFolder();
    // An unresolved executable link gives an empty folder, and the search goes on to PATH.
    if (!folder.isEmpty()) {
        const QString beside = QStandardPaths::findExecutable(fileName, {folder});
        if (!beside.isEmpty()) {
            return beside;
        }
    }
    // findExecutable falls back to the whole PATH when given no folders at all.
    const QStringList folders = AbsolutePathFolders();
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(fileName, folders);
}

} // namespace Corvane::Tessellon::Presentation
