// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// Thrown inside a join when a stop was asked for between progress reports: while a track is
// copied or converted. The join catches it and ends as a stopped join.
struct JoinStopped {};

} // namespace Corvane::Tessellon::Presentation
