// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrackMarks.h"

#include "model/TrackItem.h"

#include <QFileInfo>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

// Names the joined tracks and turns a join's layout into tag chapters. Times and byte offsets are
// narrowed to 32 bits on the way: times are clamped, while an offset that does not fit becomes
// NoOffset.
quint32 Milliseconds(TimeSpan time) {
    return static_cast<quint32>(std::clamp<std::int64_t>(
        time.Ticks() / TimeSpan::TicksPerMillisecond, 0, std::numeric_limits<quint32>::max()));
}

// Past 4 GiB a chapter has no offset that ID3 can hold.
quint32 Offset(std::int64_t bytes) {
    return bytes >= 0 && bytes < JoinedAudioTag::NoOffset ? static_cast<quint32>(bytes)
                                                          : JoinedAudioTag::NoOffset;
}

} // namespace

// Fills in just the two fields that the other overload reads.
TrackMark TrackMark::Of(const TrackItem& track) {
    OutputTag tag;
    tag.Title = track.Title();
    tag.Performers = track.Performers();
    return Of(track.FullName(), tag);
}

TrackMark TrackMark::Of(const QString& path, const OutputTag& tag) {
    // Only the last suffix is dropped: "Song.live.mp3" gives "Song.live".
    const QString title = tag.Title.isEmpty() ? QFileInfo(path).completeBaseName() : tag.Title;
    return {title, tag.Performers.join(QStringLiteral(", "))};
}

QList<JoinedAudioTag::Chapter> ChaptersOf(const std::vector<TrackMark>& marks,
                                          const JoinLayout& layout) {
    QList<JoinedAudioTag::Chapter> chapters;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        JoinedAudioTag::Chapter chapter{.Title = marks[i].Title, .StartOffset = 0, .EndOffset = 0};
        // A mark without a start in the layout, as before the join, still gets its chapter, with
        // both offsets 0.
        if (i < layout.TrackStarts.size()) {
            const OutputPoint& start = layout.TrackStarts[i];
            // A chapter ends where the next begins; with three starts, the third ends at
            // layout.End.
            const OutputPoint& end =
                i + 1 < layout.TrackStarts.size() ? layout.TrackStarts[i + 1] : layout.End;
            chapter.StartMs = Milliseconds(start.Time);
            chapter.EndMs = Milliseconds(end.Time);
            chapter.StartOffset = Offset(start.Offset);
            chapter.EndOffset = Offset(end.Offset);
        }
        chapters.append(chapter);
    }
    return chapters;
}

} // namespace Corvane::Tessellon::Presentation
