// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/CheckableItemsViewModelBase.h"
#include "platform/framework/ListExtensions.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::ScriptedServices;

// Tests what CheckableItemsViewModelBase does with a list of items: its change events, the
// selection, and the commands that move, check, remove, export and open items. Entry is the
// smallest item that will do, a path with a check mark, and EntriesViewModel supplies the parts
// that depend on the item type. Fill, Select and Names set up the list and read it back by short
// names. ScriptedServices answers the save dialogs and records what the commands opened, showed,
// copied or reported.
class Entry final : public ObservableObject, public ICheckableItem {
public:
    explicit Entry(QString path) : path(std::move(path)) {}
    bool Checked() const override { return checked_; }
    // SetProperty gets the field and the new value, and setting an equal value raises no event,
    // which the ListChanged test relies on.
    void SetChecked(bool value) override {
        SetProperty(QStringLiteral("Checked"), checked_, value);
    }
    const QString path;

private:
    bool checked_ = true;
};

class EntriesViewModel final : public CheckableItemsViewModelBase<Entry> {
public:
    using CheckableItemsViewModelBase::CheckableItemsViewModelBase;
    using CheckableItemsViewModelBase::GetSortedItems;
    QList<Entry*> shownOrder; // empty: the list's order

protected:
    // Stands in for a view sorted by the user: tests set shownOrder to make the shown order differ
    // from the list's.
    QList<Entry*> GetSortedItems() const override {
        return shownOrder.isEmpty() ? Items().Items() : shownOrder;
    }
    // The line end belongs to the item, so an export of several items is one line each, the last
    // one included.
    void AppendExportItem(QString& text, Entry* item) override { text += item->path + '\n'; }
    QString GetItemFilePath(Entry* item) const override { return item->path; }
};

class ItemsViewModelTest : public testing::Test {
protected:
    // Entries /music/a.mp3 ... in order, all checked.
    void Fill(const QStringList& names) {
        ExList<Entry> entries;
        for (const QString& name : names)
            entries.push_back(std::make_unique<Entry>("/music/" + name + ".mp3"));
        // The count as index means the end. The entries are moved in, so ownership passes to the
        // list and the pointers from At and Items are only borrowed.
        Insert(model.Items(), model.Items().Count(), std::move(entries));
    }
    QStringList Names() const {
        QStringList names;
        for (Entry* entry : model.Items().Items())
            names << QFileInfo(entry->path).baseName();
        return names;
    }
    void Select(const QList<int>& indexes) {
        QList<Entry*> items;
        for (int index : indexes)
            items << model.Items().At(index);
        model.SetSelectedItems(items);
    }

    // Declared before the model, so it is there when the model is made and goes after it. The
    // model is not handed it.
    ScriptedServices services;
    EntriesViewModel model;
};

TEST_F(ItemsViewModelTest, ListChangedReportsEveryKindOfChange) {
    QList<ListChangedType> seen;
    // Connected before Fill, so that the first insertion is seen too.
    QObject::connect(&model.Items(), &ItemListBase::ListChanged,
                     [&](const ListChangedEventArgs& args) { seen << args.Type; });
    // Two entries inserted together give one ItemsAdded, not two.
    Fill({"a", "b"});
    model.Items().At(1)->SetChecked(false);
    model.Items().At(1)->SetChecked(false); // no change, no event
    model.Items().Move(0, 1);
    model.Items().Remove(model.Items().At(0));
    // Clearing reports Reset and not ItemsRemoved, although an entry was still in the list.
    model.Items().Clear();
    EXPECT_EQ(seen,
              QList<ListChangedType>({ListChangedType::ItemsAdded, ListChangedType::ItemChanged,
                                      ListChangedType::ItemMoved, ListChangedType::ItemsRemoved,
                                      ListChangedType::Reset}));
}

TEST_F(ItemsViewModelTest, InsertPlacesItemsInOrderBeforeTheAnchorOrAtTheEnd) {
    Fill({"a", "b", "c"});
    ExList<Entry> two;
    AddNotNull(two, std::make_unique<Entry>("/music/x.mp3"));
    // Null pointers are dropped on both ways in, one by one and as a range, so only x and y reach
    // the list.
    AddNotNull(two, std::unique_ptr<Entry>());
    ExList<Entry> more;
    more.push_back(std::make_unique<Entry>("/music/y.mp3"));
    more.push_back(nullptr);
    AddRangeNotNull(two, std::move(more));
    // The anchor is b at index 1, and the new items go before it in their own order.
    Insert(model.Items(), model.Items().At(1), std::move(two));
    EXPECT_EQ(Names(), QStringList({"a", "x", "y", "b", "c"}));

    ExList<Entry> last;
    last.push_back(std::make_unique<Entry>("/music/z.mp3"));
    // No anchor means the end. The cast gives the null the anchor's type.
    Insert(model.Items(), static_cast<Entry*>(nullptr), std::move(last));
    EXPECT_EQ(Names().last(), "z");
}

