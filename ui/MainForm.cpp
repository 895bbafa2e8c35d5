// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainForm.h"

#include "platform/widgets/ControlBinding.h"
#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/PropertyBinding.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/RibbonCompanion.h"
#include "platform/widgets/TreeStatusItem.h"
#include "platform/widgets/TreeViewAdv.h"
#include "platform/widgets/WaveformStrip.h"
#include "shell/Properties/Resources.h"
#include "shell/Properties/Settings.h"
#include "ui/MainFormLayout.h"
#include "ui/RibbonTheme.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <taglib/id3v1genres.h>

// The window's images are compiled into a static library, where nothing else would keep them.
static void InitWindowImages() {
    // The macro has to be used outside any namespace, which is why this function stands at global
    // scope.
    Q_INIT_RESOURCE(MainForm);
}

namespace Corvane::Tessellon::Presentation {

using Properties::Resources;
using Properties::Settings;

namespace {

// The size of the first window, used until a geometry has been stored.
constexpr QSize ClientSize(977, 574);
// SaveGeometry writes these three keys and RestoreGeometry reads them back; a changed key abandons
// the value users have stored under it.
const QString GeometryKey = QStringLiteral("MainForm/Geometry");
const QString ColumnWidthsKey = QStringLiteral("MainForm/ColumnWidths");
const QString UserColumnsKey = QStringLiteral("MainForm/UserSizedColumns");
// The shift in pixels for each window already open: slot 3 opens 96 pixels right and down of the
// base position.
constexpr int WindowStep = 32;
// What a window manager's frame may add on each side, beside the title bar.
constexpr int FrameBorder = 4;

// Beside the user's two settings, in the same store.
QSettings WindowSettings() {
    // QSettings cannot be copied. Returning the temporary directly builds it in the caller's
    // variable, so do not name it first.
    return QSettings(QStringLiteral("Corvane"), QStringLiteral("Tessellon"));
}

// The local paths of a file list; none for anything else.
QStringList DroppedPaths(const QMimeData* data) {
    // Drag enter and drop both ask this, so a list accepted on entry is judged the same way when
    // dropped. In a mixed list the local files count and the rest is left out: two files and a web
    // link give two paths.
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

MainForm::MainForm(QWidget* parent) : MainForm(DeclaredMainFormLayout(), parent) {}

// Members are initialised in the order the class declares them, so the list must be declared
// before the hint button it parents, and the status bar before its progress bar and tree status.
// The body then needs BuildLayout first, since it makes the ribbon's elements and the waveform
// strip that later lines use, and RestoreGeometry last, when the columns exist.
MainForm::MainForm(const MainFormLayout& layout, QWidget* parent)
    : ViewModelForm<JoinerViewModel>(parent), ribbon_(new Ribbon(this)),
      trackList_(new TreeViewAdv(layout.columns, this)), hintButton_(new QToolButton(trackList_)),
      contextMenu_(new QMenu(this)), statusStrip_(new QStatusBar(this)),
      progressBar_(new QProgressBar(statusStrip_)), treeStatus_(new TreeStatusItem(statusStrip_)) {
    BuildLayout(layout);
    RibbonTheme::EnsureInstalled();
    ribbonCompanion_ = std::make_unique<RibbonCompanion>(ribbon_, true);
    connect(trackList_, &TreeViewAdv::ListDragEnter, this, &MainForm::OnListDragEnter);
    connect(trackList_, &TreeViewAdv::ListDrop, this, &MainForm::OnListDragDrop);
    connect(trackList_, &TreeViewAdv::NodeDoubleClick, this, &MainForm::OnRowDoubleClick);
    connect(trackList_, &TreeViewAdv::EditorShowing, this, &MainForm::OnEditorShowing);
    // ViewModel() may be null while no view model is attached, so the handlers in this file test
    // it before use.
    connect(trackList_, &TreeViewAdv::ShownOrderChanged, this, [this] {
        if (JoinerViewModel* viewModel = ViewModel())
            viewModel->OnShownOrderChanged();
    });
    connect(waveform_, &WaveformStrip::PositionClicked, this, &MainForm::OnWaveformClicked);
    connect(waveform_, &WaveformStrip::PauseToggled, this, [this] {
        if (JoinerViewModel* viewModel = ViewModel())
            viewModel->TogglePause();
    });
    // Needs the Genre box, which BuildLayout has made from the ribbon's layout.
    FillGenres();
    // The names are plain strings: a property renamed in the view model has to be renamed here
    // too, and the compiler will not say so.
    viewer.WatchProperty(QStringLiteral("AutoTag"), [this] { UpdateTagPanel(); });
    viewer.WatchProperty(QStringLiteral("PlayingItem"), [this] { MarkPlayingRow(); });
    viewer.WatchProperty(QStringLiteral("ConversionTarget"), [this] { MarkConvertedTracks(); });
    trackList_->SetHorizontalGridLines(true);
    trackList_->SetSearchColumn(MainFormColumn::Name);
    WatchFilesListedTwice();
    // A trim that keeps nothing is shown where it was typed: its row is red, with the reason.
    trackList_->ListModel().SetProblemProperty(QStringLiteral("TrimProblem"));
    RestoreGeometry();
}

// Defined here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
MainForm::~MainForm() = default;

// Builds the widgets and ties them to the view model inside one BeginInit and EndInit pair. The
// order counts: the source's type is set before any binding names a property, the context menu and
// ribbon exist before BindCommands and BindValues look their elements up by name, and the waveform
// panel is made before SetUpWindow places it.
void MainForm::BuildLayout(const MainFormLayout& layout) {
    commandManager.BeginInit();
    viewModelBindingSource.BeginInit();
    viewModelBindingSource.SetDataSourceType(JoinerViewModel::staticMetaObject);
    BuildStatusStrip(layout);
    BindRows(*trackList_);
    BuildContextMenu(layout);
    BuildHintButton(layout);
    ribbon_->Build(layout.ribbon);
    BindCommands(layout);
    BindValues(layout);
    BindShortcuts(layout);
    waveformPanel_ = BuildWaveform(layout);
    SetUpWindow(layout);
    commandManager.EndInit();
    viewModelBindingSource.EndInit();
}

void MainForm::BuildStatusStrip(const MainFormLayout& layout) {
    statusStrip_->setSizeGripEnabled(true);
    statusStrip_->setAccessibleName(tr("Status bar"));
    treeStatus_->setAccessibleName(tr("Tracks and selection"));
    progressBar_->setRange(0, 0); // back and forth while busy
    progressBar_->setFixedSize(100, 17);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(tr("Working"));
    ControlBinding::BindQtProperty(
        *progressBar_, "visible",
        new PropertyBinding(viewModelBindingSource, QStringLiteral("IsProgressing")));
    treeStatus_->SetTarget(trackList_);
    treeStatus_->setMinimumSize(134, 18);
    statusStrip_->addWidget(treeStatus_);
    for (const StatusLabelRecord& record : layout.statusLabels) {
        auto* label = new QLabel(statusStrip_);
        label->setObjectName(record.name);
        label->setAccessibleName(record.accessibleName);
        label->setToolTip(record.accessibleName);
        label->setMinimumSize(130, 18);
        label->setContentsMargins(20, 3, 0, 2);
        ControlBinding::BindQtProperty(
            *label, "text", new PropertyBinding(viewModelBindingSource, record.property));
        statusStrip_->addWidget(label);
    }
    // Permanent widgets sit at the right end and are not covered by temporary status messages.
    statusStrip_->addPermanentWidget(progressBar_);
}

void MainForm::BuildContextMenu(const MainFormLayout& layout) {
    // A menu is a window of its own; this attribute lets it take font and palette from the main
    // window.
    contextMenu_->setAttribute(Qt::WA_WindowPropagation);
    for (const ContextEntryRecord& entry : layout.contextMenu) {
        // An entry without a name stands for a separator.
        if (entry.name.isEmpty()) {
            contextMenu_->addSeparator();
            continue;
        }
        QAction* action = contextMenu_->addAction(entry.caption);
        // BindCommands finds the action by this name.
        action->setObjectName(entry.name);
        if (!entry.image.isEmpty())
            action->setIcon(QPixmap::fromImage(Resources::Image(entry.image)));
    }
    trackList_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in its viewport's coordinates, so the viewport has to
    // map it. Mapping through the list itself would miss by the height of the header.
    connect(trackList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        contextMenu_->popup(trackList_->viewport()->mapToGlobal(at));
    });
}

// The maximum height is taken from sizeHint, so caption, icon size, style and font must be set
// before that line.
void MainForm::BuildHintButton(const MainFormLayout& layout) {
    hintButton_->setObjectName(QStringLiteral("HintButton"));
    hintButton_->setText(layout.hintCaption);
    hintButton_->setAccessibleName(layout.hintCaption);
    hintButton_->setToolTip(layout.hintCaption);
    hintButton_->setIcon(QPixmap::fromImage(Resources::AddFile_128()));
    hintButton_->setIconSize({128, 128});
    hintButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    hintButton_->setAutoRaise(true);
    hintButton_->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(21.75);
    hintButton_->setFont(font);
    // Takes the current palette, changes one role and sets it back, so the other colours stay as
    // they were.
    QPalette palette = hintButton_->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x1e, 0x90, 0xd8)); // sky blue
    hintButton_->setPalette(palette);
    // As wide as the list, but only as tall as the image over its caption: a block in the middle.
    hintButton_->setMaximumHeight(hintButton_->sizeHint().height() + 48);
    commandManager.BindCommand(hintButton_, new PropertyBinding(viewModelBindingSource,
                                                                QStringLiteral("CommandAddFiles")));
    trackList_->SetEmptyListControl(hintButton_);
}

