#include "platform/tags/OutputTag.h"

namespace Corvane::Tessellon::Presentation {

QStringList OutputTag::SplitList(const QString& text) {
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace Corvane::Tessellon::Presentation
