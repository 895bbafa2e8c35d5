// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// The extension of MP3 files, dot included: what the track list accepts and what names the
// encoder's temporary files.
inline const QString Mp3Extension = QStringLiteral(".mp3");

} // namespace Corvane::Tessellon::Presentation
