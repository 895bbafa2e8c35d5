// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// The application object of a window program: a failure that escapes an event handler goes to
// the handler given (which reports it) instead of ending the program.
class FrameworkApplication final : public QApplication {
    Q_OBJECT

public:
    using FailureHandler = std::function<void(std::exception_ptr failure)>;

    FrameworkApplication(int& argc, char** argv, FailureHandler onFailure);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureHandler onFailure_;
};

} // namespace Corvane::Tessellon::Presentation
