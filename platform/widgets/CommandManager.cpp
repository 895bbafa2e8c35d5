// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CommandManager.h"

#include "platform/framework/Command.h"
#include "platform/widgets/PropertyBinding.h"
#include "platform/widgets/RibbonItem.h"

#include <QAbstractButton>
#include <QAction>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// One control following the command of one property.
class CommandManager::Binding final : public QObject {
public:
    // The control's object owns the binding, and the binding takes over the property, so both go
    // when the control does. If the check below throws, the QObject base deletes the property too.
    Binding(Control control, PropertyBinding* property)
        : QObject(control.object), control_(std::move(control)), property_(property) {
        property_->setParent(this);
        const QMetaObject* held = property_->Type().metaObject();
        if (!held || !held->inherits(&Command::staticMetaObject))
            throw std::logic_error("command binding: " + property_->Name().toStdString() +
                                   " does not hold a command");
    }

    // ValueChanged reports only later commands, so Follow is also called once for the one the
    // property already holds.
    void Start() {
        connect(property_, &PropertyBinding::ValueChanged, this, &Binding::Follow);
        Follow();
    }

    // command_ is null before Start, without a command, or once it is deleted; a click then does
    // nothing. CanExecute is asked again because the enabled state may be older than the click.
    void Execute() {
        if (command_ && command_->CanExecute())
            command_->Execute();
    }

private:
    // The former command is disconnected first, or its signals would go on refreshing this
    // control. With no new command the caption stays as it was.
    void Follow() {
        if (command_)
            disconnect(command_, nullptr, this, nullptr);
        command_ = property_->Value().value<Command*>();
        if (command_) {
            connect(command_, &Command::CanExecuteChanged, this, &Binding::RefreshEnabled);
            connect(command_, &Command::VisibleChanged, this, &Binding::Refresh);
            if (control_.setCaption)
                control_.setCaption(command_->Text());
        }
        Refresh();
    }

    // Without a command the control is shown but disabled.
    void Refresh() {
        RefreshEnabled();
        control_.setVisible(!command_ || command_->Visible());
    }

    // A new can-execute state leaves the visibility alone: a control that is also shown or
    // hidden by other means (the hint over the empty list) stays as those left it.
    void RefreshEnabled() { control_.setEnabled(command_ && command_->CanExecute()); }

    Control control_;
    PropertyBinding* property_;
    // Becomes null by itself when the command is deleted elsewhere.
    QPointer<Command> command_;
};

// During initialisation the binding is only recorded, and EndInit starts it. The BindCommand
// overloads connect the click to bindings_.last(), so the new binding must be appended here in
// either case.
void CommandManager::Add(Control control, PropertyBinding* property) {
    auto* binding = new Binding(std::move(control), property);
    bindings_ << binding;
    if (!initializing_)
        binding->Start();
}

void CommandManager::EndInit() {
    initializing_ = false;
    // A binding whose control was destroyed in the meantime reads as null here and is skipped.
    for (Binding* binding : std::as_const(bindings_))
        if (binding)
            binding->Start();
}

void CommandManager::BindCommand(RibbonItem* item, PropertyBinding* property, bool takeCaption) {
    // An item the layout hides stays hidden, whatever its command says.
    const bool declared = item->Visible();
    // The item's visibility had to be read before this call, since Add may start the binding and
    // change it at once. With declared false, on && declared is false even for a visible command.
    Add({item, [item](bool on) { item->SetEnabled(on); },
         [item, declared](bool on) { item->SetVisible(on && declared); },
         takeCaption ? [item](const QString& text) { item->SetText(text); }
                     : std::function<void(const QString&)>()},
        property);
    connect(item, &RibbonItem::Triggered, bindings_.last(), &Binding::Execute);
}

void CommandManager::BindCommand(QAction* action, PropertyBinding* property, bool takeCaption) {
    Add({action, [action](bool on) { action->setEnabled(on); },
         [action](bool on) { action->setVisible(on); },
         takeCaption ? [action](const QString& text) { action->setText(text); }
                     : std::function<void(const QString&)>()},
        property);
    // The checked flag of triggered is dropped, so a checkable action runs the command whether it
    // goes on or off.
    connect(action, &QAction::triggered, bindings_.last(), &Binding::Execute);
}

void CommandManager::BindCommand(QAbstractButton* button, PropertyBinding* property) {
    Add({button,
         [button](bool on) { button->setEnabled(on); },
         [button](bool on) { button->setVisible(on); },
         {}},
        property);
    connect(button, &QAbstractButton::clicked, bindings_.last(), &Binding::Execute);
}

} // namespace Corvane::Tessellon::Presentation
