// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Failure.h"
#include "platform/framework/TimeSpan.h"
#include "platform/tags/OutputTag.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// The window's work kept in a file: the tracks in order with their checks and trims, and the
// output tag. A JSON object (UTF-8):
//   {"format": "tessellon-track-list", "version": 1,
//    "tracks": [{"path": "/music/a.mp3", "relative": "a.mp3", "checked": true,
//                "start": 0, "end": 0, "size": 48211, "modified": "1700000000123456789"}, ...],
//    "tag": {"auto": true, "title": "", "performers": [], "album": "", "year": 0, "track": 0,
//            "genres": [], "comment": "", "albumArtist": "", "disc": 0,
//            "cover": "first-track" | "file" | "none", "coverFile": ""}}
// "start" and "end" count 100 ns ticks (an end of 0: the track's end); "relative" is the path
// from the list file's folder, tried when "path" is gone (the list moved with its files);
// "size" and "modified" (ns since 1970, as text: JSON numbers are exact only to 2^53) tell
// whether the file changed since. JSON rather than an
// extended M3U: checks, trims and a tag of several values each are plain fields, a damaged file
// shows as one, and "Export list" already writes the playlist other players read.
class TrackListFile {
    Q_DECLARE_TR_FUNCTIONS(TrackListFile)

public:
    static constexpr int Version = 1;
    // Larger files are no list of ours: reading one must not cost the memory of any file.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    struct Track {
        QString Path; // absolute
        bool Checked = true;
        TimeSpan Start;
        TimeSpan End;
        qint64 Size = 0;
        qint64 ModifiedNs = 0;
        bool operator==(const Track&) const = default;
    };
    struct Contents {
        QList<Track> Tracks;
        bool AutoTag = true;
        OutputTag Tag;
        bool operator==(const Contents&) const = default;
    };

    TrackListFile() = delete;

    // Replaces the file whole, or leaves it as it was; fails with a Failure naming it.
    static void Write(const QString& path, const Contents& contents);
    // Fails with a Failure naming the file when it cannot be read, is not such a list, is of a
    // later version or is damaged. A track's path is the stored one, or the relative one where
    // only that names a file.
    static Contents Read(const QString& path);
};

} // namespace Corvane::Tessellon::Presentation
