// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/TagText.h"

namespace Corvane::Tessellon::Presentation {

// Converts texts between Qt and TagLib by way of UTF-8 in both directions, so that characters
// outside Latin-1 survive; TagValues does so for each value under a key.
QString ToQString(const TagLib::String& text) {
    return QString::fromUtf8(text.toCString(true));
}

TagLib::String ToTagString(const QString& text) {
    return TagLib::String(text.toUtf8().constData(), TagLib::String::UTF8);
}

QStringList TagValues(const TagLib::PropertyMap& properties, const char* key) {
    QStringList values;
    for (const TagLib::String& text : properties[key])
        values << ToQString(text);
    return values;
}

} // namespace Corvane::Tessellon::Presentation
