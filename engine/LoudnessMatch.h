// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// What matching did to one track of a join.
struct TrackMatch {
    double Loudness = 0;      // LUFS as joined, before the change; minus infinity for silence
    int Steps = 0;            // of GlobalGain::StepDb each
    bool PeakLimited = false; // raised less than asked, so that its peak stays below full scale
    bool Clamped = false;     // some granule's gain stopped at 0 or 255
    std::vector<std::int64_t> Unreadable; // output offsets of frames copied unchanged

    double ChangeDb() const;
};

// Brings the tracks of a joined file to one loudness without decoding the audio again: each
// track's frames are measured as written (converted tracks on their converted frames), then
// every granule's global_gain of the track moves by the same whole number of steps.
class LoudnessMatch {
    Q_DECLARE_TR_FUNCTIONS(LoudnessMatch)

public:
    LoudnessMatch() = delete;

    // The steps that bring a track at loudness, with that peak, to target: rounded to the
    // nearest, and a raise no larger than keeps the peak at or below full scale.
    static TrackMatch Plan(double loudness, double peak, double target);

    // Measures the file open as fd (readable at path) as layout says the join wrote it, and
    // rewrites each track's frames in place; target in LUFS, or the whole's loudness when none.
    // None when stopped. Failures name outputName.
    static std::optional<std::vector<TrackMatch>>
    Run(int fd, const QString& path, const QString& outputName, const JoinLayout& layout,
        int channels, const QStringList& trackNames, std::optional<double> target,
        const std::function<bool()>& stopRequested);

    // One line a track for the user: its change in dB, and why it is less than asked.
    static QStringList Describe(const std::vector<TrackMatch>& matches,
                                const QStringList& trackNames);
    // One line a track with frames left unchanged, naming them by their place in outputName.
    static QStringList Warnings(const std::vector<TrackMatch>& matches,
                                const QStringList& trackNames, const QString& outputName);
};

} // namespace Corvane::Tessellon::Presentation
