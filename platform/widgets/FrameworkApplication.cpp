// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FrameworkApplication.h"

namespace Corvane::Tessellon::Presentation {

// Wraps the delivery of events in a try block: an escaping exception goes to onFailure_, which
// must hold a callable, and notify then returns false.
FrameworkApplication::FrameworkApplication(int& argc, char** argv, FailureHandler onFailure)
    : QApplication(argc, argv), onFailure_(std::move(onFailure)) {}

bool FrameworkApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        onFailure_(std::current_exception());
        return false;
    }
}

} // namespace Corvane::Tessellon::Presentation
