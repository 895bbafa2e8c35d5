// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// The template with its placeholder {0} replaced by value.
inline QString Filled(const QString& text, const QString& value) {
    return QString(text).replace(QStringLiteral("{0}"), value);
}

} // namespace Corvane::Tessellon::Presentation
