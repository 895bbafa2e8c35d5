// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariant>

namespace Corvane::Tessellon::Presentation {

// The list a tree-grid shows: items by position and the changes of the list itself. Changes of
// an item are the item's own PropertyChanged(name) signal.
class ObjectListSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual int Count() const = 0;
    virtual QObject* At(int index) const = 0;
    // Sets a property of every item; a list that can tells its listeners of it as one change.
    virtual void SetEveryProperty(const QByteArray& name, const QVariant& value) {
        for (int i = 0; i < Count(); ++i)
            At(i)->setProperty(name.constData(), value);
    }

signals:
    // count items now stand at first, first + 1, ...
    void Inserted(int first, int count);
    // count items that stood at first, first + 1, ... are gone.
    void Removed(int first, int count);
    // The item at from now stands at to (as after a removal at from and an insertion at to).
    void Moved(int from, int to);
    // Anything else: the list is to be read anew.
    void Reset();
};

} // namespace Corvane::Tessellon::Presentation
