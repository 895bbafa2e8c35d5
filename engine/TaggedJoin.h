// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinOptions.h"
#include "engine/TrackMarks.h"
#include "platform/tags/JoinedAudioTag.h"
#include "platform/tags/OutputTag.h"

#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Has the join write the output tag before the frames, with the joined audio's ReplayGain when
// asked and, for marks given, one chapter per track that points where the join put it. Those
// are written with every number 0 first and rewritten in the same room once the frames are in.
// leftOut learns what of the first track's tag had no room (OutputTagWriter::Write).
void TagTheJoin(JoinOptions& options, const QString& firstTrack, const OutputTag& tag,
                bool replayGain, const std::vector<TrackMark>& chapterMarks,
                QStringList* leftOut = nullptr);

} // namespace Corvane::Tessellon::Presentation
