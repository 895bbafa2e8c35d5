// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundDevice.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/TimeSpinBox.h"
#include "platform/widgets/TreeStatusItem.h"
#include "platform/widgets/TreeViewAdv.h"
#include "shell/Properties/Settings.h"
#include "tests/support/InstalledTranslators.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "ui/MainForm.h"
#include "ui/MainFormLayout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <taglib/id3v1genres.h>

using namespace Corvane::Tessellon::Presentation;
using Properties::Settings;
using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;

namespace {

// Plays until it is stopped, so that a preview stays on while a test looks at the window.
class HeldOutput final : public SoundOutput {
public:
    // Keeps the callback and reads nothing from the stream, so playback here has no end of its
    // own: a preview goes on until Stop is called.
    void Start(WaveStream&, std::function<void()> ended) override { ended_ = std::move(ended); }
    // The callback is taken out of the member before it runs. A second Stop, or one made from
    // inside the callback, finds null and does nothing, so one Start reports one end.
    void Stop() override {
        if (auto ended = std::exchange(ended_, nullptr))
            ended();
    }

private:
    std::function<void()> ended_;
};

// The window is a member with an initializer, so gtest has it built before SetUp runs and each
// test starts with a fresh one. The helpers reach the controls by name through the form and the
// rows by the position shown, and a test may replace the form midway: the accessors then follow
// the new window, while references taken earlier do not.
class MainFormTest : public testing::Test {
protected:
    // Runs before the first fixture object is made. It has to, as the form member is a widget and
    // Qt needs its application object before a widget is constructed.
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override {
        // The form exists already at this point, so the factory counts for previews started from
        // here on, not for anything done while the window was built.
        SoundDevice::SetBackend([] { return std::make_unique<HeldOutput>(); });
    }
    void TearDown() override {
        // The window goes first, while the factory for HeldOutput is still set and the services
        // and the temporary folder still exist; a preview that a test left on ends with its
        // window.
        form.reset();
        SoundDevice::SetBackend(nullptr);
    }

    // The path depends on the name alone, so a test can refer to the same file again through
    // dir.filePath, as the one on a file listed twice does with b.mp3.
    QString Mp3(const QString& name, int frames = 40) {
        const QString path = dir.filePath(name);
        Mp3Builder().Frames(frames).WriteTo(path);
        return path;
    }
    // All the files are written first and then handed over in a single AddPaths call, so the view
    // model sees one addition of several tracks rather than several additions of one.
    void AddTracks(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << Mp3(name);
        ViewModel().AddPaths(paths);
    }
    JoinerViewModel& ViewModel() const { return *form->ViewModel(); }
    TreeViewAdv& List() const { return form->TrackList(); }
    RibbonItem& Item(const QString& name) const {
        RibbonItem* item = form->RibbonBar().Item(name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return *item;
    }
    QAbstractButton& Button(const QString& name) const {
        return *qobject_cast<QAbstractButton*>(Item(name).Widget());
    }
    // Searches by object name, so the entry's name has to match the one set on the action, not the
    // text in the menu, which changes with the language.
    QAction& ContextEntry(const QString& name) const {
        return *form->ContextMenu().findChild<QAction*>(name);
    }
    // The item's widget is a container around the edit field; the first QLineEdit found below it
    // is taken, so this suits items that hold a single one.
    QLineEdit& Box(const QString& name) const {
        return *Item(name).Widget()->findChild<QLineEdit*>();
    }
    // The row is counted as shown, after any sort. With c, b, a on display, row 0 is c.mp3 even
    // though it is the last in the list behind it.
    void SelectRow(int row) { List().SetSelectedItems({List().RowItem(row)}); }
    // Reads the names from the view, in the order shown, so that a test can set them against the
    // view model's own order.
    QStringList RowNames() const {
        QStringList names;
        for (TrackItem* track : List().GetRowItems<TrackItem>())
            names << track->Name();
        return names;
    }
    // As the user types: the box's own key handling, so that it reports an edit.
    static void Type(QWidget& box, const QString& text) {
        // One event per character: a refused key leaves those before it in place. The key code is
        // 0 because the line edit inserts the event's text. Calling setText instead would skip the
        // validator and the textEdited signal.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&box, &press);
        }
    }