TEST_F(ItemsViewModelTest, RemoveAndClearDropTheItemsAndTheSelection) {
    EXPECT_FALSE(model.CommandRemove()->CanExecute());
    EXPECT_FALSE(model.CommandClear()->CanExecute());
    Fill({"a", "b", "c", "d"});
    // Removing needs a selection, while clearing needs only items.
    EXPECT_FALSE(model.CommandRemove()->CanExecute());
    EXPECT_TRUE(model.CommandClear()->CanExecute());

    Select({1, 3});
    model.CommandRemove()->Execute();
    EXPECT_EQ(Names(), QStringList({"a", "c"}));
    // The removed entries must leave the selection too, or it would hold pointers to items that
    // are no longer in the list.
    EXPECT_EQ(model.SelectedItem(), nullptr);
    EXPECT_FALSE(model.CommandRemove()->CanExecute());

    Select({0});
    model.CommandClear()->Execute();
    EXPECT_TRUE(model.Items().IsEmpty());
    EXPECT_TRUE(model.SelectedTypedItems().isEmpty());
}

TEST_F(ItemsViewModelTest, MovesShiftTheSelectionOnePlaceAndKeepItSelected) {
    struct Case {
        QList<int> selected;
        bool up;
        bool can;
        QStringList after;
    };
    // Each selected item moves one place. With 1 and 2 moved up, b and c both pass a; with 0 and 2
    // moved down, a passes b and c passes d. An item at the edge, or no selection, leaves nothing
    // to move.
    const Case cases[] = {
        {{1}, true, true, {"b", "a", "c", "d"}},     {{0}, true, false, {"a", "b", "c", "d"}},
        {{3}, false, false, {"a", "b", "c", "d"}},   {{1, 2}, true, true, {"b", "c", "a", "d"}},
        {{1, 2}, false, true, {"a", "d", "b", "c"}}, {{0, 2}, false, true, {"b", "a", "d", "c"}},
        {{}, true, false, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        // The cases share one model, so each starts from a fresh list.
        model.Items().Clear();
        Fill({"a", "b", "c", "d"});
        Select(c.selected);
        // Pointers rather than indexes, so the comparison after the move shows that the selection
        // went along with the items.
        const QList<Entry*> selected = model.SelectedTypedItems();
        Command* move = c.up ? model.CommandMoveUp() : model.CommandMoveDown();
        EXPECT_EQ(move->CanExecute(), c.can) << c.selected.size() << c.up;
        // Called even where the command is not available; the rows with can set to false expect
        // the order to stay the same.
        move->Execute();
        EXPECT_EQ(Names(), c.after) << c.selected.size() << c.up;
        EXPECT_EQ(model.SelectedTypedItems(), selected);
    }
}

TEST_F(ItemsViewModelTest, CheckCommandsCheckAllNoneAndInvert) {
    Fill({"a", "b", "c"});
    // With only b unchecked, inverting leaves b as the only checked item. The next two commands
    // then check all and none.
    model.Items().At(1)->SetChecked(false);
    model.CommandSelectionThird()->Execute();
    EXPECT_EQ(model.CheckedItems(), QList<Entry*>({model.Items().At(1)}));
    model.CommandSelectionFirst()->Execute();
    EXPECT_EQ(model.CheckedItems().size(), 3);
    model.CommandSelectionSecond()->Execute();
    EXPECT_TRUE(model.CheckedItems().isEmpty());
    // This export takes the checked items only, so with none checked it is not available.
    EXPECT_FALSE(model.CommandExportThird()->CanExecute());
}

TEST_F(ItemsViewModelTest, ExportsWriteOneLinePerItemInShownOrder) {
    QTemporaryDir folder;
    Fill({"a", "b", "c"});
    model.Items().At(0)->SetChecked(false);
    // Shown as c, a, b with a unchecked: a full export gives all three in that order, one of the
    // checked items gives c and b.
    model.shownOrder = {model.Items().At(2), model.Items().At(0), model.Items().At(1)};
    EXPECT_EQ(model.SortedCheckedItems(),
              QList<Entry*>({model.Items().At(2), model.Items().At(1)}));

    const auto readBack = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                              : QString("missing");
    };
    // One answer for each save dialog, in the order of the commands below; the empty one stands
    // for a cancelled dialog.
    services.dialogs->saveAnswers = {folder.filePath("all.m3u"), folder.filePath("checked.m3u"),
                                     std::nullopt};
    model.CommandExport()->Execute();
    model.CommandExportThird()->Execute();
    model.CommandExport()->Execute(); // cancelled: nothing written
    model.CommandExportSecond()->Execute();

    EXPECT_EQ(readBack(folder.filePath("all.m3u")), "/music/c.mp3\n/music/a.mp3\n/music/b.mp3\n");
    EXPECT_EQ(readBack(folder.filePath("checked.m3u")), "/music/c.mp3\n/music/b.mp3\n");
    // Two files, so the cancelled export left nothing behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    // CommandExportSecond puts the same text as the full export on the clipboard.
    EXPECT_EQ(services.clipboard, QStringList{"/music/c.mp3\n/music/a.mp3\n/music/b.mp3\n"});
    EXPECT_TRUE(services.dialogs->saveRequests[0].Filter.contains("*.m3u"));
}

