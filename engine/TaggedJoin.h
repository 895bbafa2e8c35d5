#pragma once

#include "engine/FrameJoiner.h"
#include "engine/TrackMarks.h"
#include "platform/tags/JoinedAudioTag.h"
#include "platform/tags/OutputTag.h"

#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Has the join write the output tag before the frames, with the loudness given and, for marks
// given, one chapter per track that points where the join put it. The chapters are written
// with every place 0 first and rewritten in the same room once the frames are in.
void TagTheJoin(JoinOptions& options, const QString& firstTrack, const OutputTag& tag,
                const std::optional<JoinedAudioTag::Loudness>& gain,
                const std::vector<TrackMark>& chapterMarks);

} // namespace Corvane::Tessellon::Presentation
