// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/StandardOutput.h"

#include <QCoreApplication>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

StandardOutput::StandardOutput() {
    open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    if (positioned_)
        start_ = ::lseek(STDOUT_FILENO, 0, SEEK_CUR);
}

// Appending writes ignore the position, and bytes past it could not be given back after a failure.
bool StandardOutput::Positioned() {
    struct stat out {};
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    return ::fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) && flags >= 0 &&
           (flags & O_APPEND) == 0 && ::lseek(STDOUT_FILENO, 0, SEEK_CUR) == out.st_size;
}

void StandardOutput::TakeBack() {
    if (!positioned_ || ::ftruncate(STDOUT_FILENO, start_) != 0)
        return;
    seek(start_);
    written_ = false;
}

qint64 StandardOutput::writeData(const char* data, qint64 length) {
    const qint64 written = QFile::writeData(data, length);
    written_ = written_ || written > 0;
    return written;
}

QString StandardOutput::Name() {
    return QCoreApplication::translate("StandardOutput", "standard output");
}

bool StandardOutput::IsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

// The write end of a pipe whose reader closed it polls as an error, as does a socket whose peer
// went away.
bool StandardOutput::ReaderGone() {
    pollfd out{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
    return ::poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP)) != 0;
}

bool StandardOutput::IsFile(const QString& path) {
    struct stat out {
    }, file{};
    return ::fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) &&
           ::stat(QFile::encodeName(path).constData(), &file) == 0 && out.st_dev == file.st_dev &&
           out.st_ino == file.st_ino;
}

} // namespace Corvane::Tessellon::Presentation
