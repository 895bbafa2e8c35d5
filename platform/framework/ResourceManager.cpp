// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ResourceManager.h"

#include <QResource>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Looks up an image below the root for one language and returns its bytes; GetImageData builds the
// path and Read throws when no entry matches.
QByteArray ResourceManager::Read(const QString& path, const std::optional<QLocale>& culture) const {
    const QResource resource(root_ + path, culture.value_or(QLocale()));
    if (!resource.isValid())
        throw std::runtime_error("no such resource: " + path.toStdString());
    // Unpacks an entry stored compressed, so callers get the image's own bytes.
    return resource.uncompressedData();
}

QByteArray ResourceManager::GetImageData(const QString& name,
                                         const std::optional<QLocale>& culture) const {
    return Read(QStringLiteral("/Images/%1.png").arg(name), culture);
}

} // namespace Corvane::Tessellon::Presentation
