// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/UndecodableName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace Corvane::Tessellon::Presentation {

// Recognises file names that lose bytes when Qt decodes them, by encoding the decoded name again
// and comparing. Stands starts from a path as shown, finds its topmost missing part and looks in
// the folder above for an entry that fails this round trip and decodes to the same text.
bool UndecodableName::Is(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) != name;
}

bool UndecodableName::Stands(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    // The first part of the path that is missing, and the folder it would be in.
    QFileInfo missing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QString folder = missing.absolutePath();
    // Climbs until the folder exists, so a marked folder is found as well as a marked file.
    while (!QFileInfo::exists(folder) && !missing.isRoot()) {
        missing = QFileInfo(folder);
        folder = missing.absolutePath();
    }
    const QString name = missing.fileName();
    if (!name.contains(QChar::ReplacementCharacter))
        return false;
    namespace fs = std::filesystem;
    std::error_code error;
    // The standard iterator yields raw bytes, and with an error code an unreadable folder gives
    // false instead of an exception.
    fs::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const QByteArray entry(it->path().filename().c_str());
        if (Is(entry) && QFile::decodeName(entry) == name)
            return true;
    }
    return false;
}

QString UndecodableName::FileReason() {
    return tr("its name is not valid UTF-8, so it cannot be opened by the name shown; rename it "
              "to join it");
}

QString UndecodableName::FolderReason() {
    return tr("the folder's name is not valid UTF-8, so its files cannot be opened by the name "
              "shown; rename it to join them");
}

} // namespace Corvane::Tessellon::Presentation
