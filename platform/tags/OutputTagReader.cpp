#include "platform/tags/OutputTagReader.h"

#include "platform/framework/Failure.h"
#include "platform/framework/TextJoin.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

namespace Corvane::Tessellon::Presentation {

namespace {

QString JoinedList(const TagLib::PropertyMap& properties, const char* key) {
    QStringList texts;
    for (const TagLib::String& text : properties[key])
        texts << ToQString(text);
    return Join(ListSeparator, texts);
}

} // namespace

OutputTag OutputTagReader::Read(const QString& path) {
    InstallLatin1Handlers();
    const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
    if (file.isNull() || !file.tag())
        Fail(path, QStringLiteral("no tag can be read from this file"));
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    return {.Title = ToQString(tag.title()),
            .Artist = JoinedList(properties, "ARTIST"),
            .Album = ToQString(tag.album()),
            .Year = tag.year(),
            .Track = tag.track(),
            .Genre = JoinedList(properties, "GENRE"),
            .Comment = ToQString(tag.comment())};
}

} // namespace Corvane::Tessellon::Presentation
