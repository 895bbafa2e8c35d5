#include "platform/tags/OutputTagReader.h"

#include "platform/tags/Latin1Text.h"
#include "platform/tags/ReadOnlyTagFile.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <stdexcept>
#include <taglib/fileref.h>

namespace Corvane::Tessellon::Presentation {

OutputTag OutputTagReader::Read(const QString& path) {
    InstallLatin1Handlers();
    const ReadOnlyTagFile opened(path, false);
    const TagLib::FileRef& file = opened.Ref();
    if (file.isNull() || !file.tag())
        throw std::runtime_error(
            QStringLiteral("%1: no tag can be read from this file").arg(path).toStdString());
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
