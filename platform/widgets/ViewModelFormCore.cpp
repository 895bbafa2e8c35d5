// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ViewModelFormCore.h"

#include "platform/framework/ViewModelBase.h"

#include <QCloseEvent>

namespace Corvane::Tessellon::Presentation {

// Ties a window to one view model at a time: the outgoing one loses its view before the binding
// source moves to its successor, which then gets this window as its view.
ViewModelFormCore::ViewModelFormCore(const QMetaObject& viewModelType, QWidget* parent)
    : QMainWindow(parent), viewer(viewModelBindingSource) {
    viewModelBindingSource.SetDataSourceType(viewModelType);
}

ViewModelFormCore::~ViewModelFormCore() {
    // Leaves the view model without a pointer to a destroyed window; does nothing if a derived
    // destructor already cleared it.
    SetViewModelObject(nullptr);
}

void ViewModelFormCore::SetViewModelObject(ViewModelBase* viewModel) {
    if (viewModel == viewModel_)
        return;
    if (viewModel_)
        viewModel_->SetView(nullptr);
    viewModel_ = viewModel;
    viewModelBindingSource.SetDataSource(viewModel);
    if (viewModel)
        viewModel->SetView(this);
}

void ViewModelFormCore::closeEvent(QCloseEvent* event) {
    if (viewModel_)
        viewModel_->RaiseClosing();
    QMainWindow::closeEvent(event);
}

} // namespace Corvane::Tessellon::Presentation
