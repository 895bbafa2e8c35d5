// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FileStamp.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {

namespace {

bool Stat(const QString& path, struct stat& status) {
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

FileStamp FileStamp::Of(const struct stat& status) {
    return {.Size = status.st_size,
            .ModifiedNs = std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            .Inode = status.st_ino,
            .Device = status.st_dev};
}

FileStamp::Changed::Changed(const QString& path)
    : std::runtime_error(FileStamp::tr("%1 changed since it was added; add it again")
                             .arg(QDir::toNativeSeparators(path))
                             .toStdString()),
      path_(path) {}

void FileStamp::FailChanged(const QString& path) {
    throw Changed(path);
}

void FileStamp::RequireUnchanged(const QString& path, const FileStamp& expected) {
    struct stat status {};
    if (!Stat(path, status) || Of(status) != expected)
        FailChanged(path);
}

} // namespace Corvane::Tessellon::Presentation
