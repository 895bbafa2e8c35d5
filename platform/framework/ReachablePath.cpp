// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ReachablePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

namespace Corvane::Tessellon::Presentation {

QString ReachablePath(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Where the working folder itself is too deep, Qt leaves the path relative. A path given
    // absolute keeps its own text, shared rather than held twice.
    if (QDir::isAbsolutePath(absolute) && QFile::encodeName(absolute).size() < PATH_MAX)
        return absolute == path ? path : absolute;
    const QString relative = QDir::cleanPath(path);
    return relative.startsWith('/') || relative.startsWith("./") ? relative : "./" + relative;
}

} // namespace Corvane::Tessellon::Presentation
