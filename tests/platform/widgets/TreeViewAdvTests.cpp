// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/ObjectVectorList.h"
#include "platform/widgets/TestItem.h"
#include "platform/widgets/TimeSpinBox.h"
#include "platform/widgets/TreeHeaderView.h"
#include "platform/widgets/TreeRendering.h"
#include "platform/widgets/TreeStatusItem.h"
#include "platform/widgets/TreeViewAdv.h"
#include "platform/widgets/WidgetTest.h"
#include "tests/support/InstalledTranslators.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <memory>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

// These are positions in the column list given to the view in the fixture below, so a column added
// or moved there has to be followed here.
constexpr int NameColumn = 0;
constexpr int CountColumn = 1;
constexpr int StartColumn = 2;

// Four items, a list of bare pointers to them and a shown view of that list. Tests name items by
// the order they were added and rows by where they appear on screen; the two agree until a sort or
// a removal. Input is sent as events straight to the widgets, so a handler has run by the time the
// sending call returns.
class TreeViewAdvTest : public WidgetTest {
protected:
    // The values make the orders differ: as added it is delta, alpha, charlie, bravo; by name
    // alpha, bravo, charlie, delta; by count charlie (2), delta (9), alpha (10), bravo (100). Two
    // checked items out of four give the header box a mixed state to begin with.
    void SetUp() override {
        // name, count, checked
        Add("delta", 9, true);
        Add("alpha", 10, false);
        Add("charlie", 2, true);
        Add("bravo", 100, false);
        view.SetItems(&list);
        view.resize(600, 300);
        view.show();
    }

    // The vector owns the item and the list gets the bare pointer. When the vector grows, it moves
    // the unique_ptrs but not the items, so the pointers already handed out stay valid. Tests also
    // call this with the view shown, to have a row arrive late.
    void Add(const char* name, int count, bool checked) {
        items.push_back(std::make_unique<TestItem>(name, count, checked));
        list.Append({items.back().get()});
    }

    // Asks the view rather than the list, so the names come in the order shown, with the sort
    // applied.
    QList<QString> ShownNames() const {
        QList<QString> names;
        for (TestItem* item : view.GetRowItems<TestItem>())
            names.append(item->Name());
        return names;
    }

    // The index counts in the order of adding, whatever the sort, and still finds an item that was
    // taken out of the list.
    TestItem* Item(int index) const { return items.at(index).get(); }

    // The row is counted as shown. The point is in viewport coordinates, so the events made from
    // it have to be sent to the viewport.
    QPoint RowPoint(int row) const { return view.visualRect(view.model()->index(row, 0)).center(); }

    // Qt casts a drag event by its type, so each type needs its own event class; a type that is
    // neither enter nor move is sent as a drop. The events only point to the data, which has to
    // outlive the call.
    void Drag(QEvent::Type type, const QPoint& point, const QMimeData& data) {
        if (type == QEvent::DragEnter) {
            QDragEnterEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &event);
        } else if (type == QEvent::DragMove) {
            QDragMoveEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &event);
        } else {
            QDropEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &event);
        }
    }

    // Qt reports the buttons held after the event: a press or a double-click includes the left
    // button, a release no longer does.
    void Click(QWidget* widget, const QPoint& point, QEvent::Type type = QEvent::MouseButtonPress) {
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // Members are destroyed in reverse order, so the view goes first, then the list, then the
    // items both refer to. Keep this order.
    std::vector<std::unique_ptr<TestItem>> items;
    ObjectVectorList list;
    // The Name column also carries the check box, bound to the Checked property. Start is the one
    // column marked editable, which the editor tests rely on.
    TreeViewAdv view{{{"Name", "Name", TreeCellKind::Text, "Checked", 150},
                      {"Count", "Count", TreeCellKind::Number, {}, 60},
                      {"Start", "Start", TreeCellKind::TimeSpan, {}, 110, true}}};
};

