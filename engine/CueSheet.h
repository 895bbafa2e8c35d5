// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "engine/TrackMarks.h"
#include "platform/tags/OutputTag.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The cue sheet of a joined file, OUT.cue beside OUT.mp3: one track per joined track, indexed
// where its chapter starts.
class CueSheet {
    Q_DECLARE_TR_FUNCTIONS(CueSheet)

public:
    CueSheet() = delete;

    // What the format numbers.
    static constexpr int MaxTracks = 99;

    static QString PathFor(const QString& output);
    // Characters of a text that CD-TEXT holds; longer texts are cut.
    static constexpr int MaxText = 80;

    // Whether the FILE line can name the audio file: a line break in its name cannot be written
    // and would make lines of its own.
    static bool CanName(const QString& fileName);
    // UTF-8; the album as TITLE and its performers as PERFORMER. CUE has no escapes: quotes in
    // the texts become apostrophes, line breaks blanks, so that every text stays on its line.
    static QByteArray Render(const QString& audioFileName, const OutputTag& tag,
                             const std::vector<TrackMark>& marks, const JoinLayout& layout);
    // Writes the sheet beside its place and renames it there once complete. Fails with a
    // std::runtime_error naming the sheet.
    static void Write(const QString& output, const OutputTag& tag,
                      const std::vector<TrackMark>& marks, const JoinLayout& layout, bool replace);
};

} // namespace Corvane::Tessellon::Presentation
