// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Failure.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// M3U playlists (.m3u, .m3u8): one entry a line, a path (relative ones from the playlist's
// folder) or a file:// URI; lines of '#' are comments and extensions. What Text writes, Read
// reads back to the same paths.
class Playlist {
    Q_DECLARE_TR_FUNCTIONS(Playlist)

public:
    Playlist() = delete;

    // Larger files are no playlist of ours: reading one must not cost the memory of any file.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    struct Contents {
        QStringList Files;      // the MP3 files named, in order, as absolute paths
        QList<Failure> Refused; // the entries left out, each with why
    };

    // By the name's extension, in any case.
    static bool IsPlaylist(const QString& path);
    // The patterns of a file dialog's filter.
    static QStringList Patterns();

    // Entries that are missing, folders, not MP3 files, playlists (none is followed, so nothing
    // loops) or the playlist itself are refused. Throws a Failure naming the playlist when it
    // cannot be read or is not text (binary, or not UTF-8 for .m3u8; .m3u is read as UTF-8, or
    // else as Latin-1, as older players wrote it).
    static Contents Read(const QString& path);

    // The entry of one path, its line break included. A path holding a line break is written
    // as a percent-encoded file:// URI, so that no name can add entries of its own.
    static QString Line(const QString& path);
    static QString Text(const QStringList& paths);
};

} // namespace Corvane::Tessellon::Presentation
