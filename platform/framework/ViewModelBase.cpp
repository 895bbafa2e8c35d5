// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ViewModelBase.h"

namespace Corvane::Tessellon::Presentation {

// Hands closing to the bound view, or runs the closing step directly when none is bound. Commands
// made here are also listed, so that UpdateCommandStates can refresh them together.
void ViewModelBase::Close() {
    if (view_)
        view_->CloseView();
    else
        RaiseClosing();
}

void ViewModelBase::UpdateCommandStates() {
    for (Command* command : commands_)
        command->RaiseCanExecuteChanged();
}

Command* ViewModelBase::CreateCommand(const QString& text, Command::Action action,
                                      Command::Test canExecute) {
    return CreateCommand(text, std::move(action), std::move(canExecute),
                         CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
}

Command* ViewModelBase::CreateCommand(const QString& text, Command::Action action,
                                      Command::Test canExecute, CommandDispatchMode dispatchMode,
                                      CommandStateUpdateMode stateUpdateMode) {
    auto* command = new Command(text, std::move(action), std::move(canExecute), this, dispatchMode,
                                stateUpdateMode);
    // The list holds plain pointers and drops none, so a command must stay alive for as long as
    // UpdateCommandStates may run.
    commands_ << command;
    return command;
}

void ViewModelBase::OnClosing() {
    // Cleared before the signal, so that GetView already gives null in the slots of Closing.
    view_ = nullptr;
    emit Closing();
}

} // namespace Corvane::Tessellon::Presentation
