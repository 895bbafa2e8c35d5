// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMetaType>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <mutex>

namespace Corvane::Tessellon::Presentation {

// A store of named setting values over QSettings, per user in the desktop's standard
// configuration folder. A derived class declares its settings with a type and a default text;
// a setting without a user value reads as its default. Every read and write goes through the
// store's lock, so that one instance serves every thread; a write is saved at once.
class ApplicationSettingsBaseCommon {
public:
    ApplicationSettingsBaseCommon(const ApplicationSettingsBaseCommon&) = delete;
    ApplicationSettingsBaseCommon& operator=(const ApplicationSettingsBaseCommon&) = delete;
    virtual ~ApplicationSettingsBaseCommon() = default;

    // The user value, or the declared default, as the declared type. Fails with a
    // std::invalid_argument for a name that was not declared.
    QVariant GetValue(const QString& name) const;
    void SetValue(const QString& name, const QVariant& value);
    QString FileName() const;

protected:
    // In <config>/<organization>/<application>.conf.
    ApplicationSettingsBaseCommon(const QString& organization, const QString& application);
    // In the given file.
    explicit ApplicationSettingsBaseCommon(const QString& fileName);

    void Declare(const QString& name, QMetaType type, const QString& defaultText);

private:
    struct Declaration {
        QMetaType type;
        QString defaultText;
    };

    const Declaration& DeclarationOf(const QString& name) const;

    mutable std::mutex mutex_;
    QSettings settings_;
    QHash<QString, Declaration> declarations_;
};

} // namespace Corvane::Tessellon::Presentation
