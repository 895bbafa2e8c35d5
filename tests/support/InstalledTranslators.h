// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace Corvane::Tessellon::Presentation::Testing {

// The translators the window program installs, for one test's scope: per catalog its English
// forms, then those of the language, which are searched first. The test binary has none of its
// own, so that other tests see the source texts.
class InstalledTranslators {
public:
    explicit InstalledTranslators(const QLocale& language,
                                  const QStringList& catalogs = {
                                      QStringLiteral("qtbase"), QStringLiteral("tessellon-core"),
                                      QStringLiteral("tessellon-desktop")}) {
        for (const QString& catalog : catalogs)
            for (const QLocale& locale : {QLocale(QLocale::English), language})
                Install(catalog, locale);
    }
    ~InstalledTranslators() {
        for (const auto& translator : installed_)
            QCoreApplication::removeTranslator(translator.get());
    }
    InstalledTranslators(const InstalledTranslators&) = delete;
    InstalledTranslators& operator=(const InstalledTranslators&) = delete;

private:
    void Install(const QString& catalog, const QLocale& locale) {
        if (std::unique_ptr<QTranslator> translator = Translations::Load(catalog, locale)) {
            QCoreApplication::installTranslator(translator.get());
            installed_.push_back(std::move(translator));
        }
    }

    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace Corvane::Tessellon::Presentation::Testing