// Looks for each element in the ribbon first and then in the context menu, so a name used in both
// would bind the ribbon's alone. An unknown name throws, and since this runs in the constructor, a
// layout with a misspelt element yields no window.
void MainForm::BindCommands(const MainFormLayout& layout) {
    for (const CommandBindingRecord& record : layout.commands) {
        auto* binding = new PropertyBinding(viewModelBindingSource, record.command);
        if (RibbonItem* item = ribbon_->Item(record.element))
            commandManager.BindCommand(item, binding, record.captionFromCommand);
        else if (auto* action = contextMenu_->findChild<QAction*>(record.element))
            commandManager.BindCommand(action, binding, record.captionFromCommand);
        else
            throw std::logic_error("main window: no element " + record.element.toStdString());
    }
}

// Ties ribbon elements to values, either of the view model or of the user's settings, as the
// record says. Unlike BindCommands it does not look in the context menu. The record's direction
// decides which side writes to the other.
void MainForm::BindValues(const MainFormLayout& layout) {
    for (const ValueBindingRecord& record : layout.values) {
        RibbonItem* item = ribbon_->Item(record.element);
        if (!item)
            throw std::logic_error("main window: no element " + record.element.toStdString());
        auto* property = record.object == BoundObject::Settings
                             ? new PropertyBinding(Settings::Default(), record.property)
                             : new PropertyBinding(viewModelBindingSource, record.property);
        if (record.value == BoundValue::Checked)
            ControlBinding::BindChecked(*item, property, record.direction);
        else
            ControlBinding::BindText(*item, property, record.direction);
    }
}

