// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Resources.h"

namespace Corvane::Tessellon::Presentation::Properties {

// Keeps the culture choice and the one lookup object, built on the first call and constant from
// then on, which Image combines for each load.
std::optional<QLocale> Resources::Culture;

const ResourceManager& Resources::GetResourceManager() {
    static const ResourceManager manager(
        QStringLiteral(":/Corvane/Tessellon/Presentation/Properties"));
    return manager;
}

} // namespace Corvane::Tessellon::Presentation::Properties
