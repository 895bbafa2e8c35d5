// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/EditHistory.h"

#include "model/TrackItem.h"
#include "platform/framework/ItemListBase.h"
#include "platform/framework/ObservableObject.h"

#include <QElapsedTimer>
#include <QSet>
#include <QUndoStack>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns changes of track fields, track order and tag fields into steps on an undo stack. Signals
// from the list and the tag lead to a comparison with the last kept values, and a difference is
// pushed as an edit that has already happened; a removal is instead carried out by its own push.
// Undo and redo write values back while a flag silences those same signals, then refresh the kept
// values. Kept values are matched to fields by position, so an object must be given the same field
// list, in the same order, at each call.
const QByteArrayList& TrackFields() {
    static const QByteArrayList fields{"Checked", "StartTime", "EndTime"};
    return fields;
}

// Removed tracks live on in the history; a bound keeps it from holding every list ever cleared.
constexpr int UndoLimit = 100;
// Changes of one field of one track, or of one tag field, closer together than this are one
// step: a drag of a handle, a held arrow key, a word typed.
constexpr qint64 MergeWindowMs = 1500;

// QPointer turns null when its object is destroyed, so an order held in the history can outlive
// its tracks.
QList<QPointer<QObject>> Guarded(const QList<QObject*>& objects) {
    return {objects.begin(), objects.end()};
}

// A step that sets fields and, for a move, the order; it was done when it is pushed.
class ChangeEdit : public QUndoCommand {
public:
    ChangeEdit(EditHistory& history, const QString& name, QList<EditHistory::Change> changes,
               QList<QPointer<QObject>> before = {}, QList<QPointer<QObject>> after = {})
        : QUndoCommand(name), history_(history), changes_(std::move(changes)),
          orderBefore_(std::move(before)), orderAfter_(std::move(after)) {
        clock_.start();
    }

    void undo() override { history_.Apply(changes_, false, orderBefore_); }
    void redo() override {
        // QUndoStack calls redo as it pushes. The change is already in place then, so the first
        // call only clears done_, and later calls apply it.
        if (!std::exchange(done_, false))
            history_.Apply(changes_, true, orderAfter_);
    }
    // Qt never merges id -1. Only a single-field edit without a move gets 1, which is what lets
    // mergeWith cast the other command and look at the front change alone.
    int id() const override { return changes_.size() == 1 && orderBefore_.isEmpty() ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ChangeEdit*>(other);
        const EditHistory::Change& mine = changes_.front();
        const EditHistory::Change& theirs = next->changes_.front();
        // The clock restarts at each merge, so the window limits the gap and not the whole run:
        // changes at 0, 1000 and 2000 ms become one step, while a gap of 1501 ms begins another.
        if (mine.object != theirs.object || mine.field != theirs.field ||
            clock_.elapsed() > MergeWindowMs)
            return false;
        changes_.front().after = theirs.after;
        clock_.restart();
        // The first before value is kept through all merges. A box checked and unchecked within
        // the window ends with before equal to after, and the stack then drops the obsolete step.
        setObsolete(mine.before == mine.after);
        return true;
    }

private:
    EditHistory& history_;
    QList<EditHistory::Change> changes_;
    QList<QPointer<QObject>> orderBefore_;
    QList<QPointer<QObject>> orderAfter_;
    QElapsedTimer clock_;
    bool done_ = true;
};

// Takes items out of the list and owns them while they are out; an undo puts them back where
// they stood.
class RemoveEdit : public QUndoCommand {
public:
    RemoveEdit(ItemListBase& list, const QList<QObject*>& items, bool all, const QString& name)
        : QUndoCommand(name), list_(list), all_(all) {
        const QSet<const QObject*> chosen(items.begin(), items.end());
        // Walking the list, not the selection, gives ascending indexes whatever order the items
        // were chosen in, and passes over items that are not in the list. undo relies on that
        // order.
        for (int i = 0; i < list.Count(); ++i)
            if (all || chosen.contains(list.ObjectAt(i)))
                taken_.append({i, list.ObjectAt(i)});
    }
    ~RemoveEdit() override {
        // After an undo the list holds the items again, so they are deleted only if the step dies
        // while they are out, for example when it falls off the undo limit.
        if (out_)
            for (const Taken& taken : taken_)
                delete taken.item;
    }

