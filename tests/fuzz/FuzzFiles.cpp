// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/FuzzFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <taglib/tdebuglistener.h>

namespace Corvane::Tessellon::Fuzz {

namespace {

// TESSELLON_FUZZ_SCRATCH names the parent folder, so that a script can remove what a crashed run
// leaves behind.
QString ScratchParent() {
    const QString given = qEnvironmentVariable("TESSELLON_FUZZ_SCRATCH");
    if (!given.isEmpty())
        return given;
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

// Made on the first call and kept until the process exits normally, when QTemporaryDir deletes it
// with its contents. Qt replaces the XXXXXX with random characters, so processes running side by
// side get separate folders.
QTemporaryDir& ScratchFolder() {
    static QTemporaryDir folder(ScratchParent() + QStringLiteral("/tessellon-fuzz-XXXXXX"));
    Require(folder.isValid(), "the scratch folder could not be made");
    return folder;
}

class SilentListener : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

} // namespace

QString ScratchPath(const QString& name) {
    return ScratchFolder().filePath(name);
}

// Keeps its own copy of the bytes for IsUnchanged to compare with. Two live objects with one name
// would share a file, the later truncating it.
FuzzFile::FuzzFile(const QString& name, std::span<const std::uint8_t> bytes)
    : path_(ScratchPath(name)), bytes_(bytes.begin(), bytes.end()) {
    QFile file(path_);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<qint64>(bytes_.size())) == static_cast<qint64>(bytes_.size());
    // QFile buffers writes, so a full disk may show only at the flush.
    Require(written && file.flush(), "the fuzz input could not be written to a file");
}

FuzzFile::~FuzzFile() {
    QFile::remove(path_);
}

bool FuzzFile::IsUnchanged() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray now = file.readAll();
    // The sizes go first: std::equal reads bytes_.size() bytes from now, which would run past its
    // end had the file shrunk.
    return static_cast<std::size_t>(now.size()) == bytes_.size() &&
           std::equal(bytes_.begin(), bytes_.end(),
                      reinterpret_cast<const std::uint8_t*>(now.constData()));
}

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    // Runs no destructors, so the scratch folder and its files stay on disk.
    std::abort();
}

void SilenceTagLib() {
    // Static because TagLib keeps only the pointer and uses it after this returns.
    static SilentListener listener;
    TagLib::setDebugListener(&listener);
}

} // namespace Corvane::Tessellon::Fuzz
