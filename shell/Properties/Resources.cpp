// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Resources.h"

#include "platform/framework/Translations.h"

#include <QCoreApplication>

namespace Corvane::Tessellon::Presentation::Properties {

namespace {

// A text in Culture's language, or in that of the installed translators while Culture is none.
QString Text(const char* source) {
    static const char* const context = "Resources";
    if (!Resources::Culture)
        return QCoreApplication::translate(context, source);
    return Translations::Text(QStringLiteral("tessellon-core"), *Resources::Culture, context,
                              source);
}

} // namespace

std::optional<QLocale> Resources::Culture;

const ResourceManager& Resources::GetResourceManager() {
    static const ResourceManager manager(
        QStringLiteral(":/Corvane/Tessellon/Presentation/Properties"));
    return manager;
}

QString Resources::SpecifyTimeInRange() {
    return Text(
        QT_TRANSLATE_NOOP("Resources", "Please specify a value in range between {0} and {1}"));
}

QString Resources::TimeInvalidMessage() {
    return Text(QT_TRANSLATE_NOOP("Resources", "{0} is not a valid time"));
}

} // namespace Corvane::Tessellon::Presentation::Properties
