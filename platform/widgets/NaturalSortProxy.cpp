// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/NaturalSortProxy.h"

namespace Corvane::Tessellon::Presentation {

// Compares two cells with order_ only when both hold strings under the sort role; a string beside
// another type is left to Qt's own comparison.
bool NaturalSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return order_(a.toString(), b.toString());
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace Corvane::Tessellon::Presentation