void MainForm::BindShortcuts(const MainFormLayout& layout) {
    for (const ShortcutRecord& record : layout.shortcuts) {
        // A list-only key works while the list itself has the focus, so typing in the filter box
        // or a cell editor does not set it off.
        QWidget* scope = record.listOnly ? static_cast<QWidget*>(trackList_) : this;
        auto* action = new QAction(scope);
        action->setShortcut(record.keys);
        // Keys of the whole window work also while one of its ribbon menus is open (a menu is a
        // window of its own); a modal dialog still blocks them.
        action->setShortcutContext(record.listOnly ? Qt::WidgetShortcut : Qt::ApplicationShortcut);
        // An action's shortcut is live only once the action belongs to a widget.
        scope->addAction(action);
        commandManager.BindCommand(action,
                                   new PropertyBinding(viewModelBindingSource, record.command));
    }
}

// Returns the panel and also sets waveform_, which the constructor connects to afterwards. The
// buttons and the strip's bound properties come from the layout's records.
QWidget* MainForm::BuildWaveform(const MainFormLayout& layout) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("WaveformPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    waveform_ = new WaveformStrip(panel);
    waveform_->setObjectName(QStringLiteral("Waveform"));
    row->addWidget(waveform_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (const StripCommandRecord& record : layout.waveform.commands) {
        auto* button = new QToolButton(panel);
        button->setObjectName(record.name);
        button->setText(record.caption);
        button->setToolTip(record.toolTip);
        button->setAccessibleName(record.caption);
        button->setIcon(record.image);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // Lets the buttons grow to the width of the widest, so that the column has one edge.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        commandManager.BindCommand(button,
                                   new PropertyBinding(viewModelBindingSource, record.command));
        buttons->addWidget(button);
    }
    // Takes the spare height, which keeps the buttons together at the top.
    buttons->addStretch(1);
    row->addLayout(buttons);
    for (const StripValueRecord& record : layout.waveform.values)
        ControlBinding::BindQtProperty(
            *waveform_, record.stripProperty,
            new PropertyBinding(viewModelBindingSource, record.property));
    return panel;
}

