// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "engine/JoinLayout.h"
#include "engine/JoinTrack.h"
#include "engine/LoudnessMatch.h"
#include "engine/TrackMarks.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/TimeSpan.h"
#include "platform/tags/OutputTag.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// How tracks that cannot share the stream are re-encoded.
struct ConversionSettings {
    // kbit/s; 0 takes the highest bitrate of the tracks, at most FormatTarget::BitRateCap.
    int BitRate = 0;
    // One constant bitrate: tracks of constant bitrate at another one are re-encoded too.
    bool SameBitRate = false;
    // A join that would re-encode a track is refused instead, naming each such track and why.
    bool Refuse = false;
};

// What the output carries besides the frames.
struct TagRequest {
    bool Write = true; // false: the output is the joined frames alone
    OutputTag Tag;
    bool Chapters = false;
    bool CueSheet = false;
    bool ReplayGain = false;
    // One per track where chapters or a cue sheet name the tracks.
    std::vector<TrackMark> Marks;
};

// Bringing the tracks to one loudness by their frames' gains (LoudnessMatch).
struct LoudnessRequest {
    bool Match = false;
    std::optional<double> Target; // LUFS; the joined whole's loudness when none
};

// Everything a join is made of, filled in by a front end.
struct JoinRequest {
    std::vector<JoinTrack> Tracks;
    // The file to write; empty where the join goes to a device (standard output) or nowhere.
    QString Output;
    bool ReplaceExisting = false;
    bool KeepHeaders = false;
    // Re-encodes the frames at each seam so that no gap is heard (JoinOptions::CloseGaps).
    bool CloseGaps = false;
    TagRequest Tag;
    ConversionSettings Conversion;
    LoudnessRequest Loudness;
    // The front end's own check of a track read only in part, once its walk gives the exact
    // length (a trim given as a time past the end); throws, naming the file.
    std::function<void(std::size_t track, JoinTrack&)> Walked;
};

// Why a join cannot run: the file concerned and what is wrong with it.
struct JoinRefusal {
    QString Path;
    QString Reason;

    // "<path>: <reason>"
    QString Text() const;
};

// A track that has to be re-encoded, and why.
struct PlannedConversion {
    std::size_t Track = 0;
    QStringList Reasons; // as "sample rate 22.05 kHz, not 44.1 kHz"
};

// One join, planned before anything runs, the same for the window and the command line: the
// format the tracks share, what is re-encoded and why, and every reason it cannot run. Running
// it does the join.
class JoinPlan {
    Q_DECLARE_TR_FUNCTIONS(JoinPlan)

public:
    using ProgressCallback = std::function<bool(int percent)>;
    // Told while the plan runs, on the join's thread.
    struct Events {
        // Asked while a track is copied or converted, from any thread: true stops the join.
        std::function<bool()> StopRequested;
        // The join waits for the encoder's copy of path: its number among the re-encoded tracks
        // (from 1) and their count.
        std::function<void(const QString& path, int number, int count)> Converting;
        // What of the first track's tag has no room in the output's (OutputTagWriter::Write).
        std::function<void(const QStringList& leftOut)> TagLeftOut;
        // A track has ended: the count of its frames in the output.
        std::function<void(std::size_t track, std::int64_t frames)> TrackCopied;
        // A seam whose gap stays, and why.
        std::function<void(const QString& warning)> SeamOpen;
        // What matching the loudness did to each track, in join order.
        std::function<void(const std::vector<TrackMatch>& matches)> Matched;
    };

    // What a chapter table can list: its entry count is one byte.
    static constexpr int MaxChapters = 255;

    explicit JoinPlan(JoinRequest request);

    // The format the re-encoded tracks get; none when every track is copied as it is.
    const std::optional<FormatTarget>& Target() const { return target_; }
    const std::vector<PlannedConversion>& Conversions() const { return conversions_; }
    // The reasons tracks[track] is re-encoded; none when it is copied.
    const PlannedConversion* ConversionOf(std::size_t track) const;
    const std::vector<JoinRefusal>& Refusals() const { return refusals_; }
    bool CanRun() const { return refusals_.empty(); }
    // Throws the first refusal, naming its file.
    void RequireRunnable() const;
    // The joined audio's length, from the tracks' times and trims, less ClosedGapsTime().
    TimeSpan OutputTime() const;
    // What closing the gaps takes out of the length: the frames of the joins that close
    // (ClosedJoins); zero without the option.
    TimeSpan ClosedGapsTime() const;
    const JoinRequest& Request() const { return request_; }

    // Walks the tracks read only in part, so that every answer rests on their exact figures;
    // fails, naming the file, where one cannot be walked.
    void MakeExact();

    // Both run on the request's own tracks: those read only in part end with their walk's
    // figures, and without the walk once copied.
    // Joins into Request().Output, and writes its cue sheet when asked; where the tracks went,
    // or none when stopped. Fails with the first refusal before anything is written. Once.
    std::optional<JoinLayout> Run(const ProgressCallback& progress, const Events& events);
    // Joins into output, from its current position (a pipe or standard output is never sought);
    // false when stopped. Once.
    bool Run(QIODevice& output, const ProgressCallback& progress, const Events& events);

private:
    void Decide();
    void Refuse(const QString& path, const QString& reason);
    void RefuseTrims();
    void RefuseTag();
    void RefuseOutput();
    void RefuseConversions();
    struct Running;
    void CheckWalked(std::size_t track, JoinTrack& walked, const FormatTarget& estimated,
                     Running& running);
    void Prepare(Running& running, const Events& events);
    std::unique_ptr<TemporaryFile> ConvertLate(const JoinTrack& track, const Events& events) const;

    JoinRequest request_;
    std::optional<FormatTarget> target_;
    std::vector<PlannedConversion> conversions_;
    std::vector<JoinRefusal> refusals_;
};

} // namespace Corvane::Tessellon::Presentation
