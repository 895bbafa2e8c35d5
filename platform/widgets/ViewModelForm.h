// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ViewModelFormBase.h"

#include <memory>

namespace Corvane::Tessellon::Presentation {

// A window that makes its own view model of class T and binds it once the derived window's
// constructor has declared its bindings (BindingSource's EndInit starts them).
template <class T> class ViewModelForm : public ViewModelFormBase<T> {
public:
    explicit ViewModelForm(QWidget* parent = nullptr)
        : ViewModelFormBase<T>(parent), owned_(std::make_unique<T>()) {
        this->SetViewModel(owned_.get());
    }
    ~ViewModelForm() override { this->SetViewModel(nullptr); }

private:
    std::unique_ptr<T> owned_;
};

} // namespace Corvane::Tessellon::Presentation
