// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// ItemsChanged: one property of several items at once (a check of all), as one change.
enum class ListChangedType { ItemsAdded, ItemsRemoved, ItemMoved, ItemChanged, ItemsChanged, Reset };

// What changed in an item list. Items are the items concerned: the added, removed or moved ones,
// or the changed ones; removed items are still alive while the event runs. Reset lists nothing.
struct ListChangedEventArgs {
    ListChangedType Type = ListChangedType::Reset;
    int Index = -1;    // of the first item concerned (the new index for a move)
    int OldIndex = -1; // a move's former index
    QList<QObject*> Items;
    QString PropertyName; // the changed property of ItemChanged and ItemsChanged
};

} // namespace Corvane::Tessellon::Presentation

Q_DECLARE_METATYPE(Corvane::Tessellon::Presentation::ListChangedEventArgs)
