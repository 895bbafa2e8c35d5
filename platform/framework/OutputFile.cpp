#include "platform/framework/OutputFile.h"

#include "platform/framework/Failure.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// The old file's permissions, or what the process's umask leaves of rw-rw-rw- for a new one.
mode_t PermissionsFor(const QString& path) {
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(const QString& path)
    : path_(path), temporary_(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(path).fileName() + QStringLiteral(".XXXXXX")) {}

void OutputFile::Open() {
    if (!temporary_.open())
        Fail(QStringLiteral("cannot create: %1").arg(temporary_.errorString()));
    ::fchmod(temporary_.handle(), PermissionsFor(path_));
}

void OutputFile::Commit() {
    if (!temporary_.flush())
        Fail(QStringLiteral("cannot write: %1").arg(temporary_.errorString()));
    if (std::rename(QFile::encodeName(temporary_.fileName()).constData(),
                    QFile::encodeName(path_).constData()) != 0)
        Fail(
            QStringLiteral("cannot replace: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    temporary_.setAutoRemove(false);
    temporary_.close();
}

void OutputFile::Fail(const QString& what) const {
    Presentation::Fail(path_, what);
}

} // namespace Corvane::Tessellon::Presentation
