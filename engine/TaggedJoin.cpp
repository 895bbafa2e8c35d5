// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TaggedJoin.h"

#include "platform/tags/OutputTagWriter.h"

namespace Corvane::Tessellon::Presentation {

// Renders the output tag up front with placeholder chapters and loudness, and where either is
// wanted, installs a callback that renders it again from the finished join's layout and measured
// loudness. With neither, the first rendering is final and no callback is set.
void TagTheJoin(JoinOptions& options, const QString& firstTrack, const OutputTag& tag,
                bool replayGain, const std::vector<TrackMark>& chapterMarks, QStringList* leftOut) {
    JoinedAudioTag audio;
    audio.Chapters = ChaptersOf(chapterMarks, {});
    if (replayGain)
        audio.Gain = JoinedAudioTag::Loudness{};
    options.HeaderData = OutputTagWriter::RenderHeaderData(firstTrack, tag, audio, leftOut);
    if (chapterMarks.empty() && !replayGain)
        return;
    options.MeasureLoudness = replayGain;
    // Captured by value, since the callback runs after this function has returned and its
    // reference parameters may be gone.
    options.FinalHeaderData = [firstTrack, tag, audio, chapterMarks](
                                  const JoinLayout& layout,
                                  const std::optional<JoinedAudioTag::Loudness>& loudness) {
        JoinedAudioTag found = audio;
        found.Chapters = ChaptersOf(chapterMarks, layout);
        found.Gain = loudness;
        // Leaves out what the first rendering left out: the room is the same.
        QStringList again;
        return OutputTagWriter::RenderHeaderData(firstTrack, tag, found, &again);
    };
}

} // namespace Corvane::Tessellon::Presentation
