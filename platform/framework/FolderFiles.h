#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// The paths of the files directly inside folder (links to files included, hidden ones left out),
// in the order the file system lists them. Fails with a std::runtime_error naming the folder
// when it cannot be read.
QStringList FolderFiles(const QString& folder);

} // namespace Corvane::Tessellon::Presentation
