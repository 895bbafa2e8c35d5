// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Playlist.h"

#include "platform/framework/Mp3Extension.h"
#include "platform/framework/UndecodableName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace Corvane::Tessellon::Presentation {

namespace {

// Reads an M3U playlist into absolute file paths and writes paths back as entries. Read takes the
// bytes through ReadBytes and Decode, then resolves each line against the playlist's folder and
// lets RefusalOf sort it into Files or Refused. A problem with the playlist itself goes to Fail,
// while a bad entry is recorded and reading goes on. Line and Text are the way back.
QString Decode(const QString& path, QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // A zero byte is valid UTF-8, so the decoder below would not reject it.
    if (bytes.contains('\0'))
        Fail(path, Playlist::tr("not a playlist: it holds binary data, not text"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (path.endsWith(QStringLiteral(".m3u8"), Qt::CaseInsensitive))
        Fail(path,
             Playlist::tr("not a playlist: an .m3u8 playlist is UTF-8 text, and this is not"));
    // Latin-1 gives every byte a character, so this last step cannot fail.
    return QString::fromLatin1(bytes);
}

QByteArray ReadBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) // a pipe or a device would be read without end
        Fail(path, Playlist::tr("not a file"));
    if (info.size() > Playlist::MaxBytes)
        Fail(path, Playlist::tr("larger than %1, too large for a playlist")
                       .arg(QLocale().formattedDataSize(Playlist::MaxBytes)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, Playlist::tr("cannot be read (%1)").arg(file.errorString()));
    // Bounded as well, so that a file that grows after the size check costs at most one byte over
    // MaxBytes.
    return file.read(Playlist::MaxBytes + 1);
}

// A URI names its scheme before "://"; a path never does (a relative one could, but no player
// reads it as a path).
bool IsUri(const QString& entry) {
    // The slashes are required, so a name such as a:b.mp3 stays a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(entry).hasMatch();
}

// Why the entry cannot be added; empty when it can.
QString RefusalOf(const QFileInfo& entry, const QFileInfo& playlist) {
    // Comes first because a missing file has no canonical path to compare below.
    if (!entry.exists())
        return UndecodableName::Stands(entry.filePath()) ? UndecodableName::FileReason()
                                                         : Playlist::tr("the file does not exist");
    // Canonical paths see through links and other spellings of the same file. Tested before
    // IsPlaylist, whose answer would be less exact.
    if (entry.canonicalFilePath() == playlist.canonicalFilePath())
        return Playlist::tr("the playlist names itself");
    if (entry.isDir())
        return Playlist::tr("a folder; a playlist names files");
    if (Playlist::IsPlaylist(entry.filePath()))
        return Playlist::tr("a playlist; playlists inside a playlist are not followed");
    if (!entry.isFile())
        return Playlist::tr("not a file");
    if (!HasMp3Extension(entry.filePath()))
        return Playlist::tr("not an MP3 file (.mp3)");
    return {};
}

} // namespace

bool Playlist::IsPlaylist(const QString& path) {
    return path.endsWith(QStringLiteral(".m3u"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".m3u8"), Qt::CaseInsensitive);
}

QStringList Playlist::Patterns() {
    return {QStringLiteral("*.m3u"), QStringLiteral("*.m3u8")};
}

Playlist::Contents Playlist::Read(const QString& path) {
    const QString text = Decode(path, ReadBytes(path));
    const QFileInfo playlist(path);
    const QDir folder = playlist.absoluteDir();
    Contents contents;
    // A CR LF pair leaves an empty part between its two characters, which SkipEmptyParts drops.
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // Untrimmed, since a file name may begin or end with a blank; the trimmed text serves the
        // tests and URIs.
        QString entry = line;
        if (IsUri(trimmed)) {
            const QUrl url(trimmed);
            const bool here = url.host().isEmpty() || url.host() == QStringLiteral("localhost");
            if (!url.isLocalFile() || !here) {
                contents.Refused.append(Failure(trimmed, tr("not a local file")));
                continue;
            }
            // Decoded after the split into lines, so a %0A becomes part of the name and not a new
            // entry.
            entry = url.path(QUrl::FullyDecoded);
        }
        // An absolute entry ignores the folder; in /m/lists, ../a.mp3 becomes /m/a.mp3.
        const QFileInfo file(QDir::cleanPath(folder.absoluteFilePath(entry)));
        if (const QString refusal = RefusalOf(file, playlist); !refusal.isEmpty())
            contents.Refused.append(Failure(file.filePath(), refusal));
        else
            contents.Files.append(file.filePath());
    }
    return contents;
}

QString Playlist::Line(const QString& path) {
    const bool plain = !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
    return (plain ? path : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)) +
           QLatin1Char('\n');
}

QString Playlist::Text(const QStringList& paths) {
    QString text;
    for (const QString& path : paths)
        text += Line(path);
    return text;
}

} // namespace Corvane::Tessellon::Presentation
