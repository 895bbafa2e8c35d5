// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ItemList.h"
#include "platform/framework/ItemsViewModelCore.h"

#include <memory>

namespace Corvane::Tessellon::Presentation {

// A view model over a list of T: the typed list, the typed selection and the typed hooks.
template <class T> class ItemsViewModelBase : public ItemsViewModelCore {
public:
    ItemList<T>& Items() const { return static_cast<ItemList<T>&>(List()); }
    T* SelectedItem() const {
        return SelectedObjects().isEmpty() ? nullptr : static_cast<T*>(SelectedObjects().first());
    }
    QList<T*> SelectedTypedItems() const { return Typed(SelectedObjects()); }
    void SetSelectedItems(const QList<T*>& items) {
        SetSelectedObjects(QList<QObject*>(items.begin(), items.end()));
    }

protected:
    explicit ItemsViewModelBase(QObject* parent = nullptr)
        : ItemsViewModelCore(std::make_unique<ItemList<T>>(), parent) {}

    // The items in the order the window shows them; the list's order unless overridden.
    virtual QList<T*> GetSortedItems() const { return Items().Items(); }
    // Appends the export line of item.
    virtual void AppendExportItem(QString& text, T* item) = 0;
    // The file an item stands for, for the open commands.
    virtual QString GetItemFilePath(T* item) const = 0;

    static QList<T*> Typed(const QList<QObject*>& objects) {
        QList<T*> typed;
        typed.reserve(objects.size());
        for (QObject* item : objects)
            typed << static_cast<T*>(item);
        return typed;
    }

private:
    void AppendExportObject(QString& text, QObject* item) final {
        AppendExportItem(text, static_cast<T*>(item));
    }
    QString FilePathOfObject(QObject* item) const final {
        return GetItemFilePath(static_cast<T*>(item));
    }
    QList<QObject*> SortedObjects() const final {
        const QList<T*> sorted = GetSortedItems();
        return QList<QObject*>(sorted.begin(), sorted.end());
    }
};

} // namespace Corvane::Tessellon::Presentation
