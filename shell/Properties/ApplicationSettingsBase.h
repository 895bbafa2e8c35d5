// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ApplicationSettingsBaseCommon.h"

namespace Corvane::Tessellon::Presentation::Properties {

// Binds the program's settings to the store, in <config>/Corvane/Tessellon.conf.
class ApplicationSettingsBase : public ApplicationSettingsBaseCommon {
protected:
    ApplicationSettingsBase()
        : ApplicationSettingsBaseCommon(QStringLiteral("Corvane"), QStringLiteral("Tessellon")) {}
};

} // namespace Corvane::Tessellon::Presentation::Properties
