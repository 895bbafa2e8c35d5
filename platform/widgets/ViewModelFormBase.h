// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ListBinding.h"
#include "platform/widgets/ViewModelFormCore.h"

namespace Corvane::Tessellon::Presentation {

// A window over a view model of class T: the view model typed, and the bindings that need T.
template <class T> class ViewModelFormBase : public ViewModelFormCore {
public:
    explicit ViewModelFormBase(QWidget* parent = nullptr)
        : ViewModelFormCore(T::staticMetaObject, parent) {}

    // None while the window holds a view model of another class.
    T* ViewModel() const { return qobject_cast<T*>(ViewModelObject()); }
    void SetViewModel(ViewModelBase* viewModel) { SetViewModelObject(viewModel); }

protected:
    // The grid shows T's Items and hands its selection back to T.
    void BindRows(TreeViewAdv& grid) {
        new ListBinding(grid, viewModelBindingSource, [](QObject* viewModel) -> ItemListBase& {
            return static_cast<T*>(viewModel)->Items();
        });
    }
};

} // namespace Corvane::Tessellon::Presentation