TEST_F(TreeViewAdvTest, RowItemsFollowTheSortAndItsClearing) {
    EXPECT_EQ(ShownNames(), (QList<QString>{"delta", "alpha", "charlie", "bravo"}));
    view.sortByColumn(NameColumn, Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(), (QList<QString>{"alpha", "bravo", "charlie", "delta"}));
    // Numbers sort as numbers, not as their texts ("10" < "9").
    view.sortByColumn(CountColumn, Qt::DescendingOrder);
    EXPECT_EQ(ShownNames(), (QList<QString>{"bravo", "alpha", "delta", "charlie"}));
    // A change of the sorted value moves the row; the list itself keeps its order.
    Item(2)->SetCount(1000);
    // With 1000 charlie passes bravo's 100 and comes first without another call to sort.
    EXPECT_EQ(ShownNames().first(), "charlie");
    EXPECT_EQ(list.At(0), Item(0));
    // Column -1 means no sort column, so the rows return to the order of the list.
    view.sortByColumn(-1, Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(), (QList<QString>{"delta", "alpha", "charlie", "bravo"}));
}

// Case is ignored and runs of digits compare as numbers, giving 1, 2, 9, 10. Comparing the plain
// characters would give TRACK9, Track2, track1, track10.
TEST_F(TreeViewAdvTest, NamesSortAsPeopleCountThem) {
    const char* names[] = {"track10.mp3", "Track2.mp3", "track1.mp3", "TRACK9.mp3"};
    for (int i = 0; i < 4; ++i)
        Item(i)->SetName(names[i]);
    view.sortByColumn(NameColumn, Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(),
              (QList<QString>{"track1.mp3", "Track2.mp3", "TRACK9.mp3", "track10.mp3"}));
}

TEST_F(TreeViewAdvTest, HeaderCheckBoxShowsAndSetsTheChecksOfAllRows) {
    QAbstractItemModel& shown = *view.model();
    EXPECT_EQ(shown.headerData(NameColumn, Qt::Horizontal, Qt::CheckStateRole),
              Qt::PartiallyChecked);
    // The cast is not checked at run time: it relies on the view having a TreeHeaderView as its
    // header.
    auto& header = static_cast<TreeHeaderView&>(*view.header());
    const QPoint box = header.CheckBoxRect(NameColumn).center();
    // From the mixed state the first press checks every row, and the second, starting from all
    // checked, clears them. A press is enough, with no release sent.
    Click(header.viewport(), box);
    for (const auto& item : items)
        EXPECT_TRUE(item->Checked());
    EXPECT_EQ(shown.headerData(NameColumn, Qt::Horizontal, Qt::CheckStateRole), Qt::Checked);
    Click(header.viewport(), box);
    for (const auto& item : items)
        EXPECT_FALSE(item->Checked());
    EXPECT_EQ(shown.headerData(NameColumn, Qt::Horizontal, Qt::CheckStateRole), Qt::Unchecked);
    // The box takes its click: the rows are not sorted by it.
    EXPECT_EQ(ShownNames().first(), "delta");
}

TEST_F(TreeViewAdvTest, SpaceTogglesTheChecksOfTheSelectedRows) {
    view.SetSelectedItems({Item(1), Item(3)});
    EXPECT_EQ(view.SelectedItems(), (QList<QObject*>{Item(1), Item(3)}));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Rows 1 and 3 start unchecked and rows 0 and 2 checked, so the first press must set the
    // selected pair and the second clear it, while the others keep their checks both times.
    QApplication::sendEvent(&view, &space);
    EXPECT_TRUE(Item(1)->Checked());
    EXPECT_TRUE(Item(3)->Checked());
    EXPECT_TRUE(Item(0)->Checked());
    EXPECT_TRUE(Item(2)->Checked());
    QApplication::sendEvent(&view, &space);
    EXPECT_FALSE(Item(1)->Checked());
    EXPECT_FALSE(Item(3)->Checked());
    EXPECT_TRUE(Item(0)->Checked());
}

