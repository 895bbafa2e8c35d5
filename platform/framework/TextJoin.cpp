// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TextJoin.h"

namespace Corvane::Tessellon::Presentation {

// Separators stand only between texts; an empty list gives an empty string.
QString Join(const QString& separator, const QStringList& texts) {
    return texts.join(separator);
}

} // namespace Corvane::Tessellon::Presentation