    // The order of these three matters: members are built from the top down and destroyed from the
    // bottom up, so the scripted services are in place before the window is built and outlive it.
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MainForm> form = std::make_unique<MainForm>();
};

TEST_F(MainFormTest, ControlsAreEnabledOnlyWhileTheirCommandCanRun) {
    AddTracks({"a.mp3", "b.mp3"});
    const auto enabled = [this] {
        // The six states are gathered in one list, so that a single comparison covers ribbon and
        // context menu together and a failure prints them all.
        return QList<bool>{Item("Remove").Enabled(),
                           Item("MoveDown").Enabled(),
                           Item("Play").Enabled(),
                           Item("Properties").Enabled(),
                           ContextEntry("ContextRemove").isEnabled(),
                           ContextEntry("ContextPlay").isEnabled()};
    };
    EXPECT_EQ(enabled(), QList<bool>(6, false)) << "nothing selected";
    EXPECT_TRUE(Item("AddFiles").Enabled());
    EXPECT_TRUE(Item("Clear").Enabled());

    SelectRow(0);
    EXPECT_EQ(enabled(), QList<bool>(6, true));
    EXPECT_FALSE(Item("MoveUp").Enabled()) << "the first row cannot move up";

    // If the selection passed on to b.mp3 after the first click, the second would remove that too
    // and leave the list empty. One row left shows that it did not.
    Button("Remove").click();
    Button("Remove").click(); // the second selection was taken away with the row: nothing to do
    EXPECT_EQ(RowNames(), QStringList{"b.mp3"});
    EXPECT_EQ(enabled(), QList<bool>(6, false));
}

TEST_F(MainFormTest, PlayAndStopTakeTurnsAndADoubleClickPlaysOrStops) {
    AddTracks({"a.mp3", "b.mp3"});
    QObject* first = List().RowItem(0);
    QObject* second = List().RowItem(1);
    EXPECT_FALSE(Item("Stop").Visible());
    EXPECT_EQ(Item("Play").Text(), ViewModel().CommandPlay()->Text());

    SelectRow(0);
    Button("Play").click();
    EXPECT_EQ(ViewModel().PlayingItem(), first);
    EXPECT_FALSE(Item("Play").Visible());
    EXPECT_FALSE(ContextEntry("ContextPlay").isVisible());
    EXPECT_TRUE(Item("Stop").Visible());

    // The held output does not end by itself, so the playing item becomes null here because of the
    // click and not because the short file ran out.
    Button("Stop").click();
    EXPECT_EQ(ViewModel().PlayingItem(), nullptr);
    EXPECT_TRUE(Item("Play").Visible());
    EXPECT_FALSE(Item("Stop").Visible());

    // A double-click selects its row first, as the mouse press does.
    form->OnRowDoubleClick(first);
    EXPECT_EQ(ViewModel().PlayingItem(), first);
    // The handler is called directly and no mouse press comes with it, so the test has to select
    // the second row itself.
    SelectRow(1);
    form->OnRowDoubleClick(second);
    EXPECT_EQ(ViewModel().PlayingItem(), second) << "another row previews that row";
    form->OnRowDoubleClick(second);
    EXPECT_EQ(ViewModel().PlayingItem(), nullptr) << "the playing row stops";
}

// A key that would make the box no number is refused: the box shows what will be written.
TEST_F(MainFormTest, NumberBoxesRefuseTextThatIsNoNumber) {
    // AutoTag starts on, and while it is on the tag panel is disabled. A disabled widget drops key
    // events, so the typing below needs it off.
    ViewModel().SetAutoTag(false);
    ViewModel().SetYear(1999);
    QLineEdit& year = Box("Year");
    EXPECT_EQ(year.text(), "1999");

    // With 1999 selected the first key replaces it: 2 gives the year 2, then x would give 2x,
    // which is refused, and the text stays at 2.
    year.selectAll();
    Type(year, "2x");
    EXPECT_EQ(ViewModel().Year(), 2u);
    EXPECT_EQ(year.text(), "2") << "the x was refused";
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&year, &backspace);
    EXPECT_EQ(ViewModel().Year(), 0u) << "an empty box is no year";
    // The box is empty here. The minus sign is refused on its own, then 5 is accepted, so the year
    // is 5 and not a negative number.
    Type(year, "-5");
    EXPECT_EQ(year.text(), "5");
    EXPECT_EQ(ViewModel().Year(), 5u);
    // The paste would replace the selected 5 with abc. The result is judged as a whole and undone,
    // so the old text comes back rather than an empty box.
    year.selectAll();
    year.insert("abc"); // a paste
    EXPECT_EQ(year.text(), "5");
    EXPECT_EQ(ViewModel().Year(), 5u);

    Type(Box("Title"), "Live");
    EXPECT_EQ(ViewModel().Title(), "Live");
    // The other direction: a value set in the view model shows up in the box without any typing.
    ViewModel().SetTrack(7);
    EXPECT_EQ(Box("Track").text(), "7");
}

// Sorted by name backwards, the top row shown is the last in the list: Move up is off for it, and
// Move down moves it below the row shown next, the list taking the shown order, sort cleared.
TEST_F(MainFormTest, MovesGoByTheOrderShownAndClearTheSort) {
    AddTracks({"a.mp3", "b.mp3", "c.mp3"});
    List().sortByColumn(0, Qt::DescendingOrder);
    ASSERT_EQ(RowNames(), QStringList({"c.mp3", "b.mp3", "a.mp3"}));
    // Row 0 is c.mp3, at index 2 of the unsorted list. By list order it could move up and not
    // down; the two checks that follow expect the opposite, which only the shown order gives.
    SelectRow(0);
    EXPECT_FALSE(ViewModel().CommandMoveUp()->CanExecute());
    EXPECT_TRUE(ViewModel().CommandMoveDown()->CanExecute());
    ViewModel().CommandMoveDown()->Execute();
    EXPECT_EQ(RowNames(), QStringList({"b.mp3", "c.mp3", "a.mp3"}));
    // Section -1 is Qt's way of saying that no column is sorted. With the sort still on, the rows
    // would fall back to c, b, a and undo the move.
    EXPECT_EQ(List().header()->sortIndicatorSection(), -1);
    QStringList listed;
    for (TrackItem* track : ViewModel().Items().Items())
        listed << track->Name();
    EXPECT_EQ(listed, RowNames());
    // The selection stays with the track that moved: c.mp3 is now at index 1 of the list as well
    // as of the view.
    EXPECT_EQ(List().SelectedItems(), QList<QObject*>{ViewModel().Items().At(1)});
}

