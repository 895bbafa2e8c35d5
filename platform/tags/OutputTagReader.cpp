// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/OutputTagReader.h"

#include "platform/framework/Failure.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/ReadOnlyTagFile.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <taglib/fileref.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// "2" or "2/3": the disc's number, 0 for none or for what is no number.
quint32 DiscNumber(const TagLib::PropertyMap& properties) {
    const QStringList values = TagValues(properties, "DISCNUMBER");
    // Just the first value counts. Without a slash section() returns the whole text, and toUInt()
    // gives 0 when it cannot convert, so "/3" gives 0.
    return values.isEmpty() ? 0 : values.front().section(QLatin1Char('/'), 0, 0).trimmed().toUInt();
}

} // namespace

OutputTag OutputTagReader::Read(const QString& path) {
    InstallLatin1Handlers();
    const ReadOnlyTagFile opened(path);
    // This reference and the tag taken from it point into opened, which must live until the result
    // is built.
    const TagLib::FileRef& file = opened.Ref();
    // The null test also guards the file() call below.
    if (file.isNull() || !file.tag())
        Fail(path, tr("no tag can be read from this file"));
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    // Several album artists become one text, "A" and "B" giving "A,B". Cover is not set here, so
    // it stays FirstTrack.
    return {.Title = ToQString(tag.title()),
            .Performers = TagValues(properties, "ARTIST"),
            .Album = ToQString(tag.album()),
            .Year = tag.year(),
            .Track = tag.track(),
            .Genres = TagValues(properties, "GENRE"),
            .Comment = ToQString(tag.comment()),
            .AlbumArtist = TagValues(properties, "ALBUMARTIST").join(QLatin1Char(',')),
            .Disc = DiscNumber(properties)};
}

} // namespace Corvane::Tessellon::Presentation
