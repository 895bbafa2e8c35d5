// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Command.h"
#include "platform/framework/IView.h"
#include "platform/framework/ObservableObject.h"

#include <QList>

namespace Corvane::Tessellon::Presentation {

// The base of every view model: its commands, the window bound to it and its closing step.
class ViewModelBase : public ObservableObject {
    Q_OBJECT

public:
    explicit ViewModelBase(QObject* parent = nullptr) : ObservableObject(parent) {}

    // The window binds itself here and unbinds with null.
    void SetView(IView* view) { view_ = view; }
    template <class T> T* GetView() const { return dynamic_cast<T*>(view_); }
    // Closes the bound window, which then runs the closing step; with no window bound, runs it.
    void Close();
    // The window's closing step calls this.
    void RaiseClosing() { OnClosing(); }
    // Tells every command's bound controls to re-read its test.
    void UpdateCommandStates();

signals:
    void Closing();

protected:
    Command* CreateCommand(const QString& text, Command::Action action, Command::Test canExecute);
    Command* CreateCommand(const QString& text, Command::Action action, Command::Test canExecute,
                           CommandDispatchMode dispatchMode,
                           CommandStateUpdateMode stateUpdateMode);
    // The framework's own step: the window is gone, Closing is raised.
    virtual void OnClosing();

private:
    IView* view_ = nullptr;
    QList<Command*> commands_;
};

// Makes a command property's Command on first access and keeps it.
template <class Factory> Command* LazyCommand(Command*& slot, Factory&& make) {
    if (!slot)
        slot = make();
    return slot;
}

} // namespace Corvane::Tessellon::Presentation