TEST_F(MainFormTest, OptionCheckBoxesWriteTheSettingsAtOnce) {
    Settings& settings = Settings::Default();
    // The settings object is shared by the whole process and outlives the window, so the starting
    // values are kept here and put back below for the tests that follow.
    const bool show = settings.ShowAfterMerge(), play = settings.PlayAfterMerge();
    EXPECT_EQ(Item("ShowAfterMerge").Checked(), show);
    EXPECT_EQ(Item("PlayAfterMerge").Checked(), play);

    Button("ShowAfterMerge").click();
    EXPECT_EQ(settings.ShowAfterMerge(), !show);
    Button("PlayAfterMerge").click();
    EXPECT_EQ(settings.PlayAfterMerge(), !play);
    // The same option read by its key has to agree with the typed getter, so both go to one stored
    // value.
    EXPECT_EQ(settings.GetValue("ShowAfterMerge").toBool(), !show);

    settings.SetShowAfterMerge(show);
    settings.SetPlayAfterMerge(play);
    for (const char* name : {"WriteChapters", "WriteCueSheet", "WriteReplayGain"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Item(name).Checked()) << "off by default";
        Button(name).click();
        EXPECT_TRUE(settings.GetValue(name).toBool());
        // Put back to false at once: the check for the default would fail in a later run of this
        // test within the same process.
        settings.SetValue(name, false);
    }

    // The conversions' bitrate: MP3's bitrates and automatic (0) only, chosen from the list.
    auto& bitRate = *Item("ConversionBitRate").Widget()->findChild<QComboBox*>();
    EXPECT_FALSE(bitRate.isEditable());
    // Automatic plus the 18 different bitrates that Layer III has over its MPEG versions, from 8
    // to 320. The last index is therefore 18, and 100 is not among them.
    EXPECT_EQ(bitRate.count(), 19);
    EXPECT_EQ(bitRate.itemText(0), "automatic");
    EXPECT_EQ(bitRate.itemText(1), "8");
    EXPECT_EQ(bitRate.itemText(18), "320");
    EXPECT_EQ(bitRate.findText("100"), -1);
    EXPECT_EQ(bitRate.currentText(), settings.ConversionBitRate()
                                         ? QString::number(settings.ConversionBitRate())
                                         : QString("automatic"));
    bitRate.setCurrentIndex(bitRate.findText("96"));
    // Setting the index in code does not emit activated, which Qt keeps for a choice made by the
    // user. The test emits it by hand, since that is the signal that stands for picking an entry.
    emit bitRate.activated(bitRate.currentIndex());
    EXPECT_EQ(settings.ConversionBitRate(), 96u);
    // A stored value that no MP3 frame has, from an old setting or a hand edit, is automatic.
    settings.SetValue("ConversionBitRate", 100u);
    EXPECT_EQ(settings.ConversionBitRate(), 0u);
    bitRate.setCurrentIndex(0);
    emit bitRate.activated(0);
    EXPECT_EQ(settings.ConversionBitRate(), 0u);
}

TEST_F(MainFormTest, TheHintOverTheEmptyListAddsFiles) {
    // isVisible is true only when the parents are shown too, so without this the hint would count
    // as hidden in both states.
    form->show();
    QToolButton& hint = form->HintButton();
    EXPECT_TRUE(hint.isVisible());
    // The answer is queued before the click, because the dialog is asked for while the click is
    // being handled.
    services.dialogs->openAnswers << QStringList{Mp3("a.mp3")};
    hint.click();
    EXPECT_EQ(services.dialogs->openRequests.size(), 1);
    EXPECT_EQ(RowNames(), QStringList{"a.mp3"});
    EXPECT_FALSE(hint.isVisible()) << "the list has a row now";

    Button("Clear").click();
    EXPECT_TRUE(hint.isVisible());
}

// Both editors stop at the rounded duration, but they open differently: the start time at zero,
// the end time at the full length.
TEST_F(MainFormTest, TimeEditorsReachFromZeroToTheRoundedDuration) {
    AddTracks({"a.mp3"});
    auto* track = List().GetRowItems<TrackItem>().first();
    const TimeSpan rounded = track->RoundedTime();
    // With a duration of zero, start, end and maximum would all be equal and the comparisons below
    // would prove nothing.
    ASSERT_GT(rounded.Ticks(), 0);
    form->show();
    // Opens the editor of the first row's cell in the given column, 2 for the start time and 3 for
    // the end time. The view is asked for the cell's widget first; if it gives none, the first
    // picker below the list is taken.
    const auto open = [this](int column) {
        const QModelIndex index = List().model()->index(0, column);
        List().edit(index);
        return List().indexWidget(index) ? qobject_cast<DurationPicker*>(List().indexWidget(index))
                                         : List().findChild<DurationPicker*>();
    };

    DurationPicker* start = open(2);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->MaximumTime(), rounded);
    EXPECT_TRUE(start->ShowCheckBox());
    EXPECT_TRUE(start->Checked()) << "opened to type a time, though none is set";
    EXPECT_EQ(start->Value(), TimeSpan()) << "a start time begins at zero";
    EXPECT_EQ(start->SpinBox()->findChild<QLineEdit*>()->selectedText(), "0:00:00.000")
        << "typing replaces the time shown";
    // One second past the end is cut back to the maximum instead of being refused, so the picker
    // shows the full duration and not the earlier zero.
    start->SetValue(rounded + TimeSpan::FromMilliseconds(1000));
    EXPECT_EQ(start->Value(), rounded) << "nothing beyond the track";
    // closeEditor is a protected slot of the item view, so it is called by name through the
    // meta-object. The start editor has to be closed before the next one opens, or a search among
    // the list's children could find the wrong picker.
    QMetaObject::invokeMethod(
        &List(), "closeEditor", Q_ARG(QWidget*, start),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));

    DurationPicker* end = open(3);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->MaximumTime(), rounded);
    EXPECT_EQ(end->Value(), rounded) << "a new track ends at its rounded duration";
    EXPECT_EQ(end->DefaultTime(), rounded);
    EXPECT_TRUE(end->ShowCheckBox());
}

