// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ListChangedEventArgs.h"
#include "platform/widgets/ObjectListSource.h"

#include <QList>
#include <QPointer>

namespace Corvane::Tessellon::Presentation {

class ItemListBase;

// An item list as a tree-grid's rows. It keeps its own copy of the order, so that a removal of
// scattered items reaches the grid as removals of the rows they held, not as a reset.
class ItemListSource final : public ObjectListSource {
    Q_OBJECT

public:
    explicit ItemListSource(ItemListBase& list, QObject* parent = nullptr);

    int Count() const override { return rows_.size(); }
    QObject* At(int index) const override { return rows_.at(index); }
    void SetEveryProperty(const QByteArray& name, const QVariant& value) override;

private:
    void OnListChanged(const ListChangedEventArgs& args);
    void RemoveRows(const QList<QObject*>& items);

    QPointer<ItemListBase> list_;
    QList<QObject*> rows_;
};

} // namespace Corvane::Tessellon::Presentation
