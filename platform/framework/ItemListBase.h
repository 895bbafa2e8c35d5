// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ListChangedEventArgs.h"

#include <QList>
#include <QObject>
#include <QVariant>

namespace Corvane::Tessellon::Presentation {

// The untyped core of ItemList<T>: an ordered list that owns its items and raises ListChanged on
// every change of the list and on every property change of an item in it. Items that are
// ObservableObjects report their changes; they live on the list's thread.
class ItemListBase : public QObject {
    Q_OBJECT

public:
    explicit ItemListBase(QObject* parent = nullptr) : QObject(parent) {}
    ~ItemListBase() override;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.isEmpty(); }
    QObject* ObjectAt(int index) const { return items_.at(index); }
    int IndexOfObject(const QObject* item) const;
    const QList<QObject*>& Objects() const { return items_; }

    // Takes the items, in order, to stand from index on; index is clamped to the list.
    void InsertObjects(int index, const QList<QObject*>& items);
    // Removes and destroys the items that are in the list, after one ListChanged.
    void RemoveObjects(const QList<QObject*>& items);
    void Clear();
    // Remove as RemoveObjects and Clear do, but hand the items, in list order and without a
    // parent, to the caller, who owns them from then on.
    QList<QObject*> TakeObjects(const QList<QObject*>& items);
    QList<QObject*> TakeAll();
    void Move(int from, int to);
    // Sets a property of every item, then raises one ItemsChanged for the items it changed
    // instead of an ItemChanged for each.
    void SetEveryProperty(const QByteArray& name, const QVariant& value);

signals:
    void ListChanged(const ListChangedEventArgs& args);

private:
    void Adopt(QObject* item);
    void Release(const QList<QObject*>& items);

    QList<QObject*> items_;
    // While SetEveryProperty runs: its property, and the items it changed so far.
    QString batchProperty_;
    QList<QObject*> batchChanged_;
};

} // namespace Corvane::Tessellon::Presentation
