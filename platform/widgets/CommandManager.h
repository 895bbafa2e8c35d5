// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QAbstractButton;

namespace Corvane::Tessellon::Presentation {

class Command;
class PropertyBinding;
class RibbonItem;

// Binds controls to the commands that bound properties hold: a click runs the command, and the
// control is enabled while the command can run and shown while it is Visible. The property must
// hold a Command; that is checked when the binding is made.
class CommandManager final : public QObject {
    Q_OBJECT

public:
    explicit CommandManager(QObject* parent = nullptr) : QObject(parent) {}

    // Takes the binding. With takeCaption, the control shows the command's own text.
    void BindCommand(RibbonItem* item, PropertyBinding* binding, bool takeCaption = false);
    void BindCommand(QAction* action, PropertyBinding* binding, bool takeCaption = false);
    // The button follows the command's can-execute test only, not its Visible.
    void BindCommand(QAbstractButton* button, PropertyBinding* binding);

    // Bindings declared between the two follow their commands from EndInit on.
    void BeginInit() { initializing_ = true; }
    void EndInit();

private:
    struct Control {
        QObject* object;
        std::function<void(bool)> setEnabled;
        std::function<void(bool)> setVisible;
        // Empty: the control keeps its caption.
        std::function<void(const QString&)> setCaption;
    };
    class Binding;

    void Add(Control control, PropertyBinding* binding);

    QList<QPointer<Binding>> bindings_;
    bool initializing_ = false;
};

} // namespace Corvane::Tessellon::Presentation
