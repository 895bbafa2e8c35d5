// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/OutputTagReader.h"

#include "platform/framework/Failure.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/ReadOnlyTagFile.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <taglib/fileref.h>

namespace Corvane::Tessellon::Presentation {

OutputTag OutputTagReader::Read(const QString& path) {
    InstallLatin1Handlers();
    const ReadOnlyTagFile opened(path);
    const TagLib::FileRef& file = opened.Ref();
    if (file.isNull() || !file.tag())
        Fail(path, tr("no tag can be read from this file"));
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    return {.Title = ToQString(tag.title()),
            .Performers = TagValues(properties, "ARTIST"),
            .Album = ToQString(tag.album()),
            .Year = tag.year(),
            .Track = tag.track(),
            .Genres = TagValues(properties, "GENRE"),
            .Comment = ToQString(tag.comment())};
}

} // namespace Corvane::Tessellon::Presentation
