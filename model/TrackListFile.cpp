// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns track lists into JSON files and back. Writing builds the whole document in memory and then
// replaces the target through QSaveFile. Reading goes from size-checked bytes through the parser,
// the format mark and the version to the fields, whose helpers throw Damaged at the first bad one;
// Read passes that reason on through Fail with the path. Both directions resolve relative track
// paths against the list file's own folder, and the keys written by TagObject and TrackObject must
// match those the reading helpers ask for.
const QString FormatName = QStringLiteral("tessellon-track-list");

// Cover compares against these same names when reading, so changing one makes existing lists
// unreadable. With no default case, a compiler can warn about an enumerator that is not handled.
const char* CoverName(CoverSource source) {
    switch (source) {
    case CoverSource::File:
        return "file";
    case CoverSource::None:
        return "none";
    case CoverSource::FirstTrack:
        break;
    }
    return "first-track";
}

QJsonObject TagObject(bool autoTag, const OutputTag& tag) {
    return {{"auto", autoTag},
            {"title", tag.Title},
            {"performers", QJsonArray::fromStringList(tag.Performers)},
            {"album", tag.Album},
            {"year", qint64(tag.Year)},
            {"track", qint64(tag.Track)},
            {"genres", QJsonArray::fromStringList(tag.Genres)},
            {"comment", tag.Comment},
            {"albumArtist", tag.AlbumArtist},
            {"disc", qint64(tag.Disc)},
            {"cover", CoverName(tag.Cover)},
            {"coverFile", tag.CoverFile}};
}

// The relative path may climb out of the folder: for a list in /music/lists, the track
// /music/a.mp3 is stored as "../a.mp3".
QJsonObject TrackObject(const TrackListFile::Track& track, const QDir& folder) {
    return {{"path", track.Path},
            {"relative", folder.relativeFilePath(track.Path)},
            {"checked", track.Checked},
            {"start", qint64(track.Start.Ticks())},
            {"end", qint64(track.End.Ticks())},
            {"size", track.Size},
            {"modified", QString::number(track.ModifiedNs)}};
}

// What Read finds wrong: the list is damaged there.
struct Damaged {
    // Translated, without the path: Read puts it after "the track list is damaged:".
    QString what;
};

// An absent key yields a value of type Undefined, so one comparison catches both a missing field
// and one of another type, null included.
QJsonValue Field(const QJsonObject& object, const char* key, QJsonValue::Type type) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.type() != type)
        //: %1 is the name of a field of the list file, as "tracks".
        throw Damaged{TrackListFile::tr("the field \"%1\" is missing or of the wrong kind")
                          .arg(QLatin1String(key))};
    return value;
}

QString Text(const QJsonObject& object, const char* key) {
    return Field(object, key, QJsonValue::String).toString();
}

// JSON numbers are doubles: whole ones up to 2^53 are exact, which ticks and sizes are.
qint64 Integer(const QJsonObject& object, const char* key, qint64 least = 0) {
    const double value = Field(object, key, QJsonValue::Double).toDouble();
    // The round trip through qint64 drops a fraction: 2.5 comes back as 2, differs and is refused,
    // while 7 passes. With the default least, negative numbers are refused too.
    if (value != double(qint64(value)) || qint64(value) < least)
        throw Damaged{TrackListFile::tr("the field \"%1\" is no whole number of at least %2")
                          .arg(QLatin1String(key))
                          .arg(least)};
    return qint64(value);
}

quint32 Number(const QJsonObject& object, const char* key) {
    const qint64 value = Integer(object, key);
    // Must come before the cast, which would wrap silently: 4294967296 would turn into 0.
    if (value > qint64(std::numeric_limits<quint32>::max()))
        throw Damaged{TrackListFile::tr("the field \"%1\" is too large").arg(QLatin1String(key))};
    return quint32(value);
}

// Past 2^53, so as a decimal text.
qint64 Nanoseconds(const QJsonObject& object, const char* key) {
    bool ok = false;
    // An empty, non-numeric or overflowing text clears ok. Negative values pass, unlike in
    // Integer, as times before 1970 are valid.
    const qint64 value = Text(object, key).toLongLong(&ok);
    if (!ok)
        throw Damaged{TrackListFile::tr("the field \"%1\" is no whole number").arg(QLatin1String(key))};
    return value;
}

QStringList Texts(const QJsonObject& object, const char* key) {
    QStringList texts;
    // An empty array gives an empty list; one entry of another type rejects the whole field.
    for (const QJsonValue& value : Field(object, key, QJsonValue::Array).toArray()) {
        if (!value.isString())
            throw Damaged{TrackListFile::tr("the field \"%1\" holds a value that is no text")
                              .arg(QLatin1String(key))};
        texts << value.toString();
    }
    return texts;
}

// The match is exact, including case. A new CoverSource has to be added to this list as well as to
// CoverName, or lists that use it cannot be read back.
CoverSource Cover(const QString& name) {
    for (const CoverSource source : {CoverSource::FirstTrack, CoverSource::File, CoverSource::None})
        if (name == QLatin1String(CoverName(source)))
            return source;
    throw Damaged{TrackListFile::tr("the cover \"%1\" is none of first-track, file, none").arg(name)};
}

