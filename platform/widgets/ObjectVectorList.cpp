// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ObjectVectorList.h"

namespace Corvane::Tessellon::Presentation {

// Changes the list first and emits the matching signal afterwards, so a listener that reads back
// through At and Count finds the new state. Calls that change nothing return without a signal;
// Assign always reports a Reset.
void ObjectVectorList::Insert(int index, const QList<QObject*>& items) {
    if (items.isEmpty())
        return;
    for (int i = 0; i < items.size(); ++i)
        items_.insert(index + i, items.at(i));
    emit Inserted(index, items.size());
}

void ObjectVectorList::RemoveAt(int index, int count) {
    if (count <= 0)
        return;
    items_.remove(index, count);
    emit Removed(index, count);
}

void ObjectVectorList::Move(int from, int to) {
    if (from == to)
        return;
    items_.move(from, to);
    emit Moved(from, to);
}

void ObjectVectorList::Assign(const QList<QObject*>& items) {
    items_ = items;
    emit Reset();
}

} // namespace Corvane::Tessellon::Presentation
