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

std::unique_ptr<QTranslator> Load(const QString& catalog, const QLocale& language) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder :
         {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(language, catalog, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

void InstallOwned(std::unique_ptr<QTranslator> translator) {
    if (translator && QCoreApplication::installTranslator(translator.get()))
        translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

void Translations::Install(const QStringList& catalogs) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QString& catalog : catalogs) {
        InstallOwned(Load(catalog, english));
        if (QLocale().language() != QLocale::English)
            InstallOwned(Load(catalog, QLocale()));
    }
}

const QTranslator& Translations::For(const QString& catalog, const QLocale& language) {
    static QMutex guard;
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    const QMutexLocker lock(&guard);
    std::unique_ptr<QTranslator>& slot = loaded[catalog + QLatin1Char('_') + language.name()];
    if (!slot) {
        slot = Load(catalog, language);
        if (!slot)
            slot = std::make_unique<QTranslator>();
    }
    return *slot;
}

} // namespace Corvane::Tessellon::Presentation
