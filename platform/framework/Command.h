// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// How Execute reaches the action: at once, on the caller's thread.
enum class CommandDispatchMode { Immediate = 0 };
// When bound controls re-read the can-execute test: whenever the owner announces a change.
enum class CommandStateUpdateMode { OnOwnerChange = 0 };

// An action with a display text, an optional can-execute test and a visibility that every bound
// control follows.
class Command : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text CONSTANT)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible NOTIFY VisibleChanged)

public:
    using Action = std::function<void()>;
    using Test = std::function<bool()>;

    Command(const QString& text, Action action, Test canExecute, QObject* parent = nullptr,
            CommandDispatchMode dispatchMode = CommandDispatchMode::Immediate,
            CommandStateUpdateMode stateUpdateMode = CommandStateUpdateMode::OnOwnerChange);

    QString Text() const { return text_; }
    bool CanExecute() const { return !canExecute_ || canExecute_(); }
    // Runs the action when the test passes. A failure of the action goes to the error reporter
    // and never further.
    void Execute();
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // Tells bound controls to re-read the test.
    void RaiseCanExecuteChanged() { emit CanExecuteChanged(); }

signals:
    void CanExecuteChanged();
    void VisibleChanged();

private:
    QString text_;
    Action action_;
    Test canExecute_;
    bool visible_ = true;
};

} // namespace Corvane::Tessellon::Presentation
