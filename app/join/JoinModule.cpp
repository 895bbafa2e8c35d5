// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinModule.h"

#include <QDir>
#include <QLibrary>

namespace Corvane::Tessellon::Presentation {

JoinModule::Entry JoinModule::Load(QString& error) {
    // TESSELLON_JOIN_MODULE is the module's path relative to the program's folder, the same in
    // the build and in the package. The library stays loaded until the process ends.
    QLibrary library(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/" TESSELLON_JOIN_MODULE)));
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(EntryName)))
        return entry;
    error = tr("cannot load the join's module: %1").arg(library.errorString());
    return nullptr;
}

} // namespace Corvane::Tessellon::Presentation
