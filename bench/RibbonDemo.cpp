// SPDX-License-Identifier: GPL-3.0-or-later
// A window made of the widget layer alone, for screenshots: a ribbon of three tabs over a
// tree-grid of sample rows and a status strip. Not part of the product.
//
//   tessellon-ribbon-demo [--tab N] [--palette light|dark|contrast|plain] [--rows N] [--narrow]
//                         [--hover NAME] [--press NAME] [--focus NAME] [--edit] [--save FILE.png]
#include "bench/ScreenshotPalette.h"
#include "platform/framework/ObservableObject.h"
#include "platform/framework/TimeFormat.h"
#include "platform/framework/TimeSpan.h"
#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/ObjectVectorList.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/RibbonCompanion.h"
#include "platform/widgets/RibbonStyleManager.h"
#include "platform/widgets/TreeStatusItem.h"
#include "platform/widgets/TreeViewAdv.h"
#include "ui/RibbonTheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Corvane::Tessellon::Presentation;

namespace {

// One row of the grid. DemoColumns reaches these properties by their names as strings, which the
// compiler does not check, so a property renamed here must be renamed there too. The Length
// property is the size in bytes; the column captioned Length reads TimeText instead.
class SampleTrack final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString Name MEMBER name_)
    Q_PROPERTY(QString TimeText READ TimeText)
    Q_PROPERTY(TimeSpan StartTime READ StartTime WRITE SetStartTime)
    Q_PROPERTY(TimeSpan EndTime READ EndTime WRITE SetEndTime)
    Q_PROPERTY(qint64 Length MEMBER length_)
    Q_PROPERTY(int BitRate MEMBER bitRate_)
    Q_PROPERTY(QString Title MEMBER title_)
    Q_PROPERTY(QString Artist MEMBER artist_)

public:
    // Every value follows from n, so two runs show the same rows. Row 0 is "01 - Track 1.mp3" with
    // 3:00.000 and 2,900,000 bytes; row 1 has 187,919 ms, that is 3:07.919, and 3,031,071 bytes.
    // Rows 0, 3, 6 and so on get 192 as their bit rate, and rows 3, 7, 11 and so on start
    // unchecked.
    SampleTrack(int n, QObject* parent) : ObservableObject(parent) {
        name_ = QStringLiteral("%1 - Track %2.mp3").arg(n + 1, 2, 10, QChar('0')).arg(n + 1);
        title_ = QStringLiteral("Track %1").arg(n + 1);
        artist_ = QStringLiteral("Sample Artist");
        time_ = TimeSpan::FromMilliseconds(180'000 + 7'919 * n);
        // The end starts at the full time, which is also the maximum that main gives the time
        // editor.
        end_ = time_;
        length_ = 2'900'000 + 131'071 * n;
        bitRate_ = n % 3 == 0 ? 192 : 128;
        checked_ = n % 4 != 3;
    }
    bool Checked() const { return checked_; }
    // The string must stay the name of the property declared above; the same holds for the two
    // setters below.
    void SetChecked(bool value) { SetProperty(QStringLiteral("Checked"), checked_, value); }
    QString TimeText() const { return TimeFormat::FormatTime(time_); }
    TimeSpan StartTime() const { return start_; }
    void SetStartTime(TimeSpan value) { SetProperty(QStringLiteral("StartTime"), start_, value); }
    TimeSpan EndTime() const { return end_; }
    void SetEndTime(TimeSpan value) { SetProperty(QStringLiteral("EndTime"), end_, value); }
    // Not a property, so no column can show it; main's EditorShowing handler reads it for the
    // editor's limits.
    TimeSpan Time() const { return time_; }

private:
    bool checked_ = true;
    QString name_, title_, artist_;
    // time_ keeps the value from the constructor, while start_ and end_ change through their
    // setters.
    TimeSpan time_, start_, end_;
    qint64 length_ = 0;
    int bitRate_ = 0;
};

// A flat image with a white symbol, drawn at each size it is asked for, so that it is sharp at
// 100 % and 200 %.
QIcon DrawnIcon(QColor color, const QString& symbol) {
    QIcon icon;
    // Three pixmaps go into one icon, and QIcon picks among them by the size and pixel ratio asked
    // for: a 32-pixel button takes the 32 one at 100 % and the 64 one at 200 %.
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        // A new QPixmap holds undefined pixels, and the rounded square leaves the corners and the
        // margin unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Margin, corner radius and font all scale with the size, so the three drawings look
        // alike: the margin is 1, 2 and 4 pixels, the font 11, 22 and 44.
        const qreal inset = size / 16.0;
        painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset),
                                size / 6.0, size / 6.0);
        QFont font = painter.font();
        font.setPixelSize(size * 11 / 16);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The caption serves as the tooltip too. The name is the key for Ribbon::Item and for --hover,
