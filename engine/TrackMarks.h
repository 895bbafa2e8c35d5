// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "platform/tags/JoinedAudioTag.h"
#include "platform/tags/OutputTag.h"

#include <QString>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class TrackItem;

// What a joined track is called in the chapters and the cue sheet of the output.
struct TrackMark {
    QString Title;     // the track's title, or its file name without extension
    QString Performer; // its performers, for reading

    static TrackMark Of(const TrackItem& track);
    // Of the file at path, whose tag is tag.
    static TrackMark Of(const QString& path, const OutputTag& tag);
};

// One chapter per track at the places a join gave them. Before the join, an empty layout gives
// chapters of the same size with every place 0, so that the tag can be written first and
// rewritten in the same room afterwards.
QList<JoinedAudioTag::Chapter> ChaptersOf(const std::vector<TrackMark>& marks,
                                          const JoinLayout& layout);

} // namespace Corvane::Tessellon::Presentation
