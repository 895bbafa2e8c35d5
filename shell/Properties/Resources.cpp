// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Resources.h"

// The texts are compiled into a static library, where nothing else would keep them linked.
static void InitStrings() {
    Q_INIT_RESOURCE(Strings);
}

namespace Corvane::Tessellon::Presentation::Properties {

namespace {

QString Text(const char* name) {
    return Resources::GetResourceManager().GetString(QString::fromLatin1(name), Resources::Culture);
}

} // namespace

std::optional<QLocale> Resources::Culture;

const ResourceManager& Resources::GetResourceManager() {
    static const bool registered = (InitStrings(), true);
    Q_UNUSED(registered);
    static const ResourceManager manager(
        QStringLiteral(":/Corvane/Tessellon/Presentation/Properties"));
    return manager;
}

QString Resources::SpecifyTimeInRange() {
    return Text("SpecifyTimeInRange");
}

QString Resources::TimeInvalidMessage() {
    return Text("TimeInvalidMessage");
}

} // namespace Corvane::Tessellon::Presentation::Properties
