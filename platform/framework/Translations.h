// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace Corvane::Tessellon::Presentation {

// The program's texts in the user's language, the Qt way: one translator per catalog and
// language, from <catalog>_<language>.qm in the resources under :/i18n, or in Qt's own
// translations folder for Qt's catalogs (qtbase).
class Translations {
public:
    Translations() = delete;

    // Installs, for each catalog, its English forms (the source texts' plurals) and then the
    // catalog of the system's language, which is searched first. A missing catalog is no fault:
    // its texts stay English. Call once, on the main thread, after the application exists.
    static void Install(const QStringList& catalogs);

    // The language of the user's messages, by gettext's rule as apt and dpkg follow it: where the
    // messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, or unset, English,
    // whatever LANGUAGE says; otherwise the system's, with LANGUAGE's list first.
    static QLocale SystemLanguage();

    // The translator of one catalog for a language, or none when there is no such catalog.
    static std::unique_ptr<QTranslator> Load(const QString& catalog, const QLocale& language);

    // source in the given language, for lookups that name theirs or run before the application
    // exists; source itself where the catalog has no translation. Each catalog is loaded once.
    static QString Text(const QString& catalog, const QLocale& language, const char* context,
                        const char* source);
};

} // namespace Corvane::Tessellon::Presentation