    bool IsEmpty() const { return taken_.isEmpty(); }
    void redo() override {
        QList<QObject*> items;
        for (const Taken& taken : taken_)
            items << taken.item;
        // Additions are not steps, so the list may have grown since a clear was undone. With three
        // items taken and four now listed, only the three go.
        if (all_ && items.size() == list_.Count())
            list_.TakeAll();
        else
            list_.TakeObjects(items);
        out_ = true;
    }
    // A run of neighbours goes back as one insertion: a cleared list is one change again.
    void undo() override {
        // Indexes date from before the removal, so lower ones must go back first. With 1, 2 and 5
        // taken out of six, the pair is inserted at 1, and only then is 5 a valid place again.
        for (qsizetype i = 0; i < taken_.size();) {
            qsizetype end = i + 1;
            while (end < taken_.size() && taken_[end].index == taken_[end - 1].index + 1)
                ++end;
            QList<QObject*> run;
            for (qsizetype k = i; k < end; ++k)
                run << taken_[k].item;
            list_.InsertObjects(taken_[i].index, run);
            i = end;
        }
        out_ = false;
    }

private:
    struct Taken {
        int index;
        QObject* item;
    };
    ItemListBase& list_;
    bool all_;
    QList<Taken> taken_;
    bool out_ = false;
};

// The first change names the whole step, so changes must not be empty. Checked comes first among
// the track fields and therefore wins over a trim of the same track.
QString NameOf(const QList<EditHistory::Change>& changes) {
    const EditHistory::Change& first = changes.front();
    if (first.field == "Checked")
        return first.after.toBool() ? EditHistory::tr("Check") : EditHistory::tr("Uncheck");
    if (first.field == "StartTime" || first.field == "EndTime")
        return EditHistory::tr("Trim");
    return EditHistory::tr("Edit the tag");
}

} // namespace

EditHistory::EditHistory(ItemListBase& list, QObject& tag, QByteArrayList tagFields,
                         QObject* parent)
    : QObject(parent), list_(list), tag_(tag), tagFields_(std::move(tagFields)),
      stack_(new QUndoStack(this)) {
    // Qt accepts an undo limit only while the stack is empty, so it is set before anything can be
    // pushed.
    stack_->setUndoLimit(UndoLimit);
    for (QObject* item : list.Objects())
        Keep(*item, TrackFields());
    // The starting values are kept before the signals are connected, so that the first change has
    // a before value.
    Keep(tag, tagFields_);
    connect(&list, &ItemListBase::ListChanged, this, &EditHistory::OnListChanged);
    if (auto* observable = qobject_cast<ObservableObject*>(&tag))
        connect(observable, &ObservableObject::PropertyChanged, this, &EditHistory::OnTagChanged);
}

// The tracks still out go with the edits that hold them.
EditHistory::~EditHistory() = default;

QVariant EditHistory::Read(const QObject& object, const QByteArray& field) {
    const QVariant value = object.property(field.constData());
    // An invalid QVariant stands for "at the end". If the rounded length later grows from 3:00 to
    // 3:02 and the end follows it, both reads are invalid and compare as equal.
    if (const auto* track = qobject_cast<const TrackItem*>(&object);
        track && field == "EndTime" && track->EndTime() == track->RoundedTime())
        return {};
    return value;
}

void EditHistory::Write(QObject& object, const QByteArray& field, const QVariant& value) {
    if (auto* track = qobject_cast<TrackItem*>(&object); track && field == "EndTime") {
        // The marker is resolved against the length at the time of writing, so an undo puts the
        // end at the track's present last frame, not at an older estimate.
        track->SetEndTime(value.isValid() ? value.value<TimeSpan>() : track->RoundedTime());
        return;
    }
    object.setProperty(field.constData(), value);
}

void EditHistory::Keep(QObject& object, const QByteArrayList& fields) {
    QVariantList values;
    for (const QByteArray& field : fields)
        values << Read(object, field);
    known_.insert(&object, values);
}

// What changed of the fields since they were last kept; keeps them as they are now.
QList<EditHistory::Change> EditHistory::Compare(QObject& object, const QByteArrayList& fields) {
    QList<Change> changes;
    const auto known = known_.constFind(&object);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QVariant now = Read(object, fields[i]);
        // An object with no kept values yields no changes; the call merely starts its record.
        if (known != known_.constEnd() && known->at(i) != now)
            changes.append({&object, fields[i], known->at(i), now});
    }
    // Keeping comes last because the insertion would overwrite the old values and may invalidate
    // the iterator. A second comparison straight after finds nothing.
    Keep(object, fields);
    return changes;
}

