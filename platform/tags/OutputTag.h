#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Corvane::Tessellon::Presentation {

// The tag written into a joined file: the seven fields of the output tag editor.
struct OutputTag {
    QString Title;
    QString Artist; // several performers, separated by commas
    QString Album;
    quint32 Year = 0;  // 0: none
    quint32 Track = 0; // 0: none
    QString Genre;     // several genres, separated by commas
    QString Comment;

    // Artist and Genre cut at every comma, empty pieces dropped, pieces not trimmed.
    QStringList Performers() const { return SplitList(Artist); }
    QStringList Genres() const { return SplitList(Genre); }
    static QStringList SplitList(const QString& text);

    bool operator==(const OutputTag&) const = default;
};

} // namespace Corvane::Tessellon::Presentation
