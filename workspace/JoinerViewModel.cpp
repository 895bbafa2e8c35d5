// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/JoinerViewModel.h"

#include "shell/Properties/Settings.h"
#include "workspace/EditHistory.h"
#include "workspace/PeakCache.h"
#include "workspace/PreviewPlayer.h"

namespace Corvane::Tessellon::Presentation {

// Wires a new view model and does the arithmetic of its summary totals. One ListChanged signal of
// the item list drives both the summary and the duplicate counts, in the order they are connected,
// while a settings change schedules the follow-up work. In the totals, sign is +1 to add a
// contribution and -1 to take it back: size is multiplied by it, the times only look at whether it
// is negative.
void JoinerViewModel::Totals::Add(const Contribution& c, int sign) {
    size += sign * c.size;
    time += sign < 0 ? -c.time : c.time;
    trimmed += sign < 0 ? -c.trimmed : c.trimmed;
}

JoinerViewModel::JoinerViewModel(QObject* parent) : CheckableItemsViewModelBase(parent) {
    autoTag_ = true;
    title_ = QStringLiteral("");
    artist_ = QStringLiteral("");
    album_ = QStringLiteral("");
    genre_ = QStringLiteral("");
    connect(&Items(), &ItemListBase::ListChanged, this, &JoinerViewModel::OnItemsListChanged);
    connect(&Items(), &ItemListBase::ListChanged, this, &JoinerViewModel::OnListedFilesChanged);
    // What a merge re-encodes follows the conversion settings too.
    connect(&Properties::Settings::Default(), &Properties::Settings::ConversionChanged, this,
            &JoinerViewModel::ScheduleFollowUp);
    // The result time follows whether the gaps are closed.
    connect(&Properties::Settings::Default(), &Properties::Settings::LengthChanged, this,
            &JoinerViewModel::ScheduleFollowUp);
    UpdatePlayStopVisibility();
    SetUpWaveform();
    SetUpHistory();
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full definitions.
JoinerViewModel::~JoinerViewModel() = default;

} // namespace Corvane::Tessellon::Presentation