void EditHistory::OnListChanged(const ListChangedEventArgs& args) {
    switch (args.Type) {
    case ListChangedType::ItemsAdded:
        // This runs even while recording is quiet, so tracks brought back by an undo get a fresh
        // starting record.
        for (QObject* item : args.Items)
            Keep(*item, TrackFields());
        break;
    case ListChangedType::ItemsRemoved:
        for (QObject* item : args.Items)
            known_.remove(item);
        break;
    case ListChangedType::Reset:
        // The tag shares the table with the tracks but is no list item, so its record outlasts a
        // reset.
        known_.removeIf([this](const auto& entry) { return entry.key() != &tag_; });
        break;
    case ListChangedType::ItemChanged:
        if (!Quiet() && args.Items.size() == 1 &&
            TrackFields().contains(args.PropertyName.toLatin1()))
            if (QList<Change> changes = Compare(*args.Items.front(), TrackFields());
                !changes.isEmpty())
                stack_->push(new ChangeEdit(*this, NameOf(changes), changes));
        break;
    case ListChangedType::ItemsChanged:
        // A check of all: one step for every track it changed.
        if (!Quiet() && TrackFields().contains(args.PropertyName.toLatin1())) {
            QList<Change> changes;
            for (QObject* item : args.Items)
                changes += Compare(*item, TrackFields());
            if (!changes.isEmpty())
                stack_->push(new ChangeEdit(*this, NameOf(changes), changes));
        }
        break;
    case ListChangedType::ItemMoved:
        // A move makes no step here; Record finds it by comparing the order before and after.
        break;
    }
}

void EditHistory::OnTagChanged(const QString& name) {
    if (Quiet() || !tagFields_.contains(name.toLatin1()))
        return;
    if (QList<Change> changes = Compare(tag_, tagFields_); !changes.isEmpty())
        stack_->push(new ChangeEdit(*this, NameOf(changes), changes));
}

void EditHistory::Remove(const QList<QObject*>& items, bool all, const QString& name) {
    auto edit = std::make_unique<RemoveEdit>(list_, items, all, name);
    // The stack takes ownership and runs redo at once, which is what takes the items out. An edit
    // that matched nothing is discarded, leaving no blank step.
    if (!edit->IsEmpty())
        stack_->push(edit.release());
}

void EditHistory::Record(const QString& name, const std::function<void()>& edit) {
    const QList<QPointer<QObject>> before = Guarded(list_.Objects());
    ++recording_;
    const auto finish = [&] {
        --recording_;
        // Nested calls only lower the count; the outermost one pushes a single step, under its own
        // name.
        if (recording_ > 0)
            return;
        QList<Change> changes;
        for (QObject* item : list_.Objects())
            changes << Compare(*item, TrackFields());
        changes << Compare(tag_, tagFields_);
        QList<QPointer<QObject>> after = Guarded(list_.Objects());
        const bool moved = after != before;
        // The orders are passed only if they differ, since a non-empty one would keep a
        // single-field edit from merging.
        if (!changes.isEmpty() || moved)
            stack_->push(new ChangeEdit(*this, name, changes,
                                        moved ? before : QList<QPointer<QObject>>(),
                                        moved ? after : QList<QPointer<QObject>>()));
    };
    try {
        edit();
    } catch (...) {
        // What was changed before the exception still becomes a step, so it can be undone, and the
        // count is restored.
        finish();
        throw;
    }
    finish();
}

void EditHistory::Unrecorded(const std::function<void()>& change) {
    ++unrecorded_;
    const auto finish = [this] {
        // Taking the tag's derived values as the new baseline keeps the next tag edit, or an
        // enclosing Record, from reporting them as the user's.
        if (--unrecorded_ == 0)
            Keep(tag_, tagFields_);
    };
    try {
        change();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void EditHistory::Apply(const QList<Change>& changes, bool after,
                        const QList<QPointer<QObject>>& order) {
    applying_ = true;
    for (const Change& change : changes)
        if (change.object)
            Write(*change.object, change.field, after ? change.after : change.before);
    if (!order.isEmpty())
        Arrange(order);
    applying_ = false;
    // The signals were ignored during the writes, so the kept values are refreshed here. Tracks
    // out of the list have no record and get one when they are added back.
    for (const Change& change : changes)
        if (change.object && known_.contains(change.object))
            Keep(*change.object, change.object == &tag_ ? tagFields_ : TrackFields());
}

// The listed tracks of order take its order, in the places those tracks hold; tracks added since
// stay where they are.
void EditHistory::Arrange(const QList<QPointer<QObject>>& order) {
    QList<QObject*> wanted;
    for (const QPointer<QObject>& item : order)
        if (item && list_.IndexOfObject(item) >= 0)
            wanted << item;
    const QSet<QObject*> moving(wanted.begin(), wanted.end());
    QList<QObject*> target = list_.Objects();
    qsizetype next = 0;
    // With C, A, B wanted and A, X, B, C listed, the slots 0, 2 and 3 are refilled, giving C, X,
    // A, B.
    for (QObject*& slot : target)
        if (moving.contains(slot))
            slot = wanted[next++];
    // Places below i are already settled, so each move draws from further down and leaves them
    // alone. In that example, C goes from 3 to 0, then X from 2 to 1.
    for (int i = 0; i < target.size(); ++i)
        if (list_.ObjectAt(i) != target[i])
            list_.Move(list_.IndexOfObject(target[i]), i);
}

} // namespace Corvane::Tessellon::Presentation
