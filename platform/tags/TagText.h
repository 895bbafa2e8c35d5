// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <taglib/tpropertymap.h>
#include <taglib/tstring.h>

namespace Corvane::Tessellon::Presentation {

// Texts between Qt and TagLib, without loss.
QString ToQString(const TagLib::String& text);
TagLib::String ToTagString(const QString& text);
// The values under key, each as it stands in the tag.
QStringList TagValues(const TagLib::PropertyMap& properties, const char* key);

} // namespace Corvane::Tessellon::Presentation
