// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Properties/ApplicationSettingsBase.h"

#include <QObject>

namespace Corvane::Tessellon::Presentation::Properties {

// The user's settings. A QObject so that the window's check boxes bind to them by name.
class Settings final : public QObject, public ApplicationSettingsBase {
    Q_OBJECT
    Q_PROPERTY(bool ShowAfterMerge READ ShowAfterMerge WRITE SetShowAfterMerge)
    Q_PROPERTY(bool PlayAfterMerge READ PlayAfterMerge WRITE SetPlayAfterMerge)
    Q_PROPERTY(quint32 ConversionBitRate READ ConversionBitRate WRITE SetConversionBitRate)
    Q_PROPERTY(bool SameBitRate READ SameBitRate WRITE SetSameBitRate)
    Q_PROPERTY(bool WriteChapters READ WriteChapters WRITE SetWriteChapters)
    Q_PROPERTY(bool WriteCueSheet READ WriteCueSheet WRITE SetWriteCueSheet)
    Q_PROPERTY(bool WriteReplayGain READ WriteReplayGain WRITE SetWriteReplayGain)
    Q_PROPERTY(bool MatchLoudness READ MatchLoudness WRITE SetMatchLoudness)
    Q_PROPERTY(bool KeepHeaders READ KeepHeaders WRITE SetKeepHeaders)
    Q_PROPERTY(bool CloseGaps READ CloseGaps WRITE SetCloseGaps)
    Q_PROPERTY(bool RefuseConversion READ RefuseConversion WRITE SetRefuseConversion)
    Q_PROPERTY(bool RestoreList READ RestoreList WRITE SetRestoreList)

public:
    // The one instance, made on first use; safe from any thread.
    static Settings& Default();

    // After a merge, show the output in the file manager.
    bool ShowAfterMerge() const;
    void SetShowAfterMerge(bool value);
    // After a merge, start the output in the system's player.
    bool PlayAfterMerge() const;
    void SetPlayAfterMerge(bool value);
    // The bitrate, kbit/s, that a merge's conversions target; 0: the highest of the tracks'.
    quint32 ConversionBitRate() const;
    void SetConversionBitRate(quint32 value);
    // A merge re-encodes tracks of constant bitrate at another bitrate too, for one constant
    // bitrate throughout.
    bool SameBitRate() const;
    void SetSameBitRate(bool value);
    // A merge writes one chapter per track into the output's tag.
    bool WriteChapters() const;
    void SetWriteChapters(bool value);
    // A merge writes a cue sheet beside the output.
    bool WriteCueSheet() const;
    void SetWriteCueSheet(bool value);
    // A merge measures the output's loudness and writes its ReplayGain into the tag.
    bool WriteReplayGain() const;
    void SetWriteReplayGain(bool value);
    // A merge brings every track to the loudness of the merged file by its frames' gains.
    bool MatchLoudness() const;
    void SetMatchLoudness(bool value);
    // A merge keeps the header frames (Xing, Info, VBRI) of the tracks after the first.
    bool KeepHeaders() const;
    void SetKeepHeaders(bool value);
    bool CloseGaps() const;
    void SetCloseGaps(bool value);
    // A merge that would re-encode a track is refused instead, naming the tracks.
    bool RefuseConversion() const;
    void SetRefuseConversion(bool value);
    // The track list and the output tag are kept at close and restored at the next start.
    bool RestoreList() const;
    void SetRestoreList(bool value);

signals:
    // A setting that decides what a merge re-encodes changed.
    void ConversionChanged();
    // A setting that decides how long the merged file is changed.
    void LengthChanged();

private:
    Settings();
};

} // namespace Corvane::Tessellon::Presentation::Properties
