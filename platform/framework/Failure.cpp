#include "platform/framework/Failure.h"

#include <QDir>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

void Fail(const QString& path, const QString& what) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