void MainForm::SetUpWindow(const MainFormLayout& layout) {
    // The ribbon takes the place of the menu bar, above the central widget.
    setMenuWidget(ribbon_);
    // The list takes what the strip below it leaves; the user may move the line between them.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(BuildListPanel());
    splitter->addWidget(waveformPanel_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Neither part can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->setAccessibleName(tr("Track list and waveform"));
    // Handle 1 lies between the two parts; handle 0 is hidden by Qt.
    splitter->handle(1)->setAccessibleName(tr("Divider between the track list and the waveform"));
    setCentralWidget(splitter);
    setStatusBar(statusStrip_);
    setWindowTitle(layout.title);
    // A static local runs the registration once in the process, however many windows open. It must
    // come before the icon below is read from the resources.
    static const bool registered = (InitWindowImages(), true);
    Q_UNUSED(registered);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/Tessellon/Presentation/ui/WindowIcon.png")));
    trackList_->setAccessibleName(tr("Tracks"));
}

// The filter box over the list. Hidden rows stay rows of the view: the order shown, which the
// merge follows, still holds every track.
QWidget* MainForm::BuildListPanel() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    filterBox_ = new QLineEdit(panel);
    filterBox_->setObjectName(QStringLiteral("Filter"));
    filterBox_->setPlaceholderText(tr("Filter by name, title, artist or album"));
    filterBox_->setToolTip(tr("Show only the tracks whose name, title, artist or album holds "
                              "this text (Escape clears it). The merge still takes every checked "
                              "track, shown or not."));
    filterBox_->setAccessibleName(tr("Filter"));
    filterBox_->setClearButtonEnabled(true);
    // Qt's clear button has an icon only; its action's text names it for a screen reader.
    if (auto* qtClear = filterBox_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        qtClear->setText(tr("Clear the filter"));
    auto* clear = new QAction(filterBox_);
    clear->setShortcut(Qt::Key_Escape);
    // Limits Escape to the box while it has the focus, so that it keeps its usual meaning
    // elsewhere in the window.
    clear->setShortcutContext(Qt::WidgetShortcut);
    connect(clear, &QAction::triggered, filterBox_, &QLineEdit::clear);
    filterBox_->addAction(clear);
    // Typing goes to the view model first. Its change of FilterText then brings ApplyFilter
    // through the watch below, so text set from either side takes the same path.
    connect(filterBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (JoinerViewModel* viewModel = ViewModel())
            viewModel->SetFilterText(text);
    });
    viewer.WatchProperty(QStringLiteral("FilterText"), [this] { ApplyFilter(); });
    // Rows that arrive or change are filtered once per turn of the event loop.
    const auto later = [this] {
        if (std::exchange(filterPending_, true))
            return;
        // The first signal of a burst sets the flag and starts this timer; the others find the
        // flag set and leave, so 500 added rows cost one pass. The flag is cleared before the
        // pass, so a signal raised during it can ask for another. With the window as context, the
        // call is dropped if the window is gone by then.
        QTimer::singleShot(0, this, [this] {
            filterPending_ = false;
            ApplyFilter();
        });
    };
    QAbstractItemModel* rows = trackList_->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, later);
    // An edited title or artist can bring a row into the filter or take it out.
    connect(rows, &QAbstractItemModel::dataChanged, this, later);
    connect(rows, &QAbstractItemModel::layoutChanged, this, later);
    connect(rows, &QAbstractItemModel::modelReset, this, later);
    column->addWidget(filterBox_);
    column->addWidget(trackList_, 1);
    return panel;
}

