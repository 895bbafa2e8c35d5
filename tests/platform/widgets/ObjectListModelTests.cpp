// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ItemListBase.h"
#include "platform/widgets/ItemListSource.h"
#include "platform/widgets/ObjectListModel.h"
#include "platform/widgets/ObjectVectorList.h"
#include "platform/widgets/TestItem.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

// Checks that a table model over a list of objects tells its view of each change as narrowly as it
// can: a changed item as its cell, an insert, move or removal as row signals, a check of all rows
// as one range. The fixture owns the items, puts pointers to them in a list and hands that list to
// the model. ModelEvents then counts the signals from the moment it is made. The order of the
// columns fixes the indexes in the tests: Name with its check box is 0, Count is 1, and Start, the
// editable one, is 2.
const QList<TreeColumn> Columns{{"Name", "Name", TreeCellKind::Text, "Checked"},
                                {"Count", "Count", TreeCellKind::Number},
                                {"Start", "Start", TreeCellKind::TimeSpan, {}, 0, true}};

// Records every signal of a model that says which cells or rows changed.
struct ModelEvents {
    // The first and last cell of each dataChanged signal. A QModelIndex holds only until rows
    // change, so compare these before the next insert, move or removal.
    std::vector<std::pair<QModelIndex, QModelIndex>> changed;
    // These count signals, not rows: several rows inserted in one step add one.
    int resets = 0, layouts = 0, inserted = 0, removed = 0, moved = 0, headers = 0;

    // The connections capture this record's address and last as long as the model, so the record
    // must stay where it is while the model sends signals. Make it after the setup, or the setup's
    // own signals are counted too.
    explicit ModelEvents(QAbstractItemModel& model) {
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& a, const QModelIndex& b) { changed.emplace_back(a, b); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { ++layouts; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++removed; });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] { ++moved; });
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [this] { ++headers; });
    }
};

class ObjectListModelTest : public ::testing::Test {
protected:
    // Leaves rows 0 to 3 as a, b, c and d. The list holds plain pointers, which stay good when the
    // vector grows because each item has its own allocation.
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d"})
            items.push_back(std::make_unique<TestItem>(name));
        for (const auto& item : items)
            list.Append({item.get()});
        model.SetSource(&list);
    }

    QList<QString> Names() const {
        QList<QString> names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.index(row, 0).data().toString());
        return names;
    }

    // Declared before the list and the model, so the items are destroyed last and the pointers
    // held by the other two stay good until then.
    std::vector<std::unique_ptr<TestItem>> items;
    ObjectVectorList list;
    ObjectListModel model{Columns};
};

TEST_F(ObjectListModelTest, OneItemChangeUpdatesOnlyItsCell) {
    ModelEvents events(model);
    items.at(2)->SetCount(7);
    ASSERT_EQ(events.changed.size(), 1u);
    // The third item stands in row 2 and Count is column 1. First and last index are the same, so
    // the range is one cell.
    EXPECT_EQ(events.changed.at(0).first, model.index(2, 1));
    EXPECT_EQ(events.changed.at(0).second, model.index(2, 1));
    EXPECT_EQ(model.index(2, 1).data().toString(), "7");
    EXPECT_EQ(events.resets + events.layouts + events.inserted + events.removed, 0);

    // No column shows Note and no problem property is set here, so the count of changes stays at
    // one.
    items.at(1)->SetNote("shown nowhere");
    EXPECT_EQ(events.changed.size(), 1u);
}

TEST_F(ObjectListModelTest, CheckChangeUpdatesItsCellAndTheHeaderBox) {
    ModelEvents events(model);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole), Qt::Unchecked);
    items.at(0)->SetChecked(true);
    ASSERT_EQ(events.changed.size(), 1u);
    EXPECT_EQ(events.changed.at(0).first, model.index(0, 0));
    // At least one header signal is asked for; their exact number is left open. One checked row of
    // four makes the box partially checked.
    EXPECT_GE(events.headers, 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole), Qt::PartiallyChecked);
    EXPECT_EQ(events.resets, 0);
}

TEST_F(ObjectListModelTest, RowsFollowTheListAndItsItemsAfterwards) {
    ModelEvents events(model);
    TestItem extra("x");
    list.Insert(1, {&extra}); // a x b c d
    list.Move(4, 0);          // d a x b c
    list.RemoveAt(3);         // d a x c
    EXPECT_EQ(Names(), (QList<QString>{"d", "a", "x", "c"}));
    EXPECT_EQ(events.inserted, 1);
    EXPECT_EQ(events.moved, 1);
    EXPECT_EQ(events.removed, 1);
    EXPECT_EQ(events.resets, 0);

    // A change after the moves reaches the row the item stands in now; a removed item is let go.
    items.at(2)->SetName("c2");
    items.at(1)->SetName("gone");
    ASSERT_EQ(events.changed.size(), 1u);
    // The item is still third in the fixture's vector but stands in row 3 of the list, d a x c,
    // and the signal has to name that row.
    EXPECT_EQ(events.changed.at(0).first, model.index(3, 0));
    EXPECT_EQ(Names(), (QList<QString>{"d", "a", "x", "c2"}));
}

