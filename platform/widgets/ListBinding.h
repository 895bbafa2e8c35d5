// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace Corvane::Tessellon::Presentation {

class BindingSource;
class ItemListBase;
class ItemListSource;
class TreeViewAdv;

// Joins a tree-grid to the list view model a source stands for: the grid shows the rows of the
// model's list, and hands its current row and its selected rows back as the model's selection
// (the current row first).
class ListBinding final : public QObject {
    Q_OBJECT

public:
    using ListOf = std::function<ItemListBase&(QObject* viewModel)>;

    ListBinding(TreeViewAdv& grid, BindingSource& source, ListOf listOf);

private:
    void Attach(QObject* viewModel);
    void HandBackSelection();

    TreeViewAdv& grid_;
    ListOf listOf_;
    QPointer<QObject> viewModel_;
    ItemListSource* rows_ = nullptr;
};

} // namespace Corvane::Tessellon::Presentation
