// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// The extension of MP3 files, dot included: what the track list accepts and what names the
// encoder's temporary files.
inline const QString Mp3Extension = QStringLiteral(".mp3");

// Whether the path's name ends in the MP3 extension, in any case.
inline bool HasMp3Extension(const QString& path) {
    return path.endsWith(Mp3Extension, Qt::CaseInsensitive);
}

} // namespace Corvane::Tessellon::Presentation
