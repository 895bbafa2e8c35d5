// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "platform/tags/JoinedAudioTag.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The ReplayGain 2.0 of a joined file: its frames decoded on every core, track by track and in
// pieces of a megabyte, each after some frames of pre-roll, measured with EBU R128, the pieces
// combined into the whole's loudness, and the gain to -18 LUFS.
class JoinLoudness {
    Q_DECLARE_TR_FUNCTIONS(JoinLoudness)

public:
    static constexpr double ReferenceLoudness = -18; // LUFS
    // Small enough for every core to have work however few the tracks; each piece loses less
    // than a gating block at its end, a second of an hour.
    static constexpr std::int64_t PieceBytes = 1 << 20;
    // Decoded before each piece and not metered: room for the reservoir and the overlap of its
    // first frames, tens of frames at the lowest bitrates.
    static constexpr std::int64_t PreRollBytes = 8 << 10;
    // More than the longest MPEG audio frame.
    static constexpr std::int64_t MaxFrameBytes = 4096;

    JoinLoudness() = delete;

    // Of the file at path as layout says the join wrote it, decoded to channels; trackNames name
    // the tracks in failures. None when stopRequested returned true. Fails with a
    // std::runtime_error naming the first track whose frames cannot be decoded.
    static std::optional<JoinedAudioTag::Loudness>
    Measure(const QString& path, const JoinLayout& layout, int channels,
            const QStringList& trackNames, const std::function<bool()>& stopRequested = {});

    // Integrated loudness in LUFS (minus infinity for silence) and sample peak, 1 at full scale.
    struct Level {
        double Loudness;
        double Peak;
    };
    struct Levels {
        Level Whole;
        std::vector<Level> Tracks; // in join order
    };
    // The whole's level and each track's, decoded as Measure decodes; none after a stop.
    static std::optional<Levels> MeasureTracks(const QString& path, const JoinLayout& layout,
                                               int channels, const QStringList& trackNames,
                                               const std::function<bool()>& stopRequested = {});

    // Bytes of a file heard as a part of a track: the frames that begin in [Begin, End), each
    // piece decoded after pre-roll from no earlier than Floor, and its last frame whole, read
    // to no later than Limit.
    struct Span {
        QString Path;
        std::size_t Track = 0;
        std::int64_t Begin = 0;
        std::int64_t End = 0;
        std::int64_t Floor = 0;
        std::int64_t Limit = 0;
    };
    // The whole's level and each of trackCount tracks', heard as the spans say, in any files.
    static std::optional<Levels> MeasureSpans(const std::vector<Span>& spans,
                                              std::size_t trackCount, int channels,
                                              const QStringList& trackNames,
                                              const std::function<bool()>& stopRequested = {});
};

} // namespace Corvane::Tessellon::Presentation
