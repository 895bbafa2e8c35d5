#include "engine/TaggedJoin.h"

#include "platform/tags/OutputTagWriter.h"

namespace Corvane::Tessellon::Presentation {

void TagTheJoin(JoinOptions& options, const QString& firstTrack, const OutputTag& tag,
                const std::optional<JoinedAudioTag::Loudness>& gain,
                const std::vector<TrackMark>& chapterMarks) {
    const JoinedAudioTag audio{.Chapters = ChaptersOf(chapterMarks, {}), .Gain = gain};
    options.HeaderData = OutputTagWriter::RenderHeaderData(firstTrack, tag, audio);
    if (chapterMarks.empty())
        return;
    options.FinalHeaderData = [firstTrack, tag, audio, chapterMarks](const JoinLayout& layout) {
        JoinedAudioTag placed = audio;
        placed.Chapters = ChaptersOf(chapterMarks, layout);
        return OutputTagWriter::RenderHeaderData(firstTrack, tag, placed);
    };
}

} // namespace Corvane::Tessellon::Presentation