// Makes the box and the rows follow the view model's filter text. It works on the rows as they are
// at the moment, so it can be called at any time and as often as needed.
void MainForm::ApplyFilter() {
    const JoinerViewModel* viewModel = ViewModel();
    if (!viewModel)
        return;
    // While the user types, the texts are equal and the box is left alone: setText would throw the
    // cursor to the end. The test also ends the round trip from box to view model and back.
    if (filterBox_->text() != viewModel->FilterText())
        filterBox_->setText(viewModel->FilterText());
    for (int row = 0; row < trackList_->RowCount(); ++row) {
        const auto* track = qobject_cast<TrackItem*>(trackList_->RowItem(row));
        // A row that is not a track stays visible.
        const bool hidden = track && !viewModel->PassesFilter(*track);
        // Rows already in the right state are skipped, since setRowHidden makes the view lay
        // itself out again.
        if (trackList_->isRowHidden(row, {}) != hidden)
            trackList_->setRowHidden(row, {}, hidden);
    }
}

// Puts the window where it was left, or in the middle of the screen, then steps it aside for other
// open windows and pulls it back onto the screen. The column widths follow.
void MainForm::RestoreGeometry() {
    const QSettings settings = WindowSettings();
    // Fails on the empty array of a first start, and on data it cannot read.
    if (!restoreGeometry(settings.value(GeometryKey).toByteArray())) {
        // The size has to be set before the move, which centres by rect(). On an available area of
        // 1920 x 1080 at the origin, 959 - 488 and 539 - 286 give the position 471, 253.
        resize(ClientSize);
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // A window opened beside others goes a step down and right of the one before it, so that
    // none hides another.
    if (const int slot = TakeWindowSlot(); slot > 0)
        move(pos() + QPoint(WindowStep, WindowStep) * slot);
    // Comes after the step, which can push the window over the edge: slot 15 adds 480 pixels each
    // way.
    FitToScreen();
    const QVariantList widths = settings.value(ColumnWidthsKey).toList();
    QHeaderView* header = trackList_->header();
    // The stored list may be longer or shorter than the header, so both counts bound the loop. A
    // width of zero, as stored for a hidden column or read from something that is no number,
    // leaves the column's own width.
    for (int c = 0; c < widths.size() && c < header->count(); ++c)
        if (const int width = widths.at(c).toInt(); width > 0)
            header->resizeSection(c, width);
    QList<int> userSized;
    for (const QVariant& column : settings.value(UserColumnsKey).toList())
        userSized << column.toInt();
    // With nothing stored the list is empty and no column counts as sized by the user.
    trackList_->SetUserSizedColumns(userSized);
}

// The window, its title bar with it, opens inside the screen's available area however large
// the scale or the size it was left at on another screen.
void MainForm::FitToScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the window manager has framed the window.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight) + FrameBorder;
    // With an area of 1366 x 728 and a title bar of 24 pixels, titleBar is 28 and the room is 1358
    // x 696.
    const QSize room(area.width() - 2 * FrameBorder, area.height() - titleBar - FrameBorder);
    // The minimum size hint is cut to the room as well, so on a very small screen the room wins
    // over the hint.
    resize(size().boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room)));
    // The furthest top left corner that keeps the whole frame inside. In the same area at the
    // origin, a window of 977 x 574 gives 1365 - 985 = 380 and 727 - 602 = 125.
    const QPoint last = area.bottomRight() - QPoint(width() + 2 * FrameBorder, height() + titleBar);
    // For a window larger than the area the last position lies before the first. std::clamp needs
    // its bounds in order, so the larger of the two is taken, and the top left corner stays in
    // view.
    move(std::clamp(pos().x(), area.left(), std::max(area.left(), last.x())),
         std::clamp(pos().y(), area.top(), std::max(area.top(), last.y())));
}

