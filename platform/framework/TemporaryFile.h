// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// A new empty file in the system's temporary folder. Where the folder's file system allows, the
// file has no name in the folder: nothing is left behind however the process ends. It is then
// reached by FileName, a path through the process's open handles, which another program can
// open too when it inherits Handle. Destroying the object removes the file.
class TemporaryFile {
    Q_DECLARE_TR_FUNCTIONS(TemporaryFile)

public:
    // extension without the point, e.g. "mp3"; a file with a name in the folder carries it.
    static std::unique_ptr<TemporaryFile> Create(const QString& extension);
    // "the temporary folder <folder> is full" when the folder has no room left, as a program
    // that failed to write into it may not say; else empty.
    static QString FullFolder();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    QString FileName() const { return fileName_; }
    // The open handle of an unnamed file, else -1.
    int Handle() const { return handle_; }

private:
    TemporaryFile(const QString& fileName, int handle) : fileName_(fileName), handle_(handle) {}

    QString fileName_;
    int handle_;
};

} // namespace Corvane::Tessellon::Presentation