// --press and --focus. Entries are passed for the split and drop-down kinds, whose menus they
// fill.
RibbonElement Button(const QString& name, const QString& caption, const QIcon& image,
                     RibbonElementKind kind = RibbonElementKind::Button,
                     QList<RibbonElement> entries = {}) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = caption;
    e.toolTip = caption;
    e.image = image;
    e.entries = std::move(entries);
    return e;
}

RibbonElement Entry(const QString& name, const QString& caption) {
    RibbonElement e;
    e.kind = RibbonElementKind::MenuEntry;
    e.name = name;
    e.caption = caption;
    return e;
}

// Covers text boxes and combo boxes. A combo box gets its choices later, from main, as Genre does.
// The Summary boxes are read-only and take their texts from main.
RibbonElement Field(const QString& name, const QString& caption, int captionWidth, int boxWidth,
                    RibbonElementKind kind = RibbonElementKind::TextBox, bool readOnly = false) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = caption;
    e.captionWidth = captionWidth;
    e.boxWidth = boxWidth;
    e.readOnly = readOnly;
    return e;
}

RibbonElement Check(const QString& name, const QString& caption) {
    RibbonElement e;
    e.kind = RibbonElementKind::CheckBox;
    e.name = name;
    e.caption = caption;
    return e;
}

// The tabs, groups and elements as plain data, which Ribbon::Build turns into widgets. main looks
// up several of these names afterwards, such as Stop, Genre and the group TagPanel, so a name
// changed here must be changed there as well.
RibbonLayout DemoLayout() {
    const QColor blue(0x2f, 0x6f, 0xc0), green(0x2e, 0x8b, 0x57), red(0xc0, 0x39, 0x2b),
        orange(0xd9, 0x7a, 0x00), grey(0x60, 0x66, 0x70), purple(0x7d, 0x3c, 0x98);
    // The caption of two groups, one on the List tab and one on the Options tab; their names,
    // MergeGroup and MergeOptions, keep them apart.
    const QString merge = QStringLiteral("Merge");
    RibbonTab list{
        "ListTab",
        "List",
        {{"Edit",
          "Edit list",
          {Button("AddFiles", "Add files", DrawnIcon(green, "+")),
           Button("AddFolder", "Add folder", DrawnIcon(orange, "F"), RibbonElementKind::SplitButton,
                  {Entry("AddFolderFlat", "Folder without subfolders"),
                   Entry("AddFolderDeep", "Folder with subfolders")}),
           Button("InsertFiles", "Insert files", DrawnIcon(green, "I")),
           RibbonElement{RibbonElementKind::Separator},
           Button("Remove", "Remove", DrawnIcon(red, "-")),
           Button("Clear", "Clear list", DrawnIcon(red, "x")),
           Button("MoveUp", "Move up", DrawnIcon(blue, "^")),
           Button("MoveDown", "Move down", DrawnIcon(blue, "v"))}},
         {"MergeGroup",
          merge,
          {Button("Merge", "Merge", DrawnIcon(purple, "M")),
           Button("Play", "Play", DrawnIcon(green, ">"), RibbonElementKind::SplitButton,
                  {Entry("PlayHere", "Play"), Entry("PlaySystem", "Play in system player")}),
           Button("Stop", "Stop", DrawnIcon(red, "#"))}},
         {"Summary",
          "Summary",
          {Field("TotalTime", "Total time", 80, 110, RibbonElementKind::TextBox, true),
           Field("TotalSize", "Total size", 80, 110, RibbonElementKind::TextBox, true),
           Field("ResultTime", "Result time", 80, 110, RibbonElementKind::TextBox, true)},
          true}}};
    RibbonTab tag{"TagTab",
                  "Tag",
                  {{"TagSources",
                    "Tag source",
                    {Button("CopyTagSelected", "From selected", DrawnIcon(blue, "S")),
                     Button("CopyTagFile", "From file", DrawnIcon(orange, "T")),
                     Button("ClearTag", "Clear tag", DrawnIcon(red, "x")),
                     Check("AutoTag", "Tag from first track")}},
                   {"TagPanel",
                    "Output tag",
                    {Field("Title", "Title", 50, 200), Field("Artist", "Artist", 50, 200),
                     Field("Album", "Album", 50, 200),
                     Field("Genre", "Genre", 60, 150, RibbonElementKind::ComboBox),
                     Field("Year", "Year", 60, 150), Field("Comment", "Comment", 60, 150),
                     Field("Track", "Track", 0, 80)}}}};
    RibbonTab options{
        "OptionsTab",
        "Options",
        {{"AfterMerge",
          "After merge",
          {Check("ShowAfterMerge", "Show the file in the file manager"),
           Check("PlayAfterMerge", "Play the file")}},
         {"MergeOptions",
          merge,
          {Button("Export", "Export list", DrawnIcon(grey, "E"), RibbonElementKind::SplitButton,
                  {Entry("ExportFirst", "Export list"), Entry("ExportSecond", "Export as text")}),
           Button("Selection", "Selection", DrawnIcon(grey, "s"), RibbonElementKind::DropDownButton,
                  {Entry("SelectAll", "Select all"), Entry("SelectNone", "Select none"),
                   Entry("SelectInvert", "Invert selection")}),
           Button("Properties", "File properties", DrawnIcon(grey, "i"))}}}};
    return {"File", {Entry("Exit", "Exit")}, {list, tag, options}};
}

