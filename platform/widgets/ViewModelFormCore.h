// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/IView.h"
#include "platform/widgets/BindingSource.h"
#include "platform/widgets/CommandManager.h"
#include "platform/widgets/PropertyWatcher.h"

#include <QMainWindow>
#include <QPointer>

namespace Corvane::Tessellon::Presentation {

class ViewModelBase;

// The untyped part of a window over a view model: the binding source that stands for the view
// model, the command manager, the property watcher, and the window side of the view model's
// contract (closing, the rows in shown order).
class ViewModelFormCore : public QMainWindow, public IView {
    Q_OBJECT

public:
    explicit ViewModelFormCore(const QMetaObject& viewModelType, QWidget* parent = nullptr);
    ~ViewModelFormCore() override;

    ViewModelBase* ViewModelObject() const { return viewModel_; }
    // Unbinds the former view model and binds this one (or none).
    void SetViewModelObject(ViewModelBase* viewModel);

    void CloseView() override { close(); }
    QList<QObject*> GetRowItems() const override { return {}; }

protected:
    void closeEvent(QCloseEvent* event) override;

    BindingSource viewModelBindingSource;
    CommandManager commandManager;
    PropertyWatcher viewer;

private:
    QPointer<ViewModelBase> viewModel_;
};

} // namespace Corvane::Tessellon::Presentation
