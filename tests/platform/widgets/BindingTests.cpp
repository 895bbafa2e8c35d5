// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Command.h"
#include "platform/framework/ItemList.h"
#include "platform/framework/ObservableObject.h"
#include "platform/widgets/BindingSource.h"
#include "platform/widgets/CommandManager.h"
#include "platform/widgets/ControlBinding.h"
#include "platform/widgets/ItemListSource.h"
#include "platform/widgets/PropertyBinding.h"
#include "platform/widgets/PropertyWatcher.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/TestItem.h"
#include "platform/widgets/WidgetTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

using namespace Corvane::Tessellon::Presentation;

namespace {

// A view model with a value of each kind a window binds and one command.
class Model final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(quint32 Year READ Year WRITE SetYear)
    Q_PROPERTY(bool Flag READ Flag WRITE SetFlag)
    Q_PROPERTY(Corvane::Tessellon::Presentation::Command* CommandGo READ CommandGo CONSTANT)

public:
    QString Name() const { return name_; }
    // The Q_PROPERTY lines name no NOTIFY signal, so the name given to SetProperty is what ties a
    // change to its property. It has to match the declared name exactly, here and in the other
    // setters.
    void SetName(const QString& value) { SetProperty(QStringLiteral("Name"), name_, value); }
    quint32 Year() const { return year_; }
    void SetYear(quint32 value) { SetProperty(QStringLiteral("Year"), year_, value); }
    bool Flag() const { return flag_; }
    void SetFlag(bool value) { SetProperty(QStringLiteral("Flag"), flag_, value); }
    Command* CommandGo() { return &go_; }

    // Read by the command's can-execute function. Setting it tells nobody: a test has to call
    // RaiseCanExecuteChanged afterwards before the bound controls ask again.
    bool canGo = false;
    int runs = 0;

private:
    QString name_;
    quint32 year_ = 0;
    bool flag_ = false;
    // Both functions capture this model, so the command counts its runs and reads canGo here and
    // in no other Model.
    Command go_{"Go", [this] { ++runs; }, [this] { return canGo; }};
};

class BindingTest : public WidgetTest {
protected:
    // Gives the source a type but no object. Binding names can be checked against the type from
    // here on; values need SetDataSource as well.
    void SetUp() override { source.SetDataSourceType(Model::staticMetaObject); }

