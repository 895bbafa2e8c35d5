// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeStatusItem.h"

#include "platform/widgets/TreeViewAdv.h"

#include <QItemSelectionModel>

namespace Corvane::Tessellon::Presentation {

// Shows the row count and selection count of one tree-grid as a label's text. The model's and the
// view's signals lead to Refresh, which builds the text anew from the view instead of keeping
// counts of its own.
TreeStatusItem::TreeStatusItem(QWidget* parent) : QLabel(parent) {}

void TreeStatusItem::SetTarget(TreeViewAdv* target) {
    if (target_)
        disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    if (target_) {
        QAbstractItemModel* rows = target_->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, signal, this, &TreeStatusItem::Refresh);
        connect(rows, &QAbstractItemModel::modelReset, this, &TreeStatusItem::Refresh);
        connect(target_, &TreeViewAdv::SelectionChanged, this, &TreeStatusItem::Refresh);
    }
    // Shows the new target's counts without waiting for its first signal, and blanks the label
    // when the target is null.
    Refresh();
}

void TreeStatusItem::Refresh() {
    if (!target_) {
        clear();
        return;
    }
    // Counts rows, not cells: a row selected across its columns is one.
    const auto selected = target_->selectionModel()->selectedRows().size();
    //: %n is the number of rows in the list, %1 how many of them are selected.
    setText(tr("%n item(s), %1 selected", nullptr, target_->RowCount()).arg(selected));
}

} // namespace Corvane::Tessellon::Presentation