TEST_F(TreeViewAdvTest, DropLandsBeforeTheRowUnderThePointerOrAtTheEnd) {
    view.sortByColumn(NameColumn, Qt::AscendingOrder); // alpha bravo charlie delta
    // The view leaves it to its owner whether a drag is welcome. This handler accepts files and
    // leaves the rest alone, which is what the text drag at the end depends on.
    QObject::connect(&view, &TreeViewAdv::ListDragEnter, [](QDragEnterEvent* event) {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    });
    // The position is read while the drop signal is being handled, as an owner would read it to
    // insert the files.
    std::vector<QObject*> drops;
    QObject::connect(&view, &TreeViewAdv::ListDrop,
                     [&](QDropEvent*) { drops.push_back(view.DropPosition()); });
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/music/a.mp3")});

    Drag(QEvent::DragEnter, RowPoint(3), files);
    EXPECT_TRUE(view.IsDragOver());
    Drag(QEvent::DragMove, RowPoint(1), files);
    EXPECT_EQ(view.DropPosition(), Item(3)); // bravo, the second row shown
    // Four rows do not fill the view, so a point just above its bottom edge is below the last of
    // them. A null position stands for the end of the list.
    const QPoint belowRows(20, view.viewport()->height() - 5);
    Drag(QEvent::DragMove, belowRows, files);
    EXPECT_EQ(view.DropPosition(), nullptr);
    // The last move was below the rows, yet the drop is recorded before alpha, Item(1): the
    // position follows the point of the drop itself. The second drop needs a new enter, since the
    // first one ended the drag.
    Drag(QEvent::Drop, RowPoint(0), files);
    Drag(QEvent::DragEnter, RowPoint(0), files);
    Drag(QEvent::Drop, belowRows, files);
    EXPECT_EQ(drops, (std::vector<QObject*>{Item(1), nullptr}));
    EXPECT_FALSE(view.IsDragOver());

    QMimeData text;
    text.setText("not files");
    Drag(QEvent::DragEnter, RowPoint(0), text);
    EXPECT_FALSE(view.IsDragOver());
}

TEST_F(TreeViewAdvTest, EmptyListControlShowsOnlyWhileTheListIsEmpty) {
    auto* hint = new QPushButton("Add files");
    view.SetEmptyListControl(hint);
    EXPECT_TRUE(hint->isHidden());
    // Takes all four rows out of the list. The items live on in the fixture's vector, so one of
    // them can be appended again below.
    list.RemoveAt(0, 4);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(view.viewport()->rect().contains(hint->geometry()));
    EXPECT_EQ(hint->geometry().center(), view.viewport()->rect().center());
    list.Append({Item(0)});
    EXPECT_TRUE(hint->isHidden());
}

