// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// Named images in Qt's resource system below one root, as Images/<name>.png. A lookup takes the
// entry of the given language, or of the user-interface language when none is given, and falls
// back to the entry without a language. Texts are translated by Qt's translators instead.
class ResourceManager {
public:
    explicit ResourceManager(const QString& root) : root_(root) {}

    // The PNG bytes of an image; the desktop side decodes them, so that this stays below Qt Gui.
    // Fails with a std::runtime_error naming the entry when there is none.
    QByteArray GetImageData(const QString& name, const std::optional<QLocale>& culture) const;

private:
    QByteArray Read(const QString& path, const std::optional<QLocale>& culture) const;

    QString root_;
};

} // namespace Corvane::Tessellon::Presentation
