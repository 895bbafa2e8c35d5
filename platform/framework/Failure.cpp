// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"

#include <QDir>

namespace Corvane::Tessellon::Presentation {

std::runtime_error Failure(const QString& path, const QString& what) {
    return std::runtime_error(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what).toStdString());
}

void Fail(const QString& path, const QString& what) {
    throw Failure(path, what);
}

} // namespace Corvane::Tessellon::Presentation
