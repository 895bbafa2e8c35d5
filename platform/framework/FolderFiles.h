// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// The paths of the files directly inside folder (links to files included, hidden ones left out),
// in natural order of their names; with includeSubFolders, then those of each subfolder in turn,
// in the same order, a folder reached twice through links listed once. Fails with a
// std::runtime_error naming the folder when one cannot be read.
QStringList FolderFiles(const QString& folder, bool includeSubFolders = false);

} // namespace Corvane::Tessellon::Presentation
