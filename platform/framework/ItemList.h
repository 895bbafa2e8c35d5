// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ExList.h"
#include "platform/framework/ItemListBase.h"

#include <memory>

namespace Corvane::Tessellon::Presentation {

// A list of owned T (QObjects) that raises ListChanged on every change of it or of an item.
template <class T> class ItemList : public ItemListBase {
public:
    using ItemListBase::ItemListBase;

    T* At(int index) const { return static_cast<T*>(ObjectAt(index)); }
    int IndexOf(const T* item) const { return IndexOfObject(item); }
    QList<T*> Items() const {
        QList<T*> typed;
        typed.reserve(Count());
        for (QObject* item : Objects())
            typed << static_cast<T*>(item);
        return typed;
    }

    void Add(std::unique_ptr<T> item) { InsertAt(Count(), ToList(std::move(item))); }
    void InsertAt(int index, ExList<T> items) {
        QList<QObject*> objects;
        objects.reserve(static_cast<qsizetype>(items.size()));
        for (auto& item : items)
            objects << item.release();
        InsertObjects(index, objects);
    }
    void Remove(T* item) { RemoveObjects({item}); }

private:
    static ExList<T> ToList(std::unique_ptr<T> item) {
        ExList<T> items;
        items.push_back(std::move(item));
        return items;
    }
};

} // namespace Corvane::Tessellon::Presentation
