// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderFiles.h"

#include "platform/framework/Failure.h"
#include "platform/framework/NaturalOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

struct Entries {
    QStringList files;
    QStringList folders;
};

Entries ListEntries(const QString& folder) {
    namespace fs = std::filesystem;
    Entries entries;
    std::error_code error;
    fs::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().c_str());
        std::error_code typeError;
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (it->is_regular_file(typeError))
            entries.files << QDir(folder).filePath(name);
        else if (it->is_directory(typeError))
            entries.folders << QDir(folder).filePath(name);
    }
    if (error) {
        Fail(folder, QCoreApplication::translate("FolderFiles", "the folder cannot be read (%1)")
                         .arg(QString::fromStdString(error.message())));
    }
    const NaturalOrder order;
    order.SortByName(entries.files);
    order.SortByName(entries.folders);
    return entries;
}

void AddTree(const QString& folder, QSet<QString>& visited, QStringList& files) {
    if (!QFileInfo(folder).exists()) // a dangling link lists nothing
        return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (visited.contains(canonical))
        return;
    visited.insert(canonical);
    const Entries entries = ListEntries(folder);
    files << entries.files;
    for (const QString& sub : entries.folders)
        AddTree(sub, visited, files);
}

} // namespace

QStringList FolderFiles(const QString& folder, bool includeSubFolders) {
    const Entries entries = ListEntries(folder);
    QStringList files = entries.files;
    if (includeSubFolders) {
        QSet<QString> visited{QFileInfo(folder).canonicalFilePath()};
        for (const QString& sub : entries.folders)
            AddTree(sub, visited, files);
    }
    return files;
}

} // namespace Corvane::Tessellon::Presentation
