// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// Plain-text messages with an OK button. The text goes to a replaceable backend, so that the
// window can show it and tests can record it; safe to call from any thread.
class MessageBox {
public:
    using Backend = std::function<void(const QString& text)>;

    MessageBox() = delete;

    static void Show(const QString& text);
    // Installs backend and gives back the one it replaces. The default backend, also installed
    // by an empty one, writes the text as one line to the standard error stream.
    static Backend SetBackend(Backend backend);
};

} // namespace Corvane::Tessellon::Presentation
