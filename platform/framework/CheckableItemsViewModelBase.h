// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ICheckableItem.h"
#include "platform/framework/ItemsViewModelBase.h"

namespace Corvane::Tessellon::Presentation {

// A view model over a list of checkable T.
template <class T> class CheckableItemsViewModelBase : public ItemsViewModelBase<T> {
    static_assert(std::is_base_of_v<ICheckableItem, T>);

public:
    // The checked items in the list's order.
    QList<T*> CheckedItems() const { return OnlyChecked(this->Items().Items()); }
    // The checked items in the order the window shows them.
    QList<T*> SortedCheckedItems() const { return OnlyChecked(this->GetSortedItems()); }

protected:
    using ItemsViewModelBase<T>::ItemsViewModelBase;

private:
    static QList<T*> OnlyChecked(const QList<T*>& items) {
        QList<T*> checked;
        for (T* item : items) {
            if (item->Checked())
                checked << item;
        }
        return checked;
    }
};

} // namespace Corvane::Tessellon::Presentation