// Each open window of the user's holds one lock of a numbered series: the first free number is
// this window's place among them.
int MainForm::TakeWindowSlot() {
    // The user's cache: there on every desktop, unlike a runtime folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a folder for the locks the window takes slot 0 and opens without a step.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return 0;
    // When all sixteen numbers are taken, the window gets 0 and holds no lock.
    for (int slot = 0; slot < 16; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QStringLiteral("%1/tessellon-window-%2.lock").arg(folder).arg(slot));
        // Does not wait for a number in use. A lock left by a process that no longer runs is taken
        // over by QLockFile.
        if (lock->tryLock(0)) {
            // Kept for as long as the window lives; its destruction frees the number. With 0 and 2
            // held, the next window takes 1.
            windowSlot_ = std::move(lock);
            return slot;
        }
    }
    return 0;
}

// The counterpart of RestoreGeometry, with columns stored by their logical index as they are read
// there. The windows share one store, so the last one closed decides how the next opens.
void MainForm::SaveGeometry() const {
    QSettings settings = WindowSettings();
    settings.setValue(GeometryKey, saveGeometry());
    QVariantList widths;
    const QHeaderView* header = trackList_->header();
    for (int c = 0; c < header->count(); ++c)
        widths << header->sectionSize(c);
    settings.setValue(ColumnWidthsKey, widths);
    QVariantList userSized;
    for (const int column : trackList_->UserSizedColumns())
        userSized << column;
    settings.setValue(UserColumnsKey, userSized);
}

// Saves before the base class handles the event, while the window still has its size and place.
// The state is therefore stored even if the close is then refused.
void MainForm::closeEvent(QCloseEvent* event) {
    SaveGeometry();
    ViewModelForm<JoinerViewModel>::closeEvent(event);
}

// The rows in the order shown, with those the filter hides among them.
QList<QObject*> MainForm::GetRowItems() const {
    return trackList_->RowItems();
}

// A negative section means that no column sorts the view.
bool MainForm::ShowsListOrder() const {
    return trackList_->header()->sortIndicatorSection() < 0;
}

void MainForm::FillGenres() {
    QStringList genres;
    // The argument true asks TagLib for UTF-8, which fromStdString expects.
    for (const TagLib::String& genre : TagLib::ID3v1::genreList())
        genres << QString::fromStdString(genre.to8Bit(true));
    // The box stays editable: Genre may hold several names, or one not in the list.
    ribbon_->Item(QStringLiteral("Genre"))->SetChoices(genres);
}