    // One tab with one group of four elements. Hidden is copied from Go and YearBox from NameBox,
    // so each copy differs only in the fields set after it.
    static RibbonLayout Layout() {
        RibbonElement go;
        go.name = "Go";
        go.caption = "Go";
        RibbonElement hidden = go;
        hidden.name = "Hidden";
        hidden.visible = false;
        RibbonElement name;
        name.kind = RibbonElementKind::TextBox;
        name.name = "NameBox";
        RibbonElement year = name;
        year.name = "YearBox";
        return {{}, {}, {{"Tab", "Tab", {{"Group", "Group", {go, hidden, name, year}}}}}};
    }
    // Sends one key press per character, as a user would, because QLineEdit reports typed text as
    // an edit but not text set by setText. The old text is selected first, so the first character
    // replaces it. The key code can be 0, since the box takes the character from the event's text.
    void Type(const QString& box, const QString& text) {
        auto* edit = ribbon.Item(box)->Widget()->findChild<QLineEdit*>();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // Members are destroyed in reverse order: the ribbon's controls go first, then the source, and
    // last the model the source points to.
    Model model;
    BindingSource source;
    Ribbon ribbon;
};

TEST_F(BindingTest, NamesThatDoNotResolveFailWhenTheBindingIsMade) {
    // The source has no object yet, so this name is looked up in the type given in SetUp.
    EXPECT_THROW(PropertyBinding(source, "Nmae"), std::logic_error);
    EXPECT_THROW(PropertyBinding(model, "Nmae"), std::logic_error);
    // Without a type there is nothing to check a name against, so even a correct name is refused.
    BindingSource untyped;
    EXPECT_THROW(PropertyBinding(untyped, "Name"), std::logic_error);
    QObject other;
    EXPECT_THROW(source.SetDataSource(&other), std::logic_error);

    ribbon.Build(Layout());
    CommandManager commands;
    // Name is a declared property, so the binding itself can be made. It is BindCommand that
    // throws, on finding a string where it needs a command.
    EXPECT_THROW(commands.BindCommand(ribbon.Item("Go"), new PropertyBinding(source, "Name")),
                 std::logic_error)
        << "Name holds no command";
}

TEST_F(BindingTest, ControlsFollowTheirCommandFromTheEndOfTheInitialisation) {
    ribbon.Build(Layout());
    CommandManager commands;
    // Between BeginInit and EndInit the order of setting the object and binding the commands does
    // not show, as nothing reaches the controls yet.
    commands.BeginInit();
    source.BeginInit();
    source.SetDataSource(&model);
    commands.BindCommand(ribbon.Item("Go"), new PropertyBinding(source, "CommandGo"), true);
    commands.BindCommand(ribbon.Item("Hidden"), new PropertyBinding(source, "CommandGo"));
    QAction entry("entry");
    commands.BindCommand(&entry, new PropertyBinding(source, "CommandGo"));
    // canGo is false by now, so a button that followed its command would already be disabled.
    EXPECT_TRUE(ribbon.Item("Go")->Enabled()) << "nothing followed before the end";
    commands.EndInit();
    source.EndInit();

    RibbonItem& go = *ribbon.Item("Go");
    EXPECT_FALSE(go.Enabled());
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_EQ(go.Text(), "Go");
    // click() does nothing on a disabled button, so the command is not run.
    qobject_cast<QAbstractButton*>(go.Widget())->click();
    EXPECT_EQ(model.runs, 0);

    model.canGo = true;
    model.CommandGo()->RaiseCanExecuteChanged();
    EXPECT_TRUE(go.Enabled());
    EXPECT_TRUE(entry.isEnabled());
    qobject_cast<QAbstractButton*>(go.Widget())->click();
    entry.trigger();
    // One run from the button and one from the action: both share the model's single command.
    EXPECT_EQ(model.runs, 2);

    model.CommandGo()->SetVisible(false);
    EXPECT_FALSE(go.Visible());
    EXPECT_FALSE(entry.isVisible());
    model.CommandGo()->SetVisible(true);
    EXPECT_TRUE(go.Visible());
    EXPECT_FALSE(ribbon.Item("Hidden")->Visible()) << "what the layout hides stays hidden";

    // canGo is still true, so only the missing object can disable the button here.
    source.SetDataSource(nullptr);
    EXPECT_FALSE(go.Enabled()) << "no view model, nothing to run";
}

// The hint over the empty list is bound to a command and hidden while the list has rows: a new
// can-execute state must not show it again.
TEST_F(BindingTest, AButtonHiddenByOtherMeansStaysHiddenWhenItsCommandCanRunAgain) {
    source.SetDataSource(&model);
    CommandManager commands;
    QToolButton button;
    commands.BindCommand(&button, new PropertyBinding(source, "CommandGo"));
    button.show();
    button.hide();

    model.canGo = true;
    model.CommandGo()->RaiseCanExecuteChanged();
    // The new can-execute state changes whether the button is enabled and leaves its visibility
    // alone.
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(button.isHidden());
    model.CommandGo()->SetVisible(false);
    model.CommandGo()->SetVisible(true);
    EXPECT_FALSE(button.isHidden()) << "the command's own visibility still rules";
}

TEST_F(BindingTest, ValuesGoBothWaysOrOneWay) {
    ribbon.Build(Layout());
    source.SetDataSource(&model);
    ControlBinding::BindText(*ribbon.Item("NameBox"), new PropertyBinding(source, "Name"),
                             BindingDirection::TwoWay);
    ControlBinding::BindText(*ribbon.Item("YearBox"), new PropertyBinding(source, "Year"),
                             BindingDirection::OneWay);
    // Set after the bindings were made, so these values reach the boxes as changes and not as the
    // first reading. The number 2001 arrives as the text "2001".
    model.SetName("Alpha");
    model.SetYear(2001);
    EXPECT_EQ(ribbon.Item("NameBox")->Text(), "Alpha");
    EXPECT_EQ(ribbon.Item("YearBox")->Text(), "2001");

    Type("NameBox", "Beta");
    EXPECT_EQ(model.Name(), "Beta");
    Type("YearBox", "1999");
    EXPECT_EQ(model.Year(), 2001u) << "one way: the box does not write";

    Model second;
    second.SetName("Gamma");
    // The bindings are not made again: they belong to the source, which now reads from and writes
    // to the second model. Delta therefore goes there, and the first model keeps Beta.
    source.SetDataSource(&second);
    EXPECT_EQ(ribbon.Item("NameBox")->Text(), "Gamma") << "the bindings follow the new object";
    Type("NameBox", "Delta");
    EXPECT_EQ(second.Name(), "Delta");
    EXPECT_EQ(model.Name(), "Beta");
}

TEST_F(BindingTest, PropertiesWithoutChangeSignalsStillShowWhatWasWritten) {
    QObject plain;
    plain.setProperty("dummy", 0); // a dynamic property is no declared one
    EXPECT_THROW(PropertyBinding(plain, "dummy"), std::logic_error);
    QAction store("text");
    PropertyBinding text(store, "text");
    int changes = 0;
    QObject::connect(&text, &PropertyBinding::ValueChanged, [&] { ++changes; });
    EXPECT_TRUE(text.SetValue(QStringLiteral("new")));
    EXPECT_EQ(store.text(), "new");
    EXPECT_EQ(changes, 1);
    // Year resolves through the source's type, so the binding is made. Writing without an object
    // returns false and does not throw.
    EXPECT_FALSE(PropertyBinding(source, "Year").SetValue(1)) << "no object yet";
}

TEST_F(BindingTest, TheWatcherRunsOnAttachAndOnEachChangeOfItsProperty) {
    PropertyWatcher watcher(source);
    int runs = 0;
    watcher.WatchProperty("Flag", [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "no view model yet";
    source.SetDataSource(&model);
    EXPECT_EQ(runs, 1);
    model.SetFlag(true);
    model.SetName("other");
    model.SetFlag(true); // no change
    // One run on attaching and one for the flag going from false to true. The change of Name and
    // the second write of the same flag value add none.
    EXPECT_EQ(runs, 2);
    EXPECT_THROW(watcher.WatchProperty("Flg", [] {}), std::logic_error);
}

TEST_F(BindingTest, AnItemListReachesTheGridAsRowChangesNotResets) {
    ItemList<TestItem> list;
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.Add(std::make_unique<TestItem>(name));
    ItemListSource rows(list);
    QStringList events;
    // Each event is noted as a short text: "-3x2" is two rows removed from row 3, "+1x1" one row
    // inserted at row 1, "0>1" a move from row 0 to row 1.
    QObject::connect(&rows, &ObjectListSource::Removed, [&](int first, int count) {
        events << QString("-%1x%2").arg(first).arg(count);
    });
    QObject::connect(&rows, &ObjectListSource::Inserted, [&](int first, int count) {
        events << QString("+%1x%2").arg(first).arg(count);
    });
    QObject::connect(&rows, &ObjectListSource::Moved,
                     [&](int from, int to) { events << QString("%1>%2").arg(from).arg(to); });
    QObject::connect(&rows, &ObjectListSource::Reset, [&] { events << "reset"; });
    const auto names = [&rows] {
        QStringList shown;
        for (int i = 0; i < rows.Count(); ++i)
            shown << rows.At(i)->property("Name").toString();
        return shown;
    };

    // Takes out b, d and e. Rows 3 and 4 are neighbours and go as one event. The higher run goes
    // first, so row 1 still means b when its turn comes: a b c d e, then a b c, then a c.
    list.RemoveObjects({list.At(1), list.At(3), list.At(4)});
    EXPECT_EQ(events, (QStringList{"-3x2", "-1x1"}));
    EXPECT_EQ(names(), (QStringList{"a", "c"}));
    list.At(0)->SetName("a2");
    list.Move(0, 1);
    // An initializer list copies its elements and a unique_ptr cannot be copied, so the items are
    // built in a function and returned. The move before this left c a2, and x goes between them.
    list.InsertAt(1, [] {
        ExList<TestItem> items;
        items.push_back(std::make_unique<TestItem>("x"));
        return items;
    }());
    EXPECT_EQ(events, (QStringList{"-3x2", "-1x1", "0>1", "+1x1"}))
        << "an item's change is no row change";
    EXPECT_EQ(names(), (QStringList{"c", "x", "a2"}));
    // Emptying the list is told as one reset, not as a removal of its rows.
    list.Clear();
    EXPECT_EQ(events.last(), "reset");
    EXPECT_EQ(rows.Count(), 0);
}

} // namespace

#include "BindingTests.moc"
