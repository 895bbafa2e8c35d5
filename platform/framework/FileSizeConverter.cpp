// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FileSizeConverter.h"

#include <QLocale>

namespace Corvane::Tessellon::Presentation {

QString FileSizeConverter::FormatSize(qint64 bytes) {
    return QLocale().formattedDataSize(bytes);
}

} // namespace Corvane::Tessellon::Presentation
