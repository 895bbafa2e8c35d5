// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

class QUndoStack;

namespace Corvane::Tessellon::Presentation {

class ItemListBase;
struct ListChangedEventArgs;

// What the user changed of the track list and the output tag, to undo and redo: removals and
// clears (the tracks taken out stay alive in the history, so that an undo brings back the same
// tracks), moves, checks, trims and the tag's fields. Changes that follow from others (a walk's
// exact end, the tag of the first track) are not kept.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // The tag's fields are properties of tag, which reports their changes as an
    // ObservableObject.
    EditHistory(ItemListBase& list, QObject& tag, QByteArrayList tagFields,
                QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& Stack() const { return *stack_; }
    // Takes the items out of the list (all of them for a clear) as one step.
    void Remove(const QList<QObject*>& items, bool all, const QString& name);
    // Runs edit and keeps what it changed of the order, the checks, the trims and the tag as one
    // step, whatever the number of tracks it touched.
    void Record(const QString& name, const std::function<void()>& edit);
    // Runs change without keeping it: what it changes follows from a kept change.
    void Unrecorded(const std::function<void()>& change);

    // A field's value as kept, and back: a track's end at its last frame is kept as "at the
    // end", which a walk's exact length does not change.
    static QVariant Read(const QObject& object, const QByteArray& field);
    static void Write(QObject& object, const QByteArray& field, const QVariant& value);

    struct Change {
        QPointer<QObject> object;
        QByteArray field;
        QVariant before;
        QVariant after;
    };
    // Sets the values and the order of an undo or a redo, keeping none of it as a new step.
    void Apply(const QList<Change>& changes, bool after, const QList<QPointer<QObject>>& order);

private:
    void OnListChanged(const ListChangedEventArgs& args);
    void OnTagChanged(const QString& name);
    QList<Change> Compare(QObject& object, const QByteArrayList& fields);
    void Keep(QObject& object, const QByteArrayList& fields);
    void Arrange(const QList<QPointer<QObject>>& order);
    bool Quiet() const { return applying_ || recording_ > 0 || unrecorded_ > 0; }

    ItemListBase& list_;
    QObject& tag_;
    QByteArrayList tagFields_;
    QUndoStack* stack_;
    // The last kept values of each listed track's fields and of the tag's.
    QHash<const QObject*, QVariantList> known_;
    bool applying_ = false;
    int recording_ = 0;
    int unrecorded_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