TEST_F(ObjectListModelTest, EditsWriteTheItemPropertyOfEditableColumnsOnly) {
    EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    // 61,500 ms is one minute and 1.5 seconds, which the cell shows as 0:01:01.500.
    const TimeSpan time = TimeSpan::FromMilliseconds(61'500);
    EXPECT_TRUE(model.setData(model.index(1, 2), QVariant::fromValue(time), Qt::EditRole));
    EXPECT_EQ(items.at(1)->Start(), time);
    EXPECT_EQ(model.index(1, 2).data().toString(), "0:01:01.500");
    // A refused edit returns false and leaves the item as it was, with a count of 0.
    EXPECT_FALSE(model.setData(model.index(1, 1), 5, Qt::EditRole));
    EXPECT_EQ(items.at(1)->Count(), 0);
    // The check box is written through its own role and goes to the Checked property, although the
    // Name column is not marked editable.
    EXPECT_TRUE(model.setData(model.index(3, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(items.at(3)->Checked());
}

TEST_F(ObjectListModelTest, SetAllCheckedChecksAndClearsEveryRow) {
    // Starts from a mixed state, so checking all has to leave the second item checked and not flip
    // it.
    items.at(1)->SetChecked(true);
    model.SetAllChecked(true);
    EXPECT_EQ(model.AllCheckState(), Qt::Checked);
    for (const auto& item : items)
        EXPECT_TRUE(item->Checked());
    model.SetAllChecked(false);
    EXPECT_EQ(model.AllCheckState(), Qt::Unchecked);
    EXPECT_FALSE(items.at(1)->Checked());
}

// A check of all is one change: the list tells its listeners once, naming the rows it changed,
// and the view hears of one range of the check column, not of each row.
TEST(ObjectListModelCheckAll, IsOneChangeOfTheListAndOneOfTheModel) {
    ItemListBase list;
    // The second item starts out checked, so a check of all changes only rows 0 and 2.
    list.InsertObjects(0, {new TestItem("a"), new TestItem("b", 0, true), new TestItem("c")});
    ItemListSource source(list);
    ObjectListModel model(Columns);
    model.SetSource(&source);
    QList<ListChangedEventArgs> told;
    QObject::connect(&list, &ItemListBase::ListChanged,
                     [&](const ListChangedEventArgs& args) { told << args; });
    ModelEvents events(model);

    model.SetAllChecked(true);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).Type, ListChangedType::ItemsChanged);
    EXPECT_EQ(told.at(0).PropertyName, "Checked");
    EXPECT_EQ(told.at(0).Items, QList<QObject*>({list.ObjectAt(0), list.ObjectAt(2)}));
    // One signal carries one range, so it runs from row 0 to row 2 and takes in row 1, which did
    // not change.
    ASSERT_EQ(events.changed.size(), 1u);
    EXPECT_EQ(events.changed.at(0).first, model.index(0, 0));
    EXPECT_EQ(events.changed.at(0).second, model.index(2, 0));
    EXPECT_EQ(model.AllCheckState(), Qt::Checked);

    // A later change of one item is its own change again.
    static_cast<TestItem*>(list.ObjectAt(1))->SetChecked(false);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.at(1).Type, ListChangedType::ItemChanged);
    EXPECT_EQ(events.changed.size(), 2u);
    // Two of the three rows are still checked.
    EXPECT_EQ(model.AllCheckState(), Qt::PartiallyChecked);
}

} // namespace

// A row whose item says what is wrong with it shows that on every cell, and the view hears of
// it when the problem comes and goes.
TEST_F(ObjectListModelTest, TheProblemPropertyMarksItsWholeRow) {
    // Note is no column, yet once it is named here a change of it concerns the whole row.
    model.SetProblemProperty(QStringLiteral("Note"));
    ModelEvents events(model);
    items.at(1)->SetNote(QStringLiteral("It starts after its end"));
    ASSERT_EQ(events.changed.size(), 1u);
    EXPECT_EQ(events.changed.at(0).first, model.index(1, 0));
    // One signal spans the row from the first column to the last, not one signal for each cell.
    EXPECT_EQ(events.changed.at(0).second, model.index(1, Columns.size() - 1));
    for (int c = 0; c < Columns.size(); ++c) {
        EXPECT_EQ(model.index(1, c).data(ObjectListModel::ProblemRole).toString(),
                  "It starts after its end");
        EXPECT_EQ(model.index(1, c).data(Qt::ToolTipRole).toString(), "It starts after its end");
        EXPECT_FALSE(model.index(0, c).data(Qt::ToolTipRole).isValid()) << "no problem, no tip";
    }
    // An empty text counts as no problem: the row is announced once more, and the role gives an
    // invalid value, not an empty string.
    items.at(1)->SetNote({});
    EXPECT_EQ(events.changed.size(), 2u);
    EXPECT_FALSE(model.index(1, 0).data(ObjectListModel::ProblemRole).isValid());
}
