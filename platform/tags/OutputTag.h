// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Corvane::Tessellon::Presentation {

// Where the joined file's picture comes from.
enum class CoverSource {
    FirstTrack, // the first track's pictures, as its tag holds them
    File,       // OutputTag::CoverFile, as the front cover
    None,
};

// The tag written into a joined file: the fields of the output tag editor.
struct OutputTag {
    QString Title;
    QStringList Performers; // each value whole: "Earth, Wind & Fire" is one performer
    QString Album;
    quint32 Year = 0;  // 0: none
    quint32 Track = 0; // 0: none
    QStringList Genres;
    QString Comment;
    QString AlbumArtist{};
    quint32 Disc = 0; // 0: none
    CoverSource Cover = CoverSource::FirstTrack;
    QString CoverFile{}; // the image, when Cover is File

    // Text the user typed for several performers or genres: cut at every comma, the spaces
    // around each piece dropped, empty pieces dropped. A tag's own values are never cut.
    static QStringList SplitTyped(const QString& text);

    bool operator==(const OutputTag&) const = default;
};

} // namespace Corvane::Tessellon::Presentation
