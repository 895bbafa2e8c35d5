// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/MessageBox.h"

#include "platform/services/ServiceBackend.h"

#include <cstdio>

namespace Corvane::Tessellon::Presentation {

namespace {

void WriteToStandardError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

ServiceBackend<MessageBox::Backend>& Current() {
    static ServiceBackend<MessageBox::Backend> backend(WriteToStandardError);
    return backend;
}

} // namespace

// The backend is called unlocked: it may block on a dialog or show a message of its own.
void MessageBox::Show(const QString& text) {
    Current().Get()(text);
}

MessageBox::Backend MessageBox::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
