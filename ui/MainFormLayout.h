// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ControlBinding.h"
#include "platform/widgets/RibbonElement.h"
#include "platform/widgets/TreeColumn.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// A control that runs the command a view-model property holds.
struct CommandBindingRecord {
    // A ribbon element or a context-menu entry, by name.
    QString element;
    QString command;
    // The control shows the command's own text.
    bool captionFromCommand = false;
};

enum class BoundValue { Text, Checked };
enum class BoundObject { ViewModel, Settings };

// A ribbon field or check box bound to a property of the view model or of the settings.
struct ValueBindingRecord {
    QString element;
    QString property;
    BoundValue value = BoundValue::Text;
    BindingDirection direction = BindingDirection::TwoWay;
    BoundObject object = BoundObject::ViewModel;
};

// An entry of the track list's context menu; no name makes a separator.
struct ContextEntryRecord {
    QString name = {};
    QString caption = {};
    QString image = {}; // a 16 x 16 resource image, or none
};

// A key that runs a command: in the track list only, or anywhere in the window.
struct ShortcutRecord {
    QKeySequence keys;
    QString command;
    bool listOnly = true;
};

// A status-strip label showing a view-model text.
struct StatusLabelRecord {
    QString name;
    QString property;
    QString accessibleName;
};

// A button beside the waveform strip that runs the command a view-model property holds.
struct StripCommandRecord {
    QString name;
    QString caption;
    QString toolTip;
    QIcon image = {};
    QString command = {};
};

// A property of the waveform strip that shows a view-model property.
struct StripValueRecord {
    const char* stripProperty;
    QString property;
};

// The strip below the track list: the selected track's waveform and the commands that play and
// trim from its marks.
struct WaveformLayout {
    QList<StripCommandRecord> commands;
    QList<StripValueRecord> values;
};

// The main window as data: the ribbon, the track list's columns, the context menu, the status
// strip's labels and every binding. MainForm's builder walks these tables.
struct MainFormLayout {
    RibbonLayout ribbon;
    QList<TreeColumn> columns;
    QList<ContextEntryRecord> contextMenu;
    QList<StatusLabelRecord> statusLabels;
    QList<CommandBindingRecord> commands;
    QList<ValueBindingRecord> values;
    QList<ShortcutRecord> shortcuts;
    QString hintCaption;
    QString title;
    WaveformLayout waveform;
};

// Made anew for each window: its icons come from the desktop theme of the moment.
MainFormLayout DeclaredMainFormLayout();

// The columns the window treats specially, by position.
namespace MainFormColumn {
constexpr int Name = 0;
constexpr int StartTime = 2;
constexpr int EndTime = 3;
constexpr int BitRate = 5;
} // namespace MainFormColumn

} // namespace Corvane::Tessellon::Presentation
