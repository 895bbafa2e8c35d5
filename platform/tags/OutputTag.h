// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Corvane::Tessellon::Presentation {

// The tag written into a joined file: the seven fields of the output tag editor.
struct OutputTag {
    QString Title;
    QStringList Performers; // each value whole: "Earth, Wind & Fire" is one performer
    QString Album;
    quint32 Year = 0;  // 0: none
    quint32 Track = 0; // 0: none
    QStringList Genres;
    QString Comment;

    // Text the user typed for several performers or genres: cut at every comma, the spaces
    // around each piece dropped, empty pieces dropped. A tag's own values are never cut.
    static QStringList SplitTyped(const QString& text);

    bool operator==(const OutputTag&) const = default;
};

} // namespace Corvane::Tessellon::Presentation
