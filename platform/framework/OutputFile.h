#pragma once

#include <QString>
#include <QTemporaryFile>

namespace Corvane::Tessellon::Presentation {

// A file that is written beside its final path and renamed over it only by Commit, so that an
// old file of that name survives a write that fails or is given up. Without Commit the
// temporary file is removed. The new file gets the old one's permissions, or those a new file
// would get.
class OutputFile {
public:
    explicit OutputFile(const QString& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Fails, naming the path, when the temporary file cannot be made.
    void Open();
    QIODevice& Device() { return temporary_; }
    // Fails, naming the path, when the written file cannot take the final path.
    void Commit();

private:
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    QTemporaryFile temporary_;
};

} // namespace Corvane::Tessellon::Presentation