TEST_F(MainFormTest, SizeAndLengthColumnsShowTexts) {
    AddTracks({"a.mp3"});
    auto* track = List().GetRowItems<TrackItem>().first();
    const QAbstractItemModel& rows = *List().model();
    EXPECT_EQ(rows.index(0, 4).data().toString(), FileSizeConverter::FormatSize(track->Length()));
    // Guards the line above: if the formatter gave back the bare number of bytes, the first
    // comparison would still hold.
    EXPECT_NE(rows.index(0, 4).data().toString(), QString::number(track->Length()));
    EXPECT_EQ(rows.index(0, 1).data().toString(), track->TimeText());
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString(), "Length");
}

TEST_F(MainFormTest, TheStatusStripShowsTheTotalsAndTheWorkInProgress) {
    form->show();
    AddTracks({"a.mp3", "b.mp3"});
    const auto label = [this](const char* name) {
        return form->StatusStrip().findChild<QLabel*>(name)->text();
    };
    EXPECT_EQ(label("StatusTotalTime"), ViewModel().TotalTime());
    EXPECT_EQ(label("StatusTotalSize"), ViewModel().TotalSize());
    // Two empty texts would be equal as well, so the total is also checked for having content.
    EXPECT_FALSE(ViewModel().TotalSize().isEmpty());
    EXPECT_EQ(Item("TotalTime").Text(), ViewModel().TotalTime());

    EXPECT_FALSE(form->ProgressBar().isVisible());
    // No merge runs here. The flag in the view model alone shows and hides the bar.
    ViewModel().SetIsProgressing(true);
    EXPECT_TRUE(form->ProgressBar().isVisible());
    ViewModel().SetIsProgressing(false);
    EXPECT_FALSE(form->ProgressBar().isVisible());
}

TEST_F(MainFormTest, TheGenreBoxListsTheStandardGenresAndKeepsOtherText) {
    auto* combo = Item("Genre").Widget()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const TagLib::StringList genres = TagLib::ID3v1::genreList();
    // An assertion that ends the test, since the checks on the first and last entry make sense
    // only when the box holds exactly the genre list.
    ASSERT_EQ(combo->count(), static_cast<int>(genres.size()));
    // TagLib is asked for UTF-8 by the true, because toStdString gives UTF-8 on the Qt side.
    EXPECT_EQ(combo->itemText(0).toStdString(), genres.front().to8Bit(true));
    EXPECT_EQ(combo->itemText(combo->count() - 1).toStdString(), genres.back().to8Bit(true));

    // This text is no entry of the list. The box has to show it whole, comma included, without
    // adding it as an entry.
    ViewModel().SetGenre("Rock,Shoegaze");
    EXPECT_EQ(combo->currentText(), "Rock,Shoegaze");
    EXPECT_EQ(combo->count(), static_cast<int>(genres.size())) << "nothing added to the list";
}

TEST_F(MainFormTest, TheTagPanelIsEnabledOnlyWhileAutoTagIsOff) {
    EXPECT_TRUE(ViewModel().AutoTag());
    EXPECT_FALSE(Item("TagPanel").Enabled());
    // The click goes from the button to the view model; the SetAutoTag call further down goes the
    // other way and has to check the button again.
    Button("AutoTag").click();
    EXPECT_FALSE(ViewModel().AutoTag());
    EXPECT_TRUE(Item("TagPanel").Enabled());
    ViewModel().SetAutoTag(true);
    EXPECT_TRUE(Item("AutoTag").Checked());
    EXPECT_FALSE(Item("TagPanel").Enabled());
}

TEST_F(MainFormTest, AfterAHeaderSortTheRowsShownAreTheMergeOrder) {
    // Added in an order that is neither ascending nor descending, so neither the order of adding
    // nor a wrong direction can pass for the sorted result.
    AddTracks({"b.mp3", "c.mp3", "a.mp3"});
    List().header()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(RowNames(), (QStringList{"c.mp3", "b.mp3", "a.mp3"}));
    QStringList merged;
    for (TrackItem* track : ViewModel().SortedCheckedItems())
        merged << track->Name();
    EXPECT_EQ(merged, RowNames());

    // A new track joins the sorted rows in its place, and the merge follows.
    AddTracks({"bb.mp3"});
    // Ascending, bb comes right after b, so in the descending view it stands right before it: c,
    // bb, b, a. Added last, it would be at the end if the merge went by the order of adding.
    merged.clear();
    for (TrackItem* track : ViewModel().SortedCheckedItems())
        merged << track->Name();
    EXPECT_EQ(merged, (QStringList{"c.mp3", "bb.mp3", "b.mp3", "a.mp3"}));
}