// Each field is required, so adding one here makes lists written without it count as damaged
// unless the version is taken into account. The first bad field in this order is the one reported.
OutputTag ReadTag(const QJsonObject& tag) {
    return {.Title = Text(tag, "title"),
            .Performers = Texts(tag, "performers"),
            .Album = Text(tag, "album"),
            .Year = Number(tag, "year"),
            .Track = Number(tag, "track"),
            .Genres = Texts(tag, "genres"),
            .Comment = Text(tag, "comment"),
            .AlbumArtist = Text(tag, "albumArtist"),
            .Disc = Number(tag, "disc"),
            .Cover = Cover(Text(tag, "cover")),
            .CoverFile = Text(tag, "coverFile")};
}

// The stored path, or the relative one where the stored one is gone and that one is there.
QString Located(const QJsonObject& track, const QDir& folder) {
    const QString path = Text(track, "path");
    if (QFileInfo::exists(path))
        return path;
    // Read leniently, not through Text: a missing or mistyped "relative" only rules out the
    // fallback and does not make the list damaged.
    const QJsonValue relative = track.value(QLatin1String("relative"));
    if (relative.isString() && !relative.toString().isEmpty()) {
        // absoluteFilePath keeps the dots, which cleanPath then resolves: "../a.mp3" from
        // /new/lists becomes /new/lists/../a.mp3 and then /new/a.mp3.
        const QString moved = QDir::cleanPath(folder.absoluteFilePath(relative.toString()));
        if (QFileInfo(moved).isFile())
            return moved;
    }
    // Neither file is there: the stored path is kept, so the track stays in the list instead of
    // failing the read.
    return path;
}

TrackListFile::Track ReadTrack(const QJsonObject& track, const QDir& folder) {
    return {.Path = Located(track, folder),
            .Checked = Field(track, "checked", QJsonValue::Bool).toBool(),
            .Start = TimeSpan(Integer(track, "start")),
            .End = TimeSpan(Integer(track, "end")),
            .Size = Integer(track, "size"),
            .ModifiedNs = Nanoseconds(track, "modified")};
}

// Keeps the tracks in array order and throws on the first bad entry, so the caller gets complete
// contents or none.
TrackListFile::Contents ReadContents(const QJsonObject& root, const QDir& folder) {
    TrackListFile::Contents contents;
    for (const QJsonValue& track : Field(root, "tracks", QJsonValue::Array).toArray()) {
        if (!track.isObject())
            throw Damaged{TrackListFile::tr("a track is not an object")};
        contents.Tracks << ReadTrack(track.toObject(), folder);
    }
    const QJsonObject tag = Field(root, "tag", QJsonValue::Object).toObject();
    contents.AutoTag = Field(tag, "auto", QJsonValue::Bool).toBool();
    contents.Tag = ReadTag(tag);
    return contents;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, TrackListFile::tr("cannot be read (%1)").arg(file.errorString()));
    // Rejects things that open but are not regular files, such as devices, whose reported size
    // says nothing about how much they would deliver.
    if (!QFileInfo(path).isFile() || file.size() > TrackListFile::MaxBytes)
        Fail(path, TrackListFile::tr("not a track list of this program"));
    // The read is bounded as well, so a file that grows after the size check still cannot fill the
    // memory.
    const QByteArray bytes = file.read(TrackListFile::MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(path, TrackListFile::tr("cannot be read (%1)").arg(file.errorString()));
    return bytes;
}

} // namespace

void TrackListFile::Write(const QString& path, const Contents& contents) {
    const QDir folder = QFileInfo(path).absoluteDir();
    QJsonArray tracks;
    for (const Track& track : contents.Tracks)
        tracks.append(TrackObject(track, folder));
    const QJsonObject root{{"format", FormatName},
                           {"version", Version},
                           {"tracks", tracks},
                           {"tag", TagObject(contents.AutoTag, contents.Tag)}};
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. The data goes to a temporary file until
    // commit renames it over the target, so a failure on the way leaves the old list in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
        !file.commit())
        Fail(path, tr("cannot be written (%1)").arg(file.errorString()));
}

TrackListFile::Contents TrackListFile::Read(const QString& path) {
    const QByteArray bytes = ReadBytes(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Gives an empty object when parsing failed or the top level is an array, so the lookup of
    // "format" below is valid in each case.
    const QJsonObject root = document.object();
    // Not JSON, or JSON of something else: not ours. A list of ours that fails later is damaged.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        root.value(QLatin1String("format")) != FormatName) {
        // Text that does not parse but contains the format name is taken for a broken list.
        // QJsonObject writes its keys sorted, which puts "format" first, so a list cut off later
        // still carries it.
        const bool ours = error.error != QJsonParseError::NoError &&
                          bytes.contains(FormatName.toUtf8());
        if (!ours)
            Fail(path, tr("not a track list of this program"));
        //: %1 is the JSON reader's reason, %2 a byte offset.
        Fail(path, tr("the track list is damaged: %1 at byte %2")
                       .arg(error.errorString())
                       .arg(error.offset));
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    // Checked before the fields, since another version's layout could otherwise be reported as
    // damage. A version of 0.5 or "1" as text ends here; 1.5 passes and is refused below as later
    // than 1.
    if (!version.isDouble() || version.toDouble() < 1)
        Fail(path, tr("the track list is damaged: it has no version"));
    if (version.toDouble() > Version)
        //: %1 is the list file's version, %2 the one this program reads.
        Fail(path, tr("the track list is of version %1, made by a later release; this one reads "
                      "version %2")
                       .arg(version.toDouble())
                       .arg(Version));
    try {
        return ReadContents(root, QFileInfo(path).absoluteDir());
    } catch (const Damaged& damaged) {
        Fail(path, tr("the track list is damaged: %1").arg(damaged.what));
    }
}

} // namespace Corvane::Tessellon::Presentation
