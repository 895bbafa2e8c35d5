// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <taglib/fileref.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tfilestream.h>

namespace Corvane::Tessellon::Presentation {

// A file opened by the tag library for reading only. TagLib opens a file by its name for reading
// and writing where it may, and closing it then tells file watchers (indexers, sync clients) that
// it was written. Only the tags are read; a leading tag that TagLib would misread is read as
// BoundedTag rewrites it.
class ReadOnlyTagFile {
public:
    explicit ReadOnlyTagFile(const QString& path);
    ReadOnlyTagFile(const ReadOnlyTagFile&) = delete;
    ReadOnlyTagFile& operator=(const ReadOnlyTagFile&) = delete;

    const TagLib::FileRef& Ref() const { return ref_; }

private:
    TagLib::FileStream stream_;
    std::unique_ptr<TagLib::ByteVectorStream> cut_;
    TagLib::FileRef ref_;
};

} // namespace Corvane::Tessellon::Presentation
