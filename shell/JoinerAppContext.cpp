// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/JoinerAppContext.h"

#include "platform/services/DefaultObject.h"
#include "platform/services/FileDialogOptions.h"

namespace Corvane::Tessellon::Presentation {

JoinerAppContext::JoinerAppContext() {
    // A failure that escaped an event handler is reported; the program goes on.
    EndOnUnhandledFailure = false;
    DefaultObject<FileDialogOptions>::Default().RememberLastFolder = true;
}

} // namespace Corvane::Tessellon::Presentation
