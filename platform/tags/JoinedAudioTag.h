// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// What a joined file's tag says about its audio itself, beside the output tag's fields: one
// chapter per track and the loudness of the whole.
struct JoinedAudioTag {
    static constexpr quint32 NoOffset = 0xFFFFFFFF;

    struct Chapter {
        QString Title;
        quint32 StartMs = 0; // on the timeline as it plays
        quint32 EndMs = 0;
        quint32 StartOffset = NoOffset; // bytes from the file's start to the chapter's first frame
        quint32 EndOffset = NoOffset;
    };
    // ReplayGain 2.0 of the whole file.
    struct Loudness {
        double GainDb = 0;
        double Peak = 0; // of the samples, 1 at full scale
    };

    QList<Chapter> Chapters; // none: no CHAP and no CTOC
    std::optional<Loudness> Gain;
};

} // namespace Corvane::Tessellon::Presentation