// The tag fields can be edited while automatic tagging is off.
void MainForm::UpdateTagPanel() {
    if (JoinerViewModel* viewModel = ViewModel())
        ribbon_->Item(QStringLiteral("TagPanel"))->SetEnabled(!viewModel->AutoTag());
}

// Passes null when nothing plays or no view model is attached, so the mark of an earlier play does
// not stay behind.
void MainForm::MarkPlayingRow() {
    JoinerViewModel* viewModel = ViewModel();
    trackList_->SetMarkedItem(
        viewModel ? viewModel->PlayingItem() : nullptr,
        QIcon(QPixmap::fromImage(Resources::Image(QStringLiteral("ControlPlay16")))),
        tr("Playing"));
}

void MainForm::OnWaveformClicked(TimeSpan at) {
    if (JoinerViewModel* viewModel = ViewModel())
        viewModel->PlayFrom(at);
}

// The bitrate cell of a track that a merge would re-encode carries a mark, and says to what.
void MainForm::MarkConvertedTracks() {
    QHash<const QObject*, QString> notes;
    if (const JoinerViewModel* viewModel = ViewModel()) {
        // Both values go into one arg() call, which fills the two places in a single pass. Chained
        // calls would replace a %1 or %2 that happened to stand in the first text.
        for (const TrackItem* track : viewModel->ConvertedTracks())
            //: %1 is the format, as "128 kbit/s, 44.1 kHz"; %2 why the track is re-encoded.
            notes.insert(track,
                         tr("Re-encoded to %1 when merged: %2")
                             .arg(viewModel->ConversionTarget(),
                                  viewModel->ConversionReasons(track).join(QStringLiteral("; "))));
    }
    // Called with an empty set too, or the notes of an earlier conversion would stay.
    trackList_->SetNotes(MainFormColumn::BitRate, notes,
                         QIcon(QPixmap::fromImage(Resources::Image(QStringLiteral("Merge_16")))));
}

// Once per turn of the event loop: an add of many rows, or a sort, renumbers every note.
void MainForm::WatchFilesListedTwice() {
    const auto later = [this] {
        // A flag apart from the filter's, so that a pending pass of one does not swallow the
        // other.
        if (std::exchange(marksPending_, true))
            return;
        QTimer::singleShot(0, this, [this] {
            marksPending_ = false;
            MarkFilesListedTwice();
        });
    };
    QAbstractItemModel* rows = trackList_->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, later);
    // Removals and moves count here, though the filter does not watch them: a note names row
    // numbers, and taking out row 2 turns row 7 into row 6.
    connect(rows, &QAbstractItemModel::rowsRemoved, this, later);
    connect(rows, &QAbstractItemModel::rowsMoved, this, later);
    connect(rows, &QAbstractItemModel::layoutChanged, this, later);
    connect(rows, &QAbstractItemModel::modelReset, this, later);
}

