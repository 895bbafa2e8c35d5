// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tags/JoinedAudioTag.h"
#include "platform/tags/OutputTag.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Writes the output tag into a joined MP3 file.
class OutputTagWriter {
    Q_DECLARE_TR_FUNCTIONS(OutputTagWriter)

public:
    OutputTagWriter() = delete;

    // Sets the fields on the file's ID3v2 tag (made when there is none) and saves it as ID3v2.4
    // with UTF-8 text, so that no character is lost. Empty fields and 0 remove their frames; the
    // pictures stay unless the tag's cover is a file (the front cover then) or none, and the
    // other frames that the fields do not touch stay. Frames that held only for
    // the first track go: its length (TLEN and a player's gapless note, COMM:iTunSMPB), its
    // loudness (TXXX:REPLAYGAIN_*, RVA2, COMM:iTunNORM) and its chapters (CHAP, CTOC); the
    // joined file's own chapters and loudness take their place when audio gives them. Fails
    // with a std::runtime_error naming the file, or the cover image when that cannot be used.
    // TagLib holds a tag two or three times over while it writes it: frames that would make the
    // tag larger than MaxTagSize are left out, the largest first, and described in leftOut
    // (the largest few by name, the rest as a count).
    static void Write(const QString& path, const OutputTag& tag, const JoinedAudioTag& audio = {},
                      QStringList* leftOut = nullptr);
    // The header data of a joined file whose first track is firstTrack, with its tag as Write
    // leaves it; the join writes these bytes before the frames. Audio that differs only in the
    // numbers of its chapters and loudness gives header data of the same size. Made in memory:
    // it needs no temporary folder. A tag of more than BoundedTag::MaxFrames frames keeps its
    // first ones, and a tag whose size runs past the end of the file is left out whole; leftOut
    // says so. Fails as Write does.
    static std::vector<std::uint8_t> RenderHeaderData(const QString& firstTrack,
                                                      const OutputTag& tag,
                                                      const JoinedAudioTag& audio = {},
                                                      QStringList* leftOut = nullptr);

    static constexpr unsigned MaxTagSize = 16 << 20;
};

} // namespace Corvane::Tessellon::Presentation
