// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "engine/JoinOptions.h"
#include "engine/JoinedOutput.h"

#include <QStringList>
#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// The join's last step once every frame is laid out in output: the frames' loudness when the
// options ask for it, read back from the file they went into, then the header data put at
// headerPosition again with what the join found. trackNames name the tracks in failures.
void FinishJoin(JoinedOutput& output, std::int64_t headerPosition, const JoinLayout& layout,
                int channels, const QStringList& trackNames, const JoinOptions& options);

} // namespace Corvane::Tessellon::Presentation
