// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TemporaryFile.h"

#include "platform/framework/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Some file systems (network ones, FAT) have no unnamed files.
bool Unsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

QString Folder() {
    const QString folder = QDir::tempPath();
    // Qt gives no path at all when TMPDIR names no folder it can use.
    if (folder.isEmpty()) {
        const QString named = qEnvironmentVariable("TMPDIR");
        struct stat status {};
        if (::stat(QFile::encodeName(named).constData(), &status) != 0)
            Fail(named, errno == ENOENT
                            ? TemporaryFile::tr("the temporary folder does not exist")
                            : TemporaryFile::tr("the temporary folder cannot be used: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(errno))));
        Fail(named, TemporaryFile::tr("the temporary folder is not a folder"));
    }
    return folder;
}

// Each unnamed copy holds a handle for the whole join, and a join of many converted tracks may
// need more than the soft limit that desktops start programs with; the hard one is far higher.
bool RaiseOpenFileLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

int OpenUnnamed(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    int handle = ::open(name.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (handle < 0 && errno == EMFILE && RaiseOpenFileLimit())
        handle = ::open(name.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    return handle;
}

} // namespace

QString TemporaryFile::FullFolder() {
    const QString folder = QDir::tempPath();
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(folder).constData(), &status) != 0 || status.f_bavail > 0)
        return {};
    return tr("the temporary folder %1 is full").arg(QDir::toNativeSeparators(folder));
}

std::unique_ptr<TemporaryFile> TemporaryFile::Create(const QString& extension) {
    const QString folder = Folder();
    const int handle = OpenUnnamed(folder);
    if (handle >= 0)
        return std::unique_ptr<TemporaryFile>(
            new TemporaryFile(QStringLiteral("/proc/self/fd/%1").arg(handle), handle));
    if (!Unsupported(errno))
        Fail(folder, tr("cannot create a temporary file: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
    QTemporaryFile file(folder + QStringLiteral("/tessellon-XXXXXX.") + extension);
    file.setAutoRemove(false);
    if (!file.open())
        Fail(folder, tr("cannot create a temporary file: %1").arg(file.errorString()));
    const QString fileName = file.fileName();
    file.close();
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(fileName, -1));
}

TemporaryFile::~TemporaryFile() {
    if (handle_ >= 0)
        ::close(handle_);
    else
        QFile::remove(fileName_);
}

} // namespace Corvane::Tessellon::Presentation
