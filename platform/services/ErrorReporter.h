// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// Reports a failure that reached the user's action. The report goes to a replaceable backend (an
// error box in the window, a record in tests); safe to call from any thread.
class ErrorReporter {
    Q_DECLARE_TR_FUNCTIONS(ErrorReporter)

public:
    using Backend = std::function<void(const QString& text)>;

    ErrorReporter() = delete;

    static void Report(std::exception_ptr failure);
    // The text a report shows: the failure's own message.
    static QString TextOf(std::exception_ptr failure);
    // The default backend, also installed by an empty one, writes the text to standard error.
    static Backend SetBackend(Backend backend);
};

} // namespace Corvane::Tessellon::Presentation
