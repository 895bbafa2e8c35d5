// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ObjectListSource.h"

#include <QList>

namespace Corvane::Tessellon::Presentation {

// A plain list of objects that it does not own, for hosts that keep their items themselves.
class ObjectVectorList final : public ObjectListSource {
    Q_OBJECT

public:
    using ObjectListSource::ObjectListSource;

    int Count() const override { return items_.size(); }
    QObject* At(int index) const override { return items_.at(index); }

    void Insert(int index, const QList<QObject*>& items);
    void Append(const QList<QObject*>& items) { Insert(items_.size(), items); }
    void RemoveAt(int index, int count = 1);
    void Move(int from, int to);
    void Assign(const QList<QObject*>& items);

private:
    QList<QObject*> items_;
};

} // namespace Corvane::Tessellon::Presentation
