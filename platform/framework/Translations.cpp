// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMutex>
#include <QTranslator>
#include <map>
#include <memory>

namespace Corvane::Tessellon::Presentation {

namespace {

void InstallOwned(std::unique_ptr<QTranslator> translator) {
    if (translator && QCoreApplication::installTranslator(translator.get()))
        translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

std::unique_ptr<QTranslator> Translations::Load(const QString& catalog, const QLocale& language) {
    auto translator = std::make_unique<QTranslator>();
    // Qt's folder only when the resources lack the catalog: finding it looks for qt.conf beside
    // the program, whose path it resolves first, which the command line's start need not do.
    if (translator->load(language, catalog, QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        translator->load(language, catalog, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    return nullptr;
}

QLocale Translations::SystemLanguage() {
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    // C.UTF-8 is the C locale with another character set: English too.
    const QByteArray name = locale.left(locale.indexOf('.'));
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale();
}

void Translations::Install(const QStringList& catalogs) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale language = SystemLanguage();
    for (const QString& catalog : catalogs) {
        InstallOwned(Load(catalog, english));
        // uiLanguages, not the language: LANGUAGE=de beside LANG=en_US speaks German.
        if (language.uiLanguages() != english.uiLanguages())
            InstallOwned(Load(catalog, language));
    }
}

QString Translations::Text(const QString& catalog, const QLocale& language, const char* context,
                           const char* source) {
    static QMutex guard;
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    const QMutexLocker lock(&guard);
    const QString key = catalog + QLatin1Char('_') + language.name();
    auto found = loaded.find(key);
    if (found == loaded.end())
        found = loaded.emplace(key, Load(catalog, language)).first;
    const QString text = found->second ? found->second->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace Corvane::Tessellon::Presentation
