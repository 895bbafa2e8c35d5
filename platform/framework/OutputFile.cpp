// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/OutputFile.h"

#include "platform/framework/Failure.h"
#include "platform/framework/ReachablePath.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Writes a file so that its final name appears only on Commit. Open creates an unnamed file in the
// target folder, or a temporarily named one where that is unsupported, and file_ writes through
// its descriptor. Commit then links or renames it into place, depending on whether replacing is
// allowed. Later steps work relative to the folder descriptor, and without a Commit the destructor
// leaves no output behind.
QString ErrorText(int error = errno) {
    return QString::fromLocal8Bit(std::strerror(error));
}

mode_t NewFileMode() {
    // The mask can be read only by setting it, hence the second call to restore it. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QByteArray ProcPath(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

} // namespace

OutputFile::OutputFile(const QString& path, bool replace)
    : path_(path), name_(QFile::encodeName(QFileInfo(path).fileName())), replace_(replace),
      file_(path) {}

OutputFile::~OutputFile() {
    file_.close();
    // Must come before folder_ is closed, since the name is removed relative to it. An unnamed
    // file vanishes with its descriptor.
    DropPassingName();
    if (fd_ >= 0)
        ::close(fd_);
    if (folder_ >= 0)
        ::close(folder_);
}

// The new file takes the old one's place by a rename: that needs a folder we may change.
QString OutputFile::WhyNotReplaceable(const QString& path) {
    const QFileInfo existing(path);
    if (existing.isDir())
        return tr("it is a folder");
    if (::access(QFile::encodeName(QFileInfo(ReachablePath(path)).path()).constData(), W_OK) != 0)
        return tr("its folder cannot be changed (%1)").arg(ErrorText());
    return {};
}

void OutputFile::Open() {
    const QString folder = QFileInfo(ReachablePath(path_)).path();
    folder_ = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        Fail(tr("cannot open its folder: %1").arg(ErrorText()));
    struct stat old {};
    const bool exists = ::fstatat(folder_, name_.constData(), &old, 0) == 0 && S_ISREG(old.st_mode);
    // A replaced file passes on its permission bits, but not set-user-ID and the like.
    const mode_t mode = exists ? (old.st_mode & 0777) : NewFileMode();
    // Private to the owner until ownership and final mode are set below.
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        OpenNamed();
    if (fd_ < 0)
        Fail(tr("cannot create: %1").arg(ErrorText()));
    // Root keeps another user's file theirs; anyone keeps the old group where they may, else
    // the new file has the process's own.
    if (exists && ::fchown(fd_, ::geteuid() == 0 ? old.st_uid : uid_t(-1), old.st_gid) != 0 &&
        ::fchown(fd_, uid_t(-1), old.st_gid) != 0) {
    }
    ::fchmod(fd_, mode);
    // DontCloseHandle keeps fd_ open after file_ closes, which Commit needs to link the unnamed
    // file.
    if (!file_.open(fd_, QIODevice::ReadWrite, QFileDevice::DontCloseHandle))
        Fail(tr("cannot create: %1").arg(file_.errorString()));
}

// Some file systems (FAT, some network ones) have no unnamed files.
void OutputFile::OpenNamed() {
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const QString name = TemporaryName();
        fd_ = ::openat(folder_, QFile::encodeName(name).constData(),
                       O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
        // Recorded only once the file is ours, so the cleanup cannot delete somebody else's. A
        // taken name leads to another try; any other error goes back to Open through errno.
        if (fd_ >= 0)
            named_ = name;
        else if (errno != EEXIST)
            return;
    }
}

QString OutputFile::TemporaryName() const {
    // For "a.mp3" and the random value 42 this gives ".a.mp3.0000002a".
    return QStringLiteral(".%1.%2")
        .arg(QFile::decodeName(name_))
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

void OutputFile::Commit() {
    // Flushed explicitly so that a write error surfaces before the file gets its final name.
    if (!file_.flush())
        Fail(tr("cannot write: %1").arg(file_.errorString()));
    file_.close();
    if (named_.isEmpty() && !replace_) {
        // Fails, and replaces nothing, when a file of the name exists by now.
        if (::linkat(AT_FDCWD, ProcPath(fd_).constData(), folder_, name_.constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            FailLinking();
        return;
    }
    // An unnamed file cannot replace another: it takes a passing name first.
    if (named_.isEmpty())
        LinkUnderPassingName();
    try {
        MoveIntoPlace();
    } catch (...) {
        DropPassingName();
        throw;
    }
    // The temporary name is gone by now, so the destructor must not try to remove it.
    named_.clear();
}

void OutputFile::DropPassingName() {
    if (!named_.isEmpty())
        ::unlinkat(folder_, QFile::encodeName(named_).constData(), 0);
    named_.clear();
}

void OutputFile::LinkUnderPassingName() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = TemporaryName();
        if (::linkat(AT_FDCWD, ProcPath(fd_).constData(), folder_,
                     QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(tr("cannot write: %1").arg(ErrorText()));
}

void OutputFile::MoveIntoPlace() {
    const QByteArray from = QFile::encodeName(named_);
    // With replace_ the rename swaps the old file out in one step; otherwise the flag makes it
    // fail if the name exists.
    if (::renameat2(folder_, from.constData(), folder_, name_.constData(),
                    replace_ ? 0 : RENAME_NOREPLACE) == 0)
        return;
    if (!replace_ && errno == EINVAL) {
        // No RENAME_NOREPLACE here: a hard link fails as well when the name exists.
        if (::linkat(folder_, from.constData(), folder_, name_.constData(), 0) == 0) {
            ::unlinkat(folder_, from.constData(), 0);
            return;
        }
        if (errno != EPERM && errno != EOPNOTSUPP)
            FailLinking();
        // Nor hard links (FAT): the check cannot be one step with the rename.
        struct stat existing {};
        // Set beforehand because a successful fstatat leaves errno alone, and FailLinking reads it
        // to report that the file exists. A failed rename overwrites it with its own cause.
        errno = EEXIST;
        if (::fstatat(folder_, name_.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 ||
            ::renameat(folder_, from.constData(), folder_, name_.constData()) != 0)
            FailLinking();
        return;
    }
    if (errno == EISDIR || errno == ENOTEMPTY)
        Fail(tr("cannot replace it: it is a folder"));
    Fail(tr("cannot replace it: %1").arg(ErrorText()));
}

// Relies on errno from the call just before, so nothing that may change it can go in between.
void OutputFile::FailLinking() const {
    if (errno == EEXIST)
        Fail(tr("a file of this name appeared while the join ran; it was left as it was, and "
                "nothing was written"));
    Fail(tr("cannot write: %1").arg(ErrorText()));
}

void OutputFile::Fail(const QString& what) const {
    Presentation::Fail(path_, what);
}

} // namespace Corvane::Tessellon::Presentation
