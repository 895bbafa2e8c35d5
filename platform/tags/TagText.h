#pragma once

#include <QString>
#include <taglib/tstring.h>

namespace Corvane::Tessellon::Presentation {

// Texts between Qt and TagLib, without loss.
QString ToQString(const TagLib::String& text);
TagLib::String ToTagString(const QString& text);

} // namespace Corvane::Tessellon::Presentation
