// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// The system clipboard, through a replaceable backend; called on the window's thread.
class Clipboard {
    Q_DECLARE_TR_FUNCTIONS(Clipboard)

public:
    using Backend = std::function<void(const QString& text)>;

    Clipboard() = delete;

    static void SetText(const QString& text);
    // The default backend, also installed by an empty one, is the desktop's clipboard; it fails
    // with a std::runtime_error where the program has no window system.
    static Backend SetBackend(Backend backend);
};

} // namespace Corvane::Tessellon::Presentation
