#include "platform/framework/FolderFiles.h"

#include "platform/framework/Failure.h"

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
        Fail(folder, QStringLiteral("the folder cannot be read (%1)")
                         .arg(QString::fromStdString(error.message())));
    }
    return files;
}

} // namespace Corvane::Tessellon::Presentation
