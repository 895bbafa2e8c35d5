// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ListBinding.h"

#include "platform/framework/ItemsViewModelCore.h"
#include "platform/widgets/BindingSource.h"
#include "platform/widgets/ItemListSource.h"
#include "platform/widgets/TreeViewAdv.h"

namespace Corvane::Tessellon::Presentation {

// Keeps a grid showing the list of the source's current view model and reports the grid's
// selection back to it. Attach runs at once, or on the source's next signal if it is still
// initialising, and wraps the list that listOf_ picks in a new ItemListSource.
ListBinding::ListBinding(TreeViewAdv& grid, BindingSource& source, ListOf listOf)
    : QObject(&grid), grid_(grid), listOf_(std::move(listOf)) {
    connect(&source, &BindingSource::DataSourceChanged, this, &ListBinding::Attach);
    connect(&grid, &TreeViewAdv::SelectionChanged, this, &ListBinding::HandBackSelection);
    connect(&grid, &TreeViewAdv::CurrentItemChanged, this, &ListBinding::HandBackSelection);
    if (!source.Initializing())
        Attach(source.DataSource());
}

void ListBinding::Attach(QObject* viewModel) {
    if (viewModel == viewModel_ && (rows_ || !viewModel))
        return;
    // The grid must let go of the old rows before they are deleted.
    grid_.SetItems(nullptr);
    delete rows_;
    rows_ = nullptr;
    viewModel_ = viewModel;
    if (viewModel) {
        rows_ = new ItemListSource(listOf_(viewModel), this);
        grid_.SetItems(rows_);
    }
}

void ListBinding::HandBackSelection() {
    auto* viewModel = qobject_cast<ItemsViewModelCore*>(viewModel_);
    if (!viewModel)
        return;
    QList<QObject*> selected = grid_.SelectedItems();
    // With A, B, C selected and C current, the model gets C, A, B; a current row outside the
    // selection is not added.
    if (QObject* current = grid_.CurrentItem(); current && selected.contains(current)) {
        selected.removeOne(current);
        selected.prepend(current);
    }
    viewModel->SetSelectedObjects(selected);
}

} // namespace Corvane::Tessellon::Presentation
