#include "platform/tags/TagText.h"

namespace Corvane::Tessellon::Presentation {

QString ToQString(const TagLib::String& text) {
    return QString::fromUtf8(text.toCString(true));
}

TagLib::String ToTagString(const QString& text) {
    return TagLib::String(text.toUtf8().constData(), TagLib::String::UTF8);
}

} // namespace Corvane::Tessellon::Presentation
