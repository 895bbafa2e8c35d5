// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ApplicationSettingsBaseCommon.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Keeps typed settings in a QSettings store behind one mutex. Declare records a type and a default
// text for each name, and GetValue and SetValue look that record up first, so a name must be
// declared before it is used.
ApplicationSettingsBaseCommon::ApplicationSettingsBaseCommon(const QString& organization,
                                                             const QString& application)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, organization, application) {}

ApplicationSettingsBaseCommon::ApplicationSettingsBaseCommon(const QString& fileName)
    : settings_(fileName, QSettings::IniFormat) {}

void ApplicationSettingsBaseCommon::Declare(const QString& name, QMetaType type,
                                            const QString& defaultText) {
    const std::lock_guard lock(mutex_);
    declarations_.insert(name, {type, defaultText});
}

// Takes no lock, as its callers already hold the mutex, which is not recursive. The reference
// points into the hash, so it must not be used after the lock is released.
const ApplicationSettingsBaseCommon::Declaration&
ApplicationSettingsBaseCommon::DeclarationOf(const QString& name) const {
    const auto found = declarations_.find(name);
    if (found == declarations_.end())
        throw std::invalid_argument("no such setting: " + name.toStdString());
    return *found;
}

QVariant ApplicationSettingsBaseCommon::GetValue(const QString& name) const {
    const std::lock_guard lock(mutex_);
    const Declaration& declaration = DeclarationOf(name);
    QVariant value = settings_.value(name, declaration.defaultText);
    // A failed conversion loses the stored value, so the default text takes its place: "abc" in an
    // integer setting with default "5" reads as 5.
    if (!value.convert(declaration.type))
        value = QVariant(declaration.defaultText);
    value.convert(declaration.type);
    return value;
}

void ApplicationSettingsBaseCommon::SetValue(const QString& name, const QVariant& value) {
    const std::lock_guard lock(mutex_);
    // Called only for its exception, which keeps undeclared names out of the file.
    DeclarationOf(name);
    settings_.setValue(name, value);
    settings_.sync();
}

QString ApplicationSettingsBaseCommon::FileName() const {
    const std::lock_guard lock(mutex_);
    return settings_.fileName();
}

} // namespace Corvane::Tessellon::Presentation
