#pragma once

#include <QString>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// A new empty file in the system's temporary folder, closed so that another program can write it
// by name. Destroying the object removes the file.
class TemporaryFile {
public:
    // extension without the point, e.g. "mp3".
    static std::unique_ptr<TemporaryFile> Create(const QString& extension);

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    QString FileName() const { return fileName_; }

private:
    explicit TemporaryFile(const QString& fileName) : fileName_(fileName) {}

    QString fileName_;
};

} // namespace Corvane::Tessellon::Presentation
