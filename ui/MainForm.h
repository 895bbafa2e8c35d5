// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ViewModelForm.h"
#include "workspace/JoinerViewModel.h"

#include <memory>

// Declares the program's main window, which is built from a declarative layout rather than from
// hand-placed widgets. The public constructor takes just a parent, while a private one also
// receives the MainFormLayout that the Build and Bind methods read to make the widgets and tie
// them to the view model. The reference accessors then hand out those widgets, and the On handlers
// take drops, double clicks, cell editors and clicks on the waveform.
class QDragEnterEvent;
class QLockFile;
class QDropEvent;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolButton;

class QLineEdit;

namespace Corvane::Tessellon::Presentation {

class Ribbon;
class RibbonCompanion;
class TreeStatusItem;
class TreeViewAdv;
class WaveformStrip;
struct MainFormLayout;

// The program's window: the ribbon, the track list, the hint over the empty list and the status
// strip, declared in MainFormLayout and bound to JoinerViewModel by name.
class MainForm final : public ViewModelForm<JoinerViewModel> {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);
    // Has to be defined where QLockFile and RibbonCompanion are complete types: both are only
    // forward-declared here and held by unique_ptr, whose deleter needs the full type.
    ~MainForm() override;

    QList<QObject*> GetRowItems() const override;
    bool ShowsListOrder() const override;

    // These accessors dereference raw pointers without a check, so they may be used only after the
    // constructor has set the widgets; waveform_ in particular is null until BuildWaveform has
    // run.
    Ribbon& RibbonBar() const { return *ribbon_; }
    TreeViewAdv& TrackList() const { return *trackList_; }
    QToolButton& HintButton() const { return *hintButton_; }
    QMenu& ContextMenu() const { return *contextMenu_; }
    QStatusBar& StatusStrip() const { return *statusStrip_; }
    QProgressBar& ProgressBar() const { return *progressBar_; }
    WaveformStrip& Waveform() const { return *waveform_; }

    void OnListDragEnter(QDragEnterEvent* event);
    void OnListDragDrop(QDropEvent* event);
    void OnRowDoubleClick(QObject* row);
    void OnStartTimeEditorShowing(QWidget* editor, QObject* row);
    void OnEndTimeEditorShowing(QWidget* editor, QObject* row);
    void UpdateTagPanel();
    void MarkPlayingRow();
    void OnWaveformClicked(TimeSpan at);
    void MarkConvertedTracks();
    // The Name cell of a track whose file is in the list more than once says where else.
    void MarkFilesListedTwice();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // No member keeps the layout, so whatever is needed after construction has to be copied out of
    // it here.
    MainForm(const MainFormLayout& layout, QWidget* parent);
    void BuildLayout(const MainFormLayout& layout);
    void BuildContextMenu(const MainFormLayout& layout);
    void BuildHintButton(const MainFormLayout& layout);
    void BuildStatusStrip(const MainFormLayout& layout);
    void BindCommands(const MainFormLayout& layout);
    void BindValues(const MainFormLayout& layout);
    void BindShortcuts(const MainFormLayout& layout);
    QWidget* BuildWaveform(const MainFormLayout& layout);
    void SetUpWindow(const MainFormLayout& layout);
    QWidget* BuildListPanel();
    void ApplyFilter();
    void WatchFilesListedTwice();
    void OnEditorShowing(QWidget* editor, QObject* row, int column);
    void FillGenres();
    void RestoreGeometry();
    void FitToScreen();
    int TakeWindowSlot();
    void SaveGeometry() const;

    Ribbon* ribbon_;
    TreeViewAdv* trackList_;
    QLineEdit* filterBox_ = nullptr;
    bool filterPending_ = false;
    bool marksPending_ = false;
    QToolButton* hintButton_;
    QMenu* contextMenu_;
    QStatusBar* statusStrip_;
    QProgressBar* progressBar_;
    TreeStatusItem* treeStatus_;
    // A QLockFile gives up its lock when it is destroyed, so a slot taken for this window is held
    // no longer than the window lives.
    std::unique_ptr<QLockFile> windowSlot_;
    // Made by BuildWaveform.
    WaveformStrip* waveform_ = nullptr;
    QWidget* waveformPanel_ = nullptr;
    // Goes before the widgets it watches.
    std::unique_ptr<RibbonCompanion> ribbonCompanion_;
};

} // namespace Corvane::Tessellon::Presentation
