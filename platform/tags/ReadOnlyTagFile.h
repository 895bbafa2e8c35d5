// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <taglib/fileref.h>
#include <taglib/tfilestream.h>

namespace Corvane::Tessellon::Presentation {

// A file opened by the tag library for reading only. TagLib opens a file by its name for reading
// and writing where it may, and closing it then tells file watchers (indexers, sync clients) that
// it was written.
class ReadOnlyTagFile {
public:
    explicit ReadOnlyTagFile(const QString& path, bool readAudioProperties = true);
    ReadOnlyTagFile(const ReadOnlyTagFile&) = delete;
    ReadOnlyTagFile& operator=(const ReadOnlyTagFile&) = delete;

    const TagLib::FileRef& Ref() const { return ref_; }

private:
    TagLib::FileStream stream_;
    TagLib::FileRef ref_;
};

} // namespace Corvane::Tessellon::Presentation
