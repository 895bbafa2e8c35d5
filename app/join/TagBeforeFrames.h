#pragma once

#include "platform/tags/OutputTag.h"

namespace Corvane::Tessellon::Presentation {

class TrackItem;

// Lets a join write the output tag before the frames where it would not fit the room of the
// first track's tag: the join then reads the first track from a temporary copy that carries the
// new tag, so that writing the tag afterwards moves none of the joined audio. The copy is the
// track's converted copy for that join, released with it; a track that the join converts is
// read from the encoder's copy instead, and its tag is then written after the join as usual.
void PrepareTagBeforeFrames(TrackItem& first, const OutputTag& tag);

} // namespace Corvane::Tessellon::Presentation
