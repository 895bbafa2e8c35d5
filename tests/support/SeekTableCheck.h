// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace Corvane::Tessellon::Presentation::Testing {

// The entries of the Xing seek table of the MP3 file at path that send a reader, who seeks to the
// entry's share of the header's byte count, anywhere but into the frame that holds the entry's
// time, nor to the step at or before that frame's start, as encoders round. Each is
// described for a failure message; a file without a table gives one description. Within a step
// lets an entry be up to one step (1/256 of the bytes) before or after its frame, as entries
// placed between points far apart are.
enum class SeekTolerance { Exact, WithinAStep };
std::vector<std::string> MisplacedSeekEntries(const QString& path,
                                              SeekTolerance tolerance = SeekTolerance::Exact);

} // namespace Corvane::Tessellon::Presentation::Testing
