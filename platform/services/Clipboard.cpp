// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Clipboard.h"

#include "platform/services/ServiceBackend.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The window installs the system clipboard (DesktopServices); without it there is none.
void NoClipboard(const QString&) {
    throw std::runtime_error(
        Clipboard::tr("There is no clipboard without a window system.").toStdString());
}

ServiceBackend<Clipboard::Backend>& Current() {
    static ServiceBackend<Clipboard::Backend> backend(NoClipboard);
    return backend;
}

} // namespace

void Clipboard::SetText(const QString& text) {
    Current().Get()(text);
}

Clipboard::Backend Clipboard::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