TEST_F(TreeViewAdvTest, EditorShowingComesBeforeTheEditorTakesTheValue) {
    // 90 seconds is under the limit of 120 that the handler sets, so the value must come through
    // the opening of the editor unchanged.
    Item(1)->SetStart(TimeSpan::FromSeconds(90));
    std::vector<std::pair<QObject*, int>> shown;
    QObject::connect(&view, &TreeViewAdv::EditorShowing,
                     [&](QWidget* editor, QObject* item, int column) {
                         shown.emplace_back(item, column);
                         auto* picker = qobject_cast<DurationPicker*>(editor);
                         // A failed ASSERT here leaves the lambda, not the test, which is why the
                         // editor is checked again after it has opened.
                         ASSERT_NE(picker, nullptr);
                         picker->SetMaximumTime(TimeSpan::FromSeconds(120));
                     });
    const QModelIndex cell = view.model()->index(1, StartColumn);
    view.edit(cell);
    // The signal has to arrive during edit() itself, because events are not processed in between.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.at(0), std::make_pair(static_cast<QObject*>(Item(1)), StartColumn));
    auto* picker = qobject_cast<DurationPicker*>(view.indexWidget(cell));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Value(), TimeSpan::FromSeconds(90));
    picker->SetValue(TimeSpan::FromSeconds(500)); // above the limit the owner set
    // Calls the delegate directly, without a key press to commit the editor. The 500 seconds were
    // cut to the limit, so 120 reach the item.
    view.itemDelegate()->setModelData(picker, view.model(), cell);
    EXPECT_EQ(Item(1)->Start(), TimeSpan::FromSeconds(120));
    // Cells of columns that are not editable open no editor.
    view.edit(view.model()->index(1, CountColumn));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TreeViewAdvTest, TimeTypedInTheCellEditorReachesTheItemOnEnter) {
    const QModelIndex cell = view.model()->index(2, StartColumn);
    view.edit(cell);
    auto* picker = qobject_cast<DurationPicker*>(view.indexWidget(cell));
    ASSERT_NE(picker, nullptr);
    auto* edit = picker->findChild<QLineEdit*>();
    edit->setText("0:00:30.250");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    // Lets the work queued by Enter finish before the item and the closed editor are looked at.
    // The text stands for 30 seconds and 250 milliseconds, hence 30'250.
    QApplication::processEvents();
    EXPECT_EQ(Item(2)->Start(), TimeSpan::FromMilliseconds(30'250));
    EXPECT_EQ(view.indexWidget(cell), nullptr);
}

TEST_F(TreeViewAdvTest, DoubleClickNamesTheRowsItem) {
    std::vector<QObject*> clicked;
    QObject::connect(&view, &TreeViewAdv::NodeDoubleClick,
                     [&](QObject* item) { clicked.push_back(item); });
    const QPoint point = RowPoint(2);
    // The whole sequence Qt sends for a double-click: the view counts it as one because the first
    // press was on the same row.
    Click(view.viewport(), point);
    Click(view.viewport(), point, QEvent::MouseButtonRelease);
    Click(view.viewport(), point, QEvent::MouseButtonDblClick);
    EXPECT_EQ(clicked, (std::vector<QObject*>{Item(2)}));
    EXPECT_EQ(view.CurrentItem(), Item(2));
}

// A press the list never took (eaten while a work ran) still makes Qt send the next as a
// double-click: that one only selects, and so does one paired with a press on another row.
TEST_F(TreeViewAdvTest, ADoubleClickWithoutItsFirstPressOnTheRowOnlySelects) {
    std::vector<QObject*> clicked;
    QObject::connect(&view, &TreeViewAdv::NodeDoubleClick,
                     [&](QObject* item) { clicked.push_back(item); });
    // With no press before it, the double-click must make row 1 current without sending the
    // signal.
    Click(view.viewport(), RowPoint(1), QEvent::MouseButtonDblClick);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(view.CurrentItem(), Item(1));
    // Here a press does come first, but on row 0, so it does not pair with the double-click on row
    // 3.
    Click(view.viewport(), RowPoint(0));
    Click(view.viewport(), RowPoint(0), QEvent::MouseButtonRelease);
    Click(view.viewport(), RowPoint(3), QEvent::MouseButtonDblClick);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(view.CurrentItem(), Item(3));
}

// Escape leaves the old time; Enter on text that is no time keeps the editor open with the
// reason, and the item unchanged.
TEST_F(TreeViewAdvTest, TheCellEditorLeavesTheTimeOnEscapeAndOnATimeItRefuses) {
    const QModelIndex cell = view.model()->index(2, StartColumn);
    const TimeSpan before = Item(2)->Start();
    // Gives the spin box inside the open editor, or null if none opened, so the test can stop at
    // its ASSERT. Each opening has to fetch it anew, as closing ends the earlier editor.
    const auto open = [&] {
        view.edit(cell);
        auto* picker = qobject_cast<DurationPicker*>(view.indexWidget(cell));
        return picker ? picker->SpinBox() : nullptr;
    };
    // Processes events after the key, so an editor that is to close has gone by the time this
    // returns.
    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    };
    TimeSpinBox* spin = open();
    ASSERT_NE(spin, nullptr);
    spin->findChild<QLineEdit*>()->setText("0:00:30.250");
    press(spin, Qt::Key_Escape);
    EXPECT_EQ(view.indexWidget(cell), nullptr);
    EXPECT_EQ(Item(2)->Start(), before);

    spin = open();
    ASSERT_NE(spin, nullptr);
    // The letter among the minutes makes this text no time.
    spin->findChild<QLineEdit*>()->setText("0:0x:00");
    press(spin, Qt::Key_Return);
    EXPECT_NE(view.indexWidget(cell), nullptr) << "still open, to be mended";
    EXPECT_FALSE(spin->toolTip().isEmpty());
    EXPECT_EQ(Item(2)->Start(), before);
}

// The count of rows takes its plural form from the catalog, in English as in German.
TEST_F(TreeViewAdvTest, StatusItemCountsRowsAndSelectedRows) {
    // The texts stand in the order of the steps below: all rows, two selected, one of those
    // removed, a single row left, none left.
    struct Case {
        QLocale language;
        QStringList texts;
    };
    for (const Case& c :
         {Case{QLocale(QLocale::English),
               {"4 items, 0 selected", "4 items, 2 selected", "3 items, 1 selected",
                "1 item, 0 selected", "0 items, 0 selected"}},
          Case{QLocale(QLocale::German),
               {"4 Einträge, 0 ausgewählt", "4 Einträge, 2 ausgewählt", "3 Einträge, 1 ausgewählt",
                "1 Eintrag, 0 ausgewählt", "0 Einträge, 0 ausgewählt"}}}) {
        // The pass before this one left the list empty, so it is filled again.
        list.Assign({Item(0), Item(1), Item(2), Item(3)});
        // Set up before the status item, so that its first text is already in the language of the
        // pass.
        const Testing::InstalledTranslators translators(c.language);
        TreeStatusItem status;
        status.SetTarget(&view);
        QStringList shown{status.text()};
        view.SetSelectedItems({Item(0), Item(2)});
        shown << status.text();
        // Removes a selected item, so both numbers fall: from 4 and 2 to 3 and 1.
        list.RemoveAt(0);
        shown << status.text();
        list.RemoveAt(0);
        list.RemoveAt(0);
        // Makes the selection empty whatever the two removals left of it, so the next text counts
        // the one remaining row with none selected.
        view.SetSelectedItems({});
        shown << status.text();
        list.RemoveAt(0);
        shown << status.text();
        EXPECT_EQ(shown, c.texts) << c.language.name().toStdString();
    }
}

TEST_F(TreeViewAdvTest, DesktopPaletteChangeReachesThePlainRenderer) {
    // The renderer is shared, not the view's own; null selects the plain one, whose colours come
    // from the palette.
    TreeRendering::Current().SetRenderer(nullptr);
    const QPalette original = QApplication::palette();
    QPalette dark(QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    QApplication::processEvents(); // widgets hear of it from their windows
    EXPECT_EQ(view.palette().color(QPalette::Base), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(view.Look().gridLine, QApplication::palette(&view).color(QPalette::Dark));
    // Without this, the check before it would also pass if the two palettes happened to share the
    // colour.
    EXPECT_NE(view.Look().gridLine, original.color(QPalette::Dark));
    // The palette belongs to the whole application and would carry over into later tests. The
    // checks above are EXPECTs, which go on after a failure, so this line is still reached; an
    // ASSERT could skip it.
    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(view.palette().color(QPalette::Base), original.color(QPalette::Base));
}

} // namespace

// A column fits the longest text its rows have shown, as rows arrive and cells change; once the
// user has set its width, it keeps that width.
TEST_F(TreeViewAdvTest, ColumnsFitLongerRowsUntilTheUserSetsAWidth) {
    QHeaderView* header = view.header();
    const int fitted = header->sectionSize(NameColumn);
    const QString longName(30, QLatin1Char('w'));
    Add(qPrintable(longName), 1, false);
    const int textWidth = view.fontMetrics().horizontalAdvance(longName);
    // The column must be wider than the text alone, since the check box shares the cell with it.
    EXPECT_GT(header->sectionSize(NameColumn), std::max(fitted, textWidth));

    const int count = header->sectionSize(CountColumn);
    Item(0)->SetCount(1'234'567'890);
    EXPECT_GT(header->sectionSize(CountColumn), count);

    // A drag of the header's edge, as a person does it.
    const int edge = header->sectionViewportPosition(NameColumn) + header->sectionSize(NameColumn);
    QWidget* bar = header->viewport();
    const int y = bar->height() / 2;
    // One pixel inside the edge is close enough for the header to take the press as the start of a
    // resize.
    Click(bar, {edge - 1, y});
    QMouseEvent move(QEvent::MouseMove, QPointF(120, y), bar->mapToGlobal(QPointF(120, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    Click(bar, {120, y}, QEvent::MouseButtonRelease);
    const int userWidth = header->sectionSize(NameColumn);
    // The rest proves something only if the text no longer fits: a column still fitting itself
    // would now grow, while one set by the user stays.
    ASSERT_LT(userWidth, textWidth);
    EXPECT_EQ(view.UserSizedColumns(), QList<int>{NameColumn});
    Add(qPrintable(longName + longName), 1, false);
    EXPECT_EQ(header->sectionSize(NameColumn), userWidth);
}
