#include "platform/framework/FileSizeConverter.h"

#include <QLocale>

namespace Corvane::Tessellon::Presentation {

QString FileSizeConverter::FormatSize(qint64 bytes) {
    return QLocale().formattedDataSize(bytes);
}

} // namespace Corvane::Tessellon::Presentation
