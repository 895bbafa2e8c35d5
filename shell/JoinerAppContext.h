// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/AppContextCommon.h"

namespace Corvane::Tessellon::Presentation {

// The program's application context.
class JoinerAppContext : public AppContextCommonGeneric<JoinerAppContext> {
public:
    JoinerAppContext();
};

} // namespace Corvane::Tessellon::Presentation
