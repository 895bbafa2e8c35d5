#include "platform/framework/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

QStringList FolderFiles(const QString& folder) {
    namespace fs = std::filesystem;
    QStringList files;
    std::error_code error;
    fs::directory_iterator entries(QFile::encodeName(folder).toStdString(), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const QString name = QFile::decodeName(entries->path().filename().c_str());
        std::error_code typeError;
        if (!name.startsWith(QLatin1Char('.')) && entries->is_regular_file(typeError))
            files << QDir(folder).filePath(name);
    }
    if (error) {
        throw std::runtime_error(
            QStringLiteral("%1: the folder cannot be read (%2)")
                .arg(QDir::toNativeSeparators(folder), QString::fromStdString(error.message()))
                .toStdString());
    }
    return files;
}

} // namespace Corvane::Tessellon::Presentation
