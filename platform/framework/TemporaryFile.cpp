#include "platform/framework/TemporaryFile.h"

#include "platform/framework/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

QString TemporaryFolder() {
    const QString folder = QDir::tempPath();
    // Qt gives no path at all when TMPDIR names a missing folder.
    if (folder.isEmpty())
        Fail(qEnvironmentVariable("TMPDIR"), QStringLiteral("the temporary folder does not exist"));
    return folder;
}

} // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::Create(const QString& extension) {
    const QString folder = TemporaryFolder();
    QTemporaryFile file(folder + QStringLiteral("/tessellon-XXXXXX.") + extension);
    file.setAutoRemove(false);
    if (!file.open())
        Fail(folder, QStringLiteral("cannot create a temporary file: ") + file.errorString());
    // Qt may open the file unnamed; asking for its name links it into the folder.
    const QString fileName = file.fileName();
    file.close();
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(fileName));
}

TemporaryFile::~TemporaryFile() {
    QFile::remove(fileName_);
}

} // namespace Corvane::Tessellon::Presentation
