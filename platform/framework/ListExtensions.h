// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ExList.h"
#include "platform/framework/ItemList.h"

#include <memory>

namespace Corvane::Tessellon::Presentation {

// Appends item unless it is missing.
template <class T> void AddNotNull(ExList<T>& list, std::unique_ptr<T> item) {
    if (item)
        list.push_back(std::move(item));
}

// Appends the items that are there, in order.
template <class T> void AddRangeNotNull(ExList<T>& list, ExList<T> items) {
    for (auto& item : items)
        AddNotNull(list, std::move(item));
}

// Inserts the items, in order, at index.
template <class T> void Insert(ItemList<T>& list, int index, ExList<T> items) {
    list.InsertAt(index, std::move(items));
}

// Inserts the items, in order, where anchor stands, so that anchor follows them; at the end when
// anchor is missing or not in the list.
template <class T> void Insert(ItemList<T>& list, const T* anchor, ExList<T> items) {
    const int index = anchor ? list.IndexOf(anchor) : -1;
    list.InsertAt(index < 0 ? list.Count() : index, std::move(items));
}

} // namespace Corvane::Tessellon::Presentation