// The window's keys, as the shortcut map would hand them to the actions of their widget.
void Press(QWidget& target, QKeyCombination keys) {
    // Looks at the actions of this widget alone, not at those of its parents or children, so the
    // target has to be the widget that carries the action. A disabled action is passed over, as
    // its shortcut would not fire either.
    for (QAction* action : target.actions())
        if (action->shortcut() == QKeySequence(keys) && action->isEnabled())
            action->trigger();
}

// Sends the key straight to the widget, past the shortcut map. It suits keys that the widget
// handles itself, such as the arrows, Space or F2; keys bound to actions go through Press.
void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
}

TEST_F(MainFormTest, TheListWorksByKeyboardAlone) {
    // Three paths in one answer, as a single file dialog with several files chosen, so one key
    // press fills the list.
    services.dialogs->openAnswers << QStringList{Mp3("a.mp3"), Mp3("b.mp3"), Mp3("c.mp3")};
    Press(*form, Qt::CTRL | Qt::Key_O);
    ASSERT_EQ(RowNames(), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
    form->show();
    List().setFocus();

    Key(List(), Qt::Key_Down);
    Key(List(), Qt::Key_Down);
    ASSERT_EQ(ViewModel().SelectedItem(), List().RowItem(1));
    Key(List(), Qt::Key_Space);
    EXPECT_FALSE(ViewModel().SelectedItem()->Checked());
    // b.mp3 is current at row 1 and goes to row 0. The two moves down that follow bring it to row
    // 1 and then to row 2, and it stays the current track all the way.
    Press(List(), Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(RowNames(), (QStringList{"b.mp3", "a.mp3", "c.mp3"}));
    Press(List(), Qt::CTRL | Qt::Key_Down);
    Press(List(), Qt::CTRL | Qt::Key_Down);
    EXPECT_EQ(RowNames(), (QStringList{"a.mp3", "c.mp3", "b.mp3"}));

    Press(List(), Qt::Key_Return);
    // Row 2 is where the moves left b.mp3, the same track that Space unchecked: a track left out
    // of the merge can still be previewed.
    EXPECT_EQ(ViewModel().PlayingItem(), List().RowItem(2));
    ViewModel().CommandStop()->Execute();
    Press(List(), Qt::Key_Delete);
    EXPECT_EQ(RowNames(), (QStringList{"a.mp3", "c.mp3"}));

    // Trimming: to the start time's cell, and its editor opens from the keyboard.
    List().setCurrentIndex(List().model()->index(0, 0));
    // From column 0, two steps to the right reach column 2, the start time. This needs the list to
    // move its current cell sideways and not just row by row.
    Key(List(), Qt::Key_Right);
    Key(List(), Qt::Key_Right);
    EXPECT_EQ(List().currentIndex().column(), 2);
    Key(List(), Qt::Key_F2);
    EXPECT_NE(List().findChild<DurationPicker*>(), nullptr);
}

TEST_F(MainFormTest, EveryRibbonControlHasANameAndATipAndTabReachesTheFields) {
    for (RibbonItem* item : form->RibbonBar().Items()) {
        QWidget* widget = item->Widget();
        // Passes over what is no control in the ribbon itself: items without a widget, menu
        // entries, widgets without a parent and the group frames. The frame's class is compared as
        // a string, so renaming or moving that class has to be repeated here by hand; the compiler
        // does not notice.
        if (!widget || item->Kind() == RibbonElementKind::MenuEntry || !widget->parentWidget() ||
            widget->inherits("Corvane::Tessellon::Presentation::RibbonGroupWidget"))
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << item->Name().toStdString();
        EXPECT_FALSE(widget->toolTip().isEmpty()) << item->Name().toStdString();
    }
    EXPECT_EQ(Button("Play").accessibleName(), ViewModel().CommandPlay()->Text());

    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk starts after the form and ends on coming back to it.
    // It includes hidden widgets, so fields on a tab that is not in front are found without
    // switching. Widgets that take focus by click alone lack the TabFocus bit and are left out.
    for (QWidget* w = form->nextInFocusChain(); w != form.get(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    for (QWidget* reached : {static_cast<QWidget*>(&Button("AddFiles")),
                             static_cast<QWidget*>(&Box("Title")), static_cast<QWidget*>(&List())})
        EXPECT_TRUE(chain.contains(reached)) << reached->objectName().toStdString();
}

// With the translators the program installs for a German desktop, the window is built in German:
// the ribbon, the list, the status strip and what its commands say.
TEST_F(MainFormTest, UnderAGermanLocaleTheWindowIsGerman) {
    // Has to come before the new window: the one from the fixture was built without these
    // translators and would keep its texts.
    const Testing::InstalledTranslators german(QLocale(QLocale::German));
    form = std::make_unique<MainForm>();
    AddTracks({"a.mp3"});
    const QTabBar& tabs = *form->RibbonBar().findChild<QTabBar*>();
    EXPECT_EQ((QStringList{tabs.tabText(0), tabs.tabText(1), tabs.tabText(2)}),
              (QStringList{"Liste", "Tag", "Optionen"}));
    EXPECT_EQ(Button("AddFiles").text(), "Dateien hinzufügen");
    EXPECT_EQ(Button("Merge").toolTip(), "Die angehakten Titel in der gezeigten Reihenfolge zu "
                                         "einer Datei zusammenfügen (Strg+M)");
    EXPECT_EQ(Button("Play").text(), "Abspielen");
    EXPECT_EQ(ContextEntry("ContextRemove").text(), "Ausgewählte Titel entfernen");
    EXPECT_EQ(List().model()->headerData(1, Qt::Horizontal).toString(), "Länge");
    EXPECT_EQ(form->StatusStrip().findChild<TreeStatusItem*>()->text(), "1 Eintrag, 0 ausgewählt");
    // A new track starts checked. With the only one unchecked the merge has nothing to join and
    // answers with a message, which is the text under test.
    List().GetRowItems<TrackItem>().first()->SetChecked(false);
    ViewModel().CommandMerge()->Execute();
    EXPECT_EQ(services.Messages(),
              QStringList{"Haken Sie zuerst die Titel an, die zusammengefügt werden sollen."});
}

TEST_F(MainFormTest, ExitClosesTheWindowAndItsClosingStepStopsThePreview) {
    AddTracks({"a.mp3"});
    form->show();
    SelectRow(0);
    ViewModel().CommandPlay()->Execute();
    // Without a preview running, the last check would hold even if closing stopped nothing.
    ASSERT_NE(ViewModel().PlayingItem(), nullptr);
    ViewModel().CommandExit()->Execute();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ViewModel().PlayingItem(), nullptr);
}

TEST_F(MainFormTest, MergeHasAKeyAndAsksForTheOutput) {
    AddTracks({"a.mp3"});
    // An answer without a path, so the merge gets no file to write to. The test counts the
    // question and needs no output.
    services.dialogs->saveAnswers << std::optional<QString>();
    Press(*form, Qt::CTRL | Qt::Key_M);
    EXPECT_EQ(services.dialogs->saveRequests.size(), 1) << "the merge asks where to write";
}

// A drag from a file manager: the data and where it lands.
struct Drag {
    // Qt's drag events hold a plain pointer to the data and do not own it, so a Drag has to live
    // as long as the events made from it.
    std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
    QPoint at;
};

TEST_F(MainFormTest, FileListsAreCopiedInWhereTheyAreDroppedAndAnythingElseIsRefused) {
    AddTracks({"a.mp3", "b.mp3"});
    form->show();
    QWidget* viewport = List().viewport();
    // Gives the action the list settles on, or IgnoreAction when it refuses the drag. Both copy
    // and move are offered, so a result of copy is the list's own choice.
    const auto enter = [viewport](const Drag& drag) {
        QDragEnterEvent event(drag.at, Qt::CopyAction | Qt::MoveAction, drag.data.get(),
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    };
    const auto drop = [viewport](const Drag& drag) {
        QDropEvent event(drag.at, Qt::CopyAction | Qt::MoveAction, drag.data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Taken after the window is shown, as the row's place is known once the list is laid out. Both
    // points are in the viewport's coordinates, which is where the events are sent.
    const QPoint onSecondRow = List().visualRect(List().model()->index(1, 0)).center();
    const QPoint belowRows(10, viewport->height() - 5);

    Drag text;
    // Plain text that looks like a file name: the refusal has to go by the kind of data, not by
    // what it says.
    text.data->setText("c.mp3");
    text.at = onSecondRow;
    EXPECT_EQ(enter(text), Qt::IgnoreAction);
    drop(text);
    EXPECT_EQ(RowNames(), (QStringList{"a.mp3", "b.mp3"}));

    Drag files;
    // Dropped on row 1, the files go in before the row there and keep their own order: a, b
    // becomes a, c, d, b.
    files.data->setUrls({QUrl::fromLocalFile(Mp3("c.mp3")), QUrl::fromLocalFile(Mp3("d.mp3"))});
    files.at = onSecondRow;
    EXPECT_EQ(enter(files), Qt::CopyAction);
    drop(files);
    EXPECT_EQ(RowNames(), (QStringList{"a.mp3", "c.mp3", "d.mp3", "b.mp3"}));

    Drag below;
    below.data->setUrls({QUrl::fromLocalFile(Mp3("e.mp3"))});
    // A point under the last row belongs to no row, so the file goes to the end of the list.
    below.at = belowRows;
    EXPECT_EQ(enter(below), Qt::CopyAction);
    drop(below);
    EXPECT_EQ(RowNames(), (QStringList{"a.mp3", "c.mp3", "d.mp3", "b.mp3", "e.mp3"}));
    EXPECT_TRUE(services.Errors().isEmpty());
}

TEST_F(MainFormTest, ADesktopPaletteChangeReachesTheTrackList) {
    // The palette belongs to the whole application, so it is kept here and set back at the end,
    // which also tests the way back from dark to light.
    const QPalette original = QApplication::palette();
    const auto baseLightness = [this] {
        return List().Look().palette.color(QPalette::Base).lightness();
    };
    EXPECT_GT(baseLightness(), 128);
    QPalette dark(QColor(0x2b, 0x2b, 0x2e));
    // Lightness is the mean of the largest and smallest channel: (32 + 30) / 2 = 31, well under
    // the limit of 128. The colour given to the constructor is for buttons and windows, so the
    // base colour is set separately.
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    // Read right after the change with no events processed in between, so the list has to have its
    // new look by the time setPalette returns.
    EXPECT_LT(baseLightness(), 128);
    QApplication::setPalette(original);
    EXPECT_GT(baseLightness(), 128);
}

// Within the test screen's 800 x 600: a larger size is fitted to the screen.
TEST_F(MainFormTest, TheWindowKeepsItsSizeAndColumnWidthsBetweenRuns) {
    form->resize(760, 540);
    List().header()->resizeSection(0, 260);
    form->show();
    form->close();
    // The new window is built before the assignment destroys the old one. Size and widths must
    // therefore have been stored by close; storing them in the destructor would be too late.
    form = std::make_unique<MainForm>();
    EXPECT_EQ(form->size(), QSize(760, 540));
    EXPECT_EQ(List().header()->sectionSize(0), 260);
}

} // namespace

// Under a desktop theme that has some of the ribbon's icons, every button keeps ours: a mix of
// the theme's and ours looks broken.
TEST(MainFormLayout, TheRibbonKeepsItsOwnIconsUnderADesktopTheme) {
    // A plain TEST has no fixture to do this, and pixmaps need the application object.
    Testing::TestApplication();
    QTemporaryDir themes;
    QDir(themes.path()).mkpath("Mono/32");
    QFile index(themes.filePath("Mono/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Mono\nDirectories=32\n[32]\nSize=32\n");
    index.close();
    QImage mono(32, 32, QImage::Format_ARGB32);
    // Solid black marks an icon as the theme's; the test recognises it by that colour later.
    mono.fill(Qt::black);
    for (const char* name : {"list-add", "folder-open", "list-remove", "edit-clear", "go-up",
                             "media-playback-start", "media-playback-stop"})
        ASSERT_TRUE(mono.save(themes.filePath(QStringLiteral("Mono/32/%1.png").arg(name))));
    // Search paths and theme name hold for the whole process, so both are kept and set back after
    // the check.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("Mono");
    // Without this the test would pass for the wrong reason when Qt does not find the theme at
    // all, for example if the folder name and the Directories entry differ.
    ASSERT_TRUE(QIcon::hasThemeIcon("list-add"));
    // The layout is made while the theme is active, since its icons are what the theme could
    // replace.
    const MainFormLayout layout = DeclaredMainFormLayout();
    // Looks at the middle pixel of the 32 x 32 picture. qRgb gives full opacity, so a transparent
    // pixel, though its colour is 0 too, does not count as the theme's black.
    const auto FromTheTheme = [](const QIcon& icon) {
        return icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32).pixel(16, 16) ==
               qRgb(0, 0, 0);
    };
    for (const RibbonTab& tab : layout.ribbon.tabs)
        for (const RibbonGroup& group : tab.groups)
            for (const RibbonElement& element : group.elements)
                EXPECT_FALSE(FromTheTheme(element.image)) << element.name.toStdString();
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
}

namespace {

// Every focusable control of the accessible tree below root that has no name, as
// "role (class)"; the list's cells are the list's, named by their texts.
void CollectUnnamed(QAccessibleInterface* root, QStringList& unnamed) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // An invisible element is skipped with all that is below it, so the controls of a tab that
        // is not in front are not seen here. The caller therefore goes through the tabs one by
        // one.
        if (child == nullptr || child->state().invisible)
            continue;
        // The name is trimmed first: one made of spaces would tell a listener nothing and counts
        // as missing.
        if (child->state().focusable && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)")
                           .arg(int(child->role()))
                           .arg(child->object() ? child->object()->metaObject()->className()
                                                : "no object");
        // The table or tree itself was checked for a name just above; only its children are left
        // out.
        if (child->role() != QAccessible::Table && child->role() != QAccessible::Tree)
            CollectUnnamed(child, unnamed);
    }
}

} // namespace

// What a screen reader finds: a name on every control it can reach on each tab, and the marks a
// row's cells carry in their descriptions.
TEST_F(MainFormTest, EveryFocusableControlHasAnAccessibleNameAndTheMarksAreDescribed) {
    AddTracks({"a.mp3", "b.mp3"});
    form->show();
    for (int tab = 0; tab < form->RibbonBar().TabCount(); ++tab) {
        form->RibbonBar().SetCurrentTab(tab);
        // Lets the events of the tab change be handled, so that the tree shows the new tab's
        // controls.
        QApplication::processEvents();
        QStringList unnamed;
        CollectUnnamed(QAccessible::queryAccessibleInterface(form.get()), unnamed);
        // Compared with an empty list instead of testing for emptiness, so that a failure prints
        // the role and class of what lacks a name.
        EXPECT_EQ(unnamed, QStringList()) << "tab " << tab;
    }
    QAccessibleInterface* genre = QAccessible::queryAccessibleInterface(Item("Genre").Widget());
    ViewModel().SetGenre(QStringLiteral("Jazz"));
    EXPECT_NE(genre->text(QAccessible::Name), QStringLiteral("Jazz")) << "named, not by its value";

    SelectRow(0);
    ViewModel().CommandPlay()->Execute();
    // The same index is read again after the stop. That holds because no row is added, removed or
    // moved in between.
    const QModelIndex name = List().model()->index(0, 0);
    const QString playing = name.data(Qt::AccessibleDescriptionRole).toString();
    EXPECT_FALSE(playing.isEmpty());
    EXPECT_TRUE(List().model()->index(1, 0).data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    ViewModel().CommandStop()->Execute();
    EXPECT_TRUE(name.data(Qt::AccessibleDescriptionRole).toString().isEmpty());

    // A re-encoded track's bitrate cell says so and why.
    const QString other = dir.filePath("32k.mp3");
    Mp3Builder().Frames(40, {.sampleRate = 32000}).WriteTo(other);
    ViewModel().AddPaths({other});
    // The track is not yet among the converted ones when AddPaths returns, so the test waits for
    // it before reading the cell.
    ASSERT_TRUE(Testing::WaitUntil([&] { return !ViewModel().ConvertedTracks().isEmpty(); }));
    const QString reencoded =
        List().model()->index(2, MainFormColumn::BitRate).data(Qt::AccessibleDescriptionRole).toString();
    EXPECT_TRUE(reencoded.contains(QStringLiteral("32 kHz"))) << reencoded.toStdString();
    EXPECT_TRUE(List().model()->index(0, MainFormColumn::BitRate)
                    .data(Qt::AccessibleDescriptionRole)
                    .toString()
                    .isEmpty());
}

namespace Corvane::Tessellon::Presentation {
namespace {

// Both rows of a file listed twice say in their Name cell where the other is, as shown (a sort
// renumbers them), beside the bitrate cell's own note; letters typed select by name whatever
// cell is current.
TEST_F(MainFormTest, AFileListedTwiceIsDescribedAndLettersSelectByName) {
    // The sentences are compared word for word, so the language is fixed. The window need not be
    // rebuilt, as they are made after this point, when tracks are added.
    const Testing::InstalledTranslators english(QLocale(QLocale::English));
    AddTracks({"b.mp3", "a.mp3"});
    const QString other = dir.filePath("c32k.mp3");
    Mp3Builder().Frames(40, {.sampleRate = 32000}).WriteTo(other);
    // Gives the rows b, a, b, c32k. The texts count rows from 1 and the model from 0, so index 0
    // names row 3, which is index 2, and index 2 names row 1.
    ViewModel().AddPaths({dir.filePath("b.mp3"), other});
    const auto description = [&](int row, int column) {
        return List().model()->index(row, column).data(Qt::AccessibleDescriptionRole).toString();
    };
    // Both notes come after AddPaths has returned, so the test waits for the two before checking
    // any of the cells.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        return !description(0, MainFormColumn::Name).isEmpty() &&
               !description(3, MainFormColumn::BitRate).isEmpty();
    }));
    EXPECT_EQ(description(0, MainFormColumn::Name), "The same file is also in the list at row 3");
    EXPECT_EQ(description(2, MainFormColumn::Name), "The same file is also in the list at row 1");
    EXPECT_TRUE(description(1, MainFormColumn::Name).isEmpty());
    // b.mp3 is listed twice but not re-encoded: its note belongs in the Name cell and must not
    // spill over into this one.
    EXPECT_TRUE(description(0, MainFormColumn::BitRate).isEmpty());
    List().sortByColumn(MainFormColumn::Name, Qt::AscendingOrder); // a, b, b, c32k
    // After the sort the two b.mp3 are at index 1 and 2. Index 1 has to say row 3 and no longer
    // name a row from the old order.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        return description(1, MainFormColumn::Name) == "The same file is also in the list at row 3";
    }));
    // The text counts the latest addition alone: two paths were given and one was known already,
    // while the list holds four rows.
    EXPECT_EQ(form->StatusStrip().findChild<QLabel*>("StatusAdded")->text(),
              "Added 2 tracks, 1 of them already in the list; their rows are marked.");

    form->show();
    List().setFocus();
    // The current cell is in another column on purpose: a search in that column would look for the
    // letter among bitrates and miss c32k.
    List().setCurrentIndex(List().model()->index(0, MainFormColumn::BitRate));
    List().keyboardSearch("c");
    EXPECT_EQ(List().CurrentItem(), List().RowItem(3));
    EXPECT_EQ(List().currentIndex().column(), MainFormColumn::BitRate) << "the cell's column stays";
    EXPECT_EQ(List().SelectedItems(), QList<QObject*>{List().RowItem(3)});
    // After a pause the letters start a new search, past the end from the top; the same letter
    // again steps to the next row starting with it.
    QElapsedTimer pause;
    // Letters typed within this interval are joined into one search. Without the pause, b would
    // follow c as "cb", which no name starts with.
    pause.start();
    Testing::WaitUntil([&] { return pause.elapsed() > QApplication::keyboardInputInterval(); });
    // The search starts from row 3, the last, and has to go round to the top to reach the first
    // b.mp3 at index 1.
    List().keyboardSearch("b");
    EXPECT_EQ(List().CurrentItem(), List().RowItem(1));
    // Typed at once, this is not a search for "bb", which would find nothing, but a step on to the
    // other b.mp3 at index 2.
    List().keyboardSearch("b");
    EXPECT_EQ(List().CurrentItem(), List().RowItem(2));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
