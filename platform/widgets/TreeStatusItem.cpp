// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TreeStatusItem.h"

#include "platform/widgets/TreeViewAdv.h"

#include <QItemSelectionModel>

namespace Corvane::Tessellon::Presentation {

TreeStatusItem::TreeStatusItem(QWidget* parent)
    : QLabel(parent), template_(tr("%1 items, %2 selected")) {}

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
    Refresh();
}

void TreeStatusItem::SetTextTemplate(const QString& text) {
    template_ = text;
    Refresh();
}

void TreeStatusItem::Refresh() {
    if (!target_) {
        clear();
        return;
    }
    const auto selected = target_->selectionModel()->selectedRows().size();
    setText(template_.arg(target_->RowCount()).arg(selected));
}

} // namespace Corvane::Tessellon::Presentation
