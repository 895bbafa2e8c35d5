// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// Separates performers and genres. No blank after it: the output tag is cut at every comma
// without trimming, so two copied names come back out as the same two names.
inline const QString ListSeparator = QStringLiteral(",");

QString Join(const QString& separator, const QStringList& texts);

} // namespace Corvane::Tessellon::Presentation