// The second string of each column names the SampleTrack property it shows, and Checked on the
// first column is the one behind its check box. The order matters to main: --edit opens column 3,
// counted from 0, which is End.
QList<TreeColumn> DemoColumns() {
    // Turns the raw byte count into text in the user's locale; 2,900,000 bytes become "2.77 MiB"
    // in an English one.
    const auto size = [](const QVariant& value) {
        return QLocale().formattedDataSize(value.toLongLong());
    };
    return {{"Name", "Name", TreeCellKind::Text, "Checked", 190},
            {"Length", "TimeText", TreeCellKind::Text, {}, 90},
            {"Start", "StartTime", TreeCellKind::TimeSpan, {}, 110, true},
            {"End", "EndTime", TreeCellKind::TimeSpan, {}, 110, true},
            {"Size", "Length", TreeCellKind::Text, {}, 80, false, 0, 0, 1, size},
            {"Bitrate", "BitRate", TreeCellKind::Number, {}, 70},
            {"Title", "Title", TreeCellKind::Text, {}, 110},
            {"Artist", "Artist", TreeCellKind::Text, {}, 120}};
}

// "plain" is no palette: ApplyScreenshotPalette leaves the default colours for it, and the
// ribbon's style changes instead. An unknown name gives the same result as "light".
void ApplyStyleOption(const QString& style) {
    Bench::ApplyScreenshotPalette(style);
    if (style == "plain") {
        RibbonStyleManager::SetCurrentStyle(RibbonStyle::PlainLight);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Fusion draws with the application palette, which the dark and contrast choices depend on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCommandLineParser parser;
    parser.addOptions({{"tab", "Tab to show.", "N", "0"},
                       {"palette", "light, dark, contrast or plain.", "NAME", "light"},
                       {"rows", "Sample rows.", "N", "12"},
                       {"narrow", "A narrow window, so that the groups shrink."},
                       {"edit", "Open the end-time editor of the second row."},
                       {"hover", "Show the button of that name as under the mouse.", "NAME"},
                       {"press", "Show the button of that name as pressed.", "NAME"},
                       {"focus", "Give the element of that name the keyboard focus.", "NAME"},
                       {"save", "Save a PNG and quit.", "FILE"}});
    // Ends the program with a message when an option is unknown. Numbers are not checked: toInt
    // makes 0 of a text that is no number, so "--rows x" gives an empty list.
    parser.process(application);
    // Comes before the first widget is made, so that the ribbon is built with the chosen palette
    // and style already in place.
    ApplyStyleOption(parser.value("palette"));
    RibbonTheme::EnsureInstalled();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Widgets demo"));
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* ribbon = new Ribbon(&window);
    ribbon->Build(DemoLayout());
    ribbon->SetCurrentTab(parser.value("tab").toInt());
    // Items can be looked up only once Build has made them from the layout.
    ribbon->Item("Stop")->SetVisible(false);
    // These three texts are fixed and do not follow the rows: the default twelve add up to
    // 0:44:42.654.
    ribbon->Item("TotalTime")->SetText("0:39:47.318");
    ribbon->Item("TotalSize")->SetText("41.2 MB");
    ribbon->Item("ResultTime")->SetText("0:31:02.904");
    ribbon->Item("Genre")->SetChoices({"Blues", "Classic Rock", "Country", "Dance"});
    // The text is deliberately independent of the list: it is none of the four choices.
    ribbon->Item("Genre")->SetText("Rock,Pop");
    ribbon->Item("AutoTag")->SetChecked(true);
    // Set by hand to go with the checked AutoTag above; nothing in this program links the two.
    // TagPanel is a whole group, reached through Item like a single element.
    ribbon->Item("TagPanel")->SetEnabled(false);
    ribbon->Item("ShowAfterMerge")->SetChecked(true);
    // Declared after the window, so it is destroyed while the ribbon, a child of the window, still
    // exists.
    RibbonCompanion companion(ribbon, true);

    ObjectVectorList items;
    QList<SampleTrack*> tracks;
    // The list is the parent of the tracks and deletes them; the pointers in tracks own nothing.
    for (int n = 0; n < parser.value("rows").toInt(); ++n)
        tracks.append(new SampleTrack(n, &items));
    // A QList of SampleTrack pointers does not convert to one of QObject pointers, so the range is
    // copied.
    items.Assign(QList<QObject*>(tracks.cbegin(), tracks.cend()));
    auto* grid = new TreeViewAdv(DemoColumns(), &window);
    grid->SetItems(&items);
    grid->SetHorizontalGridLines(true);
    // The button for a grid without rows; --rows 0 makes that case.
    auto* hint =
        new QPushButton(DrawnIcon(QColor(0x2f, 0x6f, 0xc0), "+"), QStringLiteral("Add MP3 files"));
    hint->setIconSize({128, 128});
    hint->setFlat(true);
    QFont hintFont = hint->font();
    hintFont.setPointSizeF(21.75);
    hint->setFont(hintFont);
    // A style sheet colour wins over the palette, so the text keeps this blue under each --palette
    // choice.
    hint->setStyleSheet(QStringLiteral("color: #2a8fd8"));
    grid->SetEmptyListControl(hint);
    // Connected before the --edit step below, so that the editor opened there is set up as well.
    // Editors of other kinds fail the qobject_cast and stay as they are.
    QObject::connect(grid, &TreeViewAdv::EditorShowing, [](QWidget* editor, QObject* item, int) {
        if (auto* picker = qobject_cast<DurationPicker*>(editor)) {
            // The unchecked cast holds because the grid's items are the tracks assigned above. The
            // limit is the full time, not the current end: 3:07.919 in the second row, for Start
            // and End alike.
            const TimeSpan time = static_cast<SampleTrack*>(item)->Time();
            picker->SetMaximumTime(time);
            picker->SetDefaultTime(time);
            picker->SetShowCheckBox(true);
        }
    });
    // first() must not be called on an empty list, which --rows 0 gives.
    if (!tracks.isEmpty())
        grid->SetSelectedItems({tracks.first()});

    auto* status = new QStatusBar(&window);
    auto* statusItem = new TreeStatusItem(status);
    statusItem->SetTarget(grid);
    status->addWidget(statusItem);

    column->addWidget(ribbon);
    // The stretch of 1 gives the grid the height that the ribbon and the status strip leave over.
    column->addWidget(grid, 1);
    column->addWidget(status);
    window.resize(parser.isSet("narrow") ? 560 : 977, 574);
    window.show();
    // "press" comes second, so when both options name the same button it ends up down; the other
    // way round, the hover step would release it. An element whose widget is not a button is
    // passed over.
    for (const char* option : {"hover", "press"})
        if (parser.isSet(option))
            if (auto* button =
                    qobject_cast<QAbstractButton*>(ribbon->Item(parser.value(option))->Widget())) {
                // The state is set directly, without mouse events, and setDown emits no signal, so
                // no command runs.
                button->setAttribute(Qt::WA_UnderMouse);
                button->setDown(QString(option) == "press");
            }
    if (parser.isSet("focus")) {
        window.activateWindow();
        // With the Tab reason the widget takes the focus as if reached from the keyboard; a line
        // edit, for example, then selects its text.
        ribbon->Item(parser.value("focus"))->Widget()->setFocus(Qt::TabFocusReason);
    }
    // Row 1 is the second row, so two tracks are needed; column 3 is End in DemoColumns.
    if (parser.isSet("edit") && tracks.size() > 1)
        grid->edit(grid->model()->index(1, 3));

    if (parser.isSet("save")) {
        // The timer fires only inside exec below, which leaves the window 300 ms to lay itself out
        // and paint first. Capturing by reference works because main stays in exec until the quit,
        // so its locals are still alive.
        QTimer::singleShot(300, [&] {
            // grab renders the window with its child widgets, not the screen, so anything lying
            // over it stays out of the picture.
            window.grab().save(parser.value("save"));
            application.quit();
        });
    }
    return application.exec();
}

#include "RibbonDemo.moc"
