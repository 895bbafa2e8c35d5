// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ItemListSource.h"

#include "platform/framework/ItemListBase.h"

#include <QSet>

namespace Corvane::Tessellon::Presentation {

// Mirrors an item list in rows_ and turns its additions, removals, moves and resets into row
// signals. The copy is updated before each signal, so a receiver that calls Count or At sees the
// rows as they are after that step. SetEveryProperty bypasses the copy and goes to the list.
ItemListSource::ItemListSource(ItemListBase& list, QObject* parent)
    : ObjectListSource(parent), list_(&list), rows_(list.Objects()) {
    connect(&list, &ItemListBase::ListChanged, this, &ItemListSource::OnListChanged);
}

void ItemListSource::OnListChanged(const ListChangedEventArgs& args) {
    switch (args.Type) {
    case ListChangedType::ItemsAdded:
        for (int i = 0; i < args.Items.size(); ++i)
            rows_.insert(args.Index + i, args.Items.at(i));
        emit Inserted(args.Index, args.Items.size());
        break;
    case ListChangedType::ItemsRemoved:
        RemoveRows(args.Items);
        break;
    case ListChangedType::ItemMoved:
        rows_.move(args.OldIndex, args.Index);
        emit Moved(args.OldIndex, args.Index);
        break;
    case ListChangedType::ItemChanged:
    case ListChangedType::ItemsChanged:
        // The grid watches its items itself.
        break;
    case ListChangedType::Reset:
        // list_ is null once the list is destroyed; the rows are then emptied.
        rows_ = list_ ? list_->Objects() : QList<QObject*>();
        emit Reset();
        break;
    }
}

void ItemListSource::SetEveryProperty(const QByteArray& name, const QVariant& value) {
    if (list_)
        list_->SetEveryProperty(name, value);
}

// Emits one Removed for each unbroken run. With rows A B C D E and B, D, E removed, it emits
// Removed(3, 2) and then Removed(1, 1).
void ItemListSource::RemoveRows(const QList<QObject*>& items) {
    const QSet<QObject*> removed(items.begin(), items.end());
    // From the end, so that the rows before a run keep their places.
    for (int last = rows_.size() - 1; last >= 0;) {
        if (!removed.contains(rows_.at(last))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && removed.contains(rows_.at(first - 1)))
            --first;
        rows_.remove(first, last - first + 1);
        emit Removed(first, last - first + 1);
        last = first - 1;
    }
}

} // namespace Corvane::Tessellon::Presentation
