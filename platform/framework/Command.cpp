// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Command.h"

#include "platform/services/ErrorReporter.h"

#include <exception>

namespace Corvane::Tessellon::Presentation {

// Ties a text, an action and a test to a visibility flag that signals its changes. The two mode
// arguments are accepted but have no effect.
Command::Command(const QString& text, Action action, Test canExecute, QObject* parent,
                 CommandDispatchMode, CommandStateUpdateMode)
    : QObject(parent), text_(text), action_(std::move(action)), canExecute_(std::move(canExecute)) {
}

void Command::Execute() {
    if (!CanExecute())
        return;
    try {
        action_();
    } catch (...) {
        // The exception goes to the reporter instead of the caller, so Execute returns normally
        // after a failed action.
        ErrorReporter::Report(std::current_exception());
    }
}

void Command::SetVisible(bool value) {
    if (visible_ == value)
        return;
    visible_ = value;
    emit VisibleChanged();
}

} // namespace Corvane::Tessellon::Presentation