TEST_F(ItemsViewModelTest, ExportToAnUnwritablePlaceIsReportedNamingIt) {
    Fill({"a"});
    // The folder does not exist, so the file cannot be opened whatever rights the test runs with.
    services.dialogs->saveAnswers = {QStringLiteral("/no/such/folder/list.m3u")};
    model.CommandExport()->Execute();
    // The failure arrives as one reported error, and its text must name the file so that the user
    // knows which place was refused.
    ASSERT_EQ(services.Errors().size(), 1);
    EXPECT_TRUE(services.Errors()[0].contains("/no/such/folder/list.m3u"));
}

TEST_F(ItemsViewModelTest, OpenCommandsActOnTheSelectedFile) {
    Fill({"a", "b"});
    // All of them act on the selected file, so without a selection none is available.
    for (Command* command :
         {model.CommandOpen(), model.CommandOpenFirst(), model.CommandOpenSecond(),
          model.CommandOpenThird(), model.CommandOpenFourth()})
        EXPECT_FALSE(command->CanExecute()) << command->Text().toStdString();
    Select({1});
    model.CommandOpen()->Execute();
    model.CommandOpenFirst()->Execute();
    model.CommandOpenSecond()->Execute();
    model.CommandOpenThird()->Execute();
    model.CommandOpenFourth()->Execute();
    // Five commands leave five traces: the file opened twice, shown once, and copied once as a
    // path and once as a bare name.
    EXPECT_EQ(services.opened, QStringList({"/music/b.mp3", "/music/b.mp3"}));
    EXPECT_EQ(services.shown, QStringList{"/music/b.mp3"});
    EXPECT_EQ(services.clipboard, QStringList({"/music/b.mp3", "b.mp3"}));
}

TEST_F(ItemsViewModelTest, SelectionKeepsOnlyListItemsAndAnnouncesItsChange) {
    Fill({"a"});
    // Not in the model's list, so it must be left out of the selection.
    Entry stranger("/elsewhere.mp3");
    int changes = 0;
    QObject::connect(&model, &ObservableObject::PropertyChanged,
                     [&](const QString& name) { changes += name == "SelectedItem"; });
    model.SetSelectedItems({&stranger, model.Items().At(0)});
    // Once the stranger is left out this is the same selection as before, so it must not be
    // announced again.
    model.SetSelectedItems({model.Items().At(0)});
    EXPECT_EQ(model.SelectedTypedItems(), QList<Entry*>{model.Items().At(0)});
    EXPECT_EQ(changes, 1);
}

TEST(Command, ExecuteHonoursTheTestAndReportsAFailureInsteadOfThrowing) {
    ScriptedServices services;
    bool allowed = false;
    int runs = 0;
    Command guarded(
        QStringLiteral("Guarded"), [&] { ++runs; }, [&] { return allowed; });
    // The test is asked at each Execute: the first call finds allowed false and does nothing, the
    // second one runs.
    guarded.Execute();
    allowed = true;
    guarded.Execute();
    EXPECT_EQ(runs, 1);

    // A null test means that the command may run, so the exception is really thrown. Execute
    // catches it and reports its text through the services.
    Command failing(
        QStringLiteral("Failing"), [] { throw std::runtime_error("song.mp3: broken"); }, nullptr);
    EXPECT_NO_THROW(failing.Execute());
    EXPECT_EQ(services.Errors(), QStringList{"song.mp3: broken"});

    int visibleChanges = 0;
    QObject::connect(&failing, &Command::VisibleChanged, [&] { ++visibleChanges; });
    failing.SetVisible(false);
    // Hiding a hidden command changes nothing and raises no second signal.
    failing.SetVisible(false);
    EXPECT_FALSE(failing.Visible());
    EXPECT_EQ(visibleChanges, 1);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
