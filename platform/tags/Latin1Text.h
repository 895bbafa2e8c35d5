// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// Makes TagLib decode the text that a tag declares as Latin-1 in the locale's character set, and
// as ISO-8859-1 where its bytes are not valid there, so that no text is lost; ID3v1 text is also
// written in the locale's set where that can encode it. Process-wide, installed once, never
// removed; call it before the first tag is read.
void InstallLatin1Handlers();

} // namespace Corvane::Tessellon::Presentation
