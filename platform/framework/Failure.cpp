// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"

#include <QDir>

namespace Corvane::Tessellon::Presentation {

Failure::Failure(const QString& path, const QString& reason)
    : std::runtime_error(
          QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString()),
      path_(path), reason_(reason) {}

void Fail(const QString& path, const QString& reason) {
    throw Failure(path, reason);
}

} // namespace Corvane::Tessellon::Presentation