// Gives each track of a group a note with the row numbers of the others. For a file at rows 3, 7
// and 9, the note on row 7 names 3 and 9.
void MainForm::MarkFilesListedTwice() {
    QHash<const QObject*, QString> notes;
    const JoinerViewModel* viewModel = ViewModel();
    const QList<QList<TrackItem*>> groups =
        viewModel ? viewModel->FilesListedTwice() : QList<QList<TrackItem*>>();
    if (!groups.isEmpty()) {
        // Numbered as shown, as the user counts them.
        QHash<const QObject*, int> shownRow;
        const QList<QObject*> rows = trackList_->RowItems();
        // Counted from 1.
        for (qsizetype i = 0; i < rows.size(); ++i)
            shownRow.insert(rows[i], int(i) + 1);
        // Keeps the tip short when a file is listed very often.
        constexpr qsizetype MostNamed = 8;
        for (const QList<TrackItem*>& group : groups) {
            QList<int> numbers;
            for (const TrackItem* track : group)
                numbers << shownRow.value(track);
            // The group need not come in the order shown, and the note should list the numbers
            // upwards.
            std::sort(numbers.begin(), numbers.end());
            for (const TrackItem* track : group) {
                QStringList others;
                for (const int number : numbers)
                    if (number != shownRow.value(track) && others.size() < MostNamed)
                        others << QString::number(number);
                // With ten rows of one file there are nine others: eight are named and the
                // ellipsis stands for the ninth.
                if (numbers.size() - 1 > MostNamed)
                    others << QStringLiteral("\u2026");
                //: %1 lists the other rows' numbers, as "3, 7".
                notes.insert(track, tr("The same file is also in the list at row(s) %1", nullptr,
                                       int(numbers.size() - 1))
                                        .arg(others.join(QStringLiteral(", "))));
            }
        }
    }
    // Also reached without groups, with an empty set, so that notes go when the second row of a
    // file has been removed.
    trackList_->SetNotes(
        MainFormColumn::Name, notes,
        QIcon(QPixmap::fromImage(Resources::Image(QStringLiteral("SameFile_16")))));
}

void MainForm::OnListDragEnter(QDragEnterEvent* event) {
    if (DroppedPaths(event->mimeData()).isEmpty())
        return;
    // Asks for a copy whatever the source proposes, so that a file manager does not treat the drop
    // as a move of the files. accept() keeps this choice, where acceptProposedAction() would put
    // the proposed one back.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainForm::OnListDragDrop(QDropEvent* event) {
    const QStringList paths = DroppedPaths(event->mimeData());
    JoinerViewModel* viewModel = ViewModel();
    if (paths.isEmpty() || !viewModel)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The cast turns a drop position that is no track into null, and the view model chooses the
    // place.
    viewModel->InsertDropped(paths, qobject_cast<TrackItem*>(trackList_->DropPosition()));
}

void MainForm::OnRowDoubleClick(QObject* row) {
    JoinerViewModel* viewModel = ViewModel();
    if (!viewModel)
        return;
    auto* track = qobject_cast<TrackItem*>(row);
    // The test for null matters: with nothing playing, PlayingItem() is null too, and a row that
    // is no track would match it and run Stop.
    if (track && track == viewModel->PlayingItem())
        viewModel->CommandStop()->Execute();
    else
        viewModel->CommandPlay()->Execute();
}

// Sets up the editors of the two time columns; those of other columns stay as the list made them.
void MainForm::OnEditorShowing(QWidget* editor, QObject* row, int column) {
    if (column == MainFormColumn::StartTime)
        OnStartTimeEditorShowing(editor, row);
    else if (column == MainFormColumn::EndTime)
        OnEndTimeEditorShowing(editor, row);
}

// Limits the picker to the track's length and offers zero, the start of the track, as the default.
// With another kind of editor or row nothing is changed.
void MainForm::OnStartTimeEditorShowing(QWidget* editor, QObject* row) {
    auto* picker = qobject_cast<DurationPicker*>(editor);
    auto* track = qobject_cast<TrackItem*>(row);
    if (!picker || !track)
        return;
    picker->SetMaximumTime(track->RoundedTime());
    picker->SetShowCheckBox(true);
    picker->SetDefaultTime(TimeSpan());
}

// The default is the end of the track, which is also the maximum. Both use RoundedTime, the value
// the view model gives an end mark set past the end, so typed and clicked marks agree.
void MainForm::OnEndTimeEditorShowing(QWidget* editor, QObject* row) {
    auto* picker = qobject_cast<DurationPicker*>(editor);
    auto* track = qobject_cast<TrackItem*>(row);
    if (!picker || !track)
        return;
    picker->SetMaximumTime(track->RoundedTime());
    picker->SetDefaultTime(track->RoundedTime());
    picker->SetShowCheckBox(true);
}

} // namespace Corvane::Tessellon::Presentation
