// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ItemListBase.h"

#include "platform/framework/ObservableObject.h"

#include <QSet>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Owns an ordered list of QObjects and reports changes through ListChanged, whose arguments are
// built here. Inserting makes the list the parent of the items and subscribes to those that are
// observable; taking undoes both. Removing is taking followed by deletion, so listeners run while
// the removed items still exist. A batch property change diverts the items' own notifications into
// a buffer and reports them as one event.
ListChangedEventArgs Args(ListChangedType type, int index = -1, const QList<QObject*>& items = {},
                          int oldIndex = -1, const QString& propertyName = {}) {
    ListChangedEventArgs args;
    args.Type = type;
    args.Index = index;
    args.OldIndex = oldIndex;
    args.Items = items;
    args.PropertyName = propertyName;
    return args;
}

} // namespace

ItemListBase::~ItemListBase() {
    // items_ is emptied before the deletes, so a lookup made while an item dies finds nothing
    // instead of a half-destroyed entry.
    qDeleteAll(std::exchange(items_, {}));
}

int ItemListBase::IndexOfObject(const QObject* item) const {
    return static_cast<int>(items_.indexOf(item));
}

void ItemListBase::InsertObjects(int index, const QList<QObject*>& items) {
    if (items.isEmpty())
        return;
    index = std::clamp(index, 0, Count());
    for (QObject* item : items)
        Adopt(item);
    // Opening the gap in one step shifts the tail once, however many items come in.
    items_.insert(index, items.size(), nullptr);
    std::copy(items.begin(), items.end(), items_.begin() + index);
    emit ListChanged(Args(ListChangedType::ItemsAdded, index, items));
}

void ItemListBase::RemoveObjects(const QList<QObject*>& items) {
    qDeleteAll(TakeObjects(items));
}

void ItemListBase::Clear() {
    qDeleteAll(TakeAll());
}

QList<QObject*> ItemListBase::TakeObjects(const QList<QObject*>& items) {
    // Copied first because the argument may be a caller's live selection, which shrinks when
    // ListChanged runs below.
    const QSet<QObject*> doomed(items.begin(), items.end());
    QList<QObject*> removed;
    int first = -1;
    for (int i = 0; i < Count(); ++i) {
        if (!doomed.contains(items_[i]))
            continue;
        // The index is the one before removal: taking B and D from A B C D reports 1 with both
        // items, though they were not adjacent.
        first = first < 0 ? i : first;
        removed << items_[i];
    }
    if (removed.isEmpty())
        return {};
    items_.removeIf([&](QObject* item) { return doomed.contains(item); });
    Release(removed);
    emit ListChanged(Args(ListChangedType::ItemsRemoved, first, removed));
    return removed;
}

QList<QObject*> ItemListBase::TakeAll() {
    const QList<QObject*> removed = std::exchange(items_, {});
    Release(removed);
    emit ListChanged(Args(ListChangedType::Reset));
    return removed;
}

void ItemListBase::Release(const QList<QObject*>& items) {
    for (QObject* item : items) {
        // Without this, an item the caller now owns would still raise ItemChanged here, with index
        // -1.
        disconnect(item, nullptr, this, nullptr);
        item->setParent(nullptr);
    }
}

void ItemListBase::Move(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
        return;
    items_.move(from, to);
    emit ListChanged(Args(ListChangedType::ItemMoved, to, {items_[to]}, from));
}

void ItemListBase::SetEveryProperty(const QByteArray& name, const QVariant& value) {
    batchProperty_ = QString::fromUtf8(name);
    batchChanged_.clear();
    for (QObject* item : std::as_const(items_))
        item->setProperty(name.constData(), value);
    // Both batch fields are reset before the emit, so a listener that sets the same property gets
    // an ordinary ItemChanged.
    const QList<QObject*> changed = std::exchange(batchChanged_, {});
    const QString property = std::exchange(batchProperty_, {});
    if (!changed.isEmpty())
        emit ListChanged(Args(ListChangedType::ItemsChanged, IndexOfObject(changed.first()),
                              changed, -1, property));
}

void ItemListBase::Adopt(QObject* item) {
    item->setParent(this);
    if (auto* observable = qobject_cast<ObservableObject*>(item)) {
        connect(observable, &ObservableObject::PropertyChanged, this,
                [this, item](const QString& name) {
                    // Only the batch's own property is held back; another property that changes as
                    // a side effect is still reported at once.
                    if (!batchProperty_.isEmpty() && name == batchProperty_) {
                        batchChanged_ << item;
                        return;
                    }
                    emit ListChanged(
                        Args(ListChangedType::ItemChanged, IndexOfObject(item), {item}, -1, name));
                });
    }
}

} // namespace Corvane::Tessellon::Presentation
