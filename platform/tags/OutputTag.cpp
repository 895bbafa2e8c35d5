// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/OutputTag.h"

namespace Corvane::Tessellon::Presentation {

// Pieces are trimmed before the empty test, so " Rock, ,Pop " gives "Rock" and "Pop"; order and
// duplicates are kept.
QStringList OutputTag::SplitTyped(const QString& text) {
    QStringList pieces;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    return pieces;
}

} // namespace Corvane::Tessellon::Presentation
