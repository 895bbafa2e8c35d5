// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/NaturalOrder.h"

#include <QSortFilterProxyModel>

namespace Corvane::Tessellon::Presentation {

// Sorts texts as people count them ("track2" before "track10", case ignored), everything else
// as Qt does.
class NaturalSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    NaturalOrder order_;
};

} // namespace Corvane::Tessellon::Presentation
