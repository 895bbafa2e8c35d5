// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/JoinerViewModel.h"

namespace Corvane::Tessellon::Presentation {

// Keeps the filter text as typed and tests a track against it, trimming only at the test.
void JoinerViewModel::SetFilterText(const QString& value) {
    SetProperty(QStringLiteral("FilterText"), filterText_, value);
}

bool JoinerViewModel::PassesFilter(const TrackItem& track) const {
    const QString wanted = filterText_.trimmed();
    // Text of spaces alone lets every track pass; inner spaces stay, so "moon river" must occur as
    // one phrase.
    if (wanted.isEmpty())
        return true;
    for (const QString& text : {track.Name(), track.Title(), track.Artist(), track.Album()})
        if (text.contains(wanted, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace Corvane::Tessellon::Presentation
