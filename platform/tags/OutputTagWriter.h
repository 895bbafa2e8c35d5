#pragma once

#include "platform/tags/OutputTag.h"

#include <QString>

namespace Corvane::Tessellon::Presentation {

// Writes the output tag into a joined MP3 file.
class OutputTagWriter {
public:
    OutputTagWriter() = delete;

    // Sets the fields on the file's ID3v2 tag (made when there is none) and saves it as ID3v2.4
    // with UTF-8 text, so that no character is lost. Empty fields and 0 remove their frames; a
    // picture and the other frames that the fields do not touch stay. Frames that held only for
    // the first track go: its length (TLEN and a player's gapless note, COMM:iTunSMPB), its
    // loudness (TXXX:REPLAYGAIN_*, RVA2, COMM:iTunNORM) and its chapters (CHAP, CTOC). When the new
    // tag needs more room than the old one, the room is grown in place where the file system can,
    // so that the audio is not rewritten. Fails with a std::runtime_error naming the file.
    static void Write(const QString& path, const OutputTag& tag);
    // Whether Write would save tag into the file without moving or growing anything: the new tag
    // fits the old one's room. Fails as Write does.
    static bool FitsInPlace(const QString& path, const OutputTag& tag);
};

} // namespace Corvane::Tessellon::Presentation
