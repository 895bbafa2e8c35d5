// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "engine/JoinOptions.h"
#include "engine/JoinTrack.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

// Joins tracks into one MP3 file by copying whole MPEG audio frames, without decoding them.
class FrameJoiner {
    Q_DECLARE_TR_FUNCTIONS(FrameJoiner)

public:
    // Takes a percentage from 0 to 100; returns true to ask the join to stop.
    using ProgressCallback = std::function<bool(int percent)>;

    FrameJoiner() = delete;

    // Both take the tracks as snapshots (JoinTrack::Of, on the tracks' thread), so that they can
    // run on any thread. The join plan decides what is converted and runs the encoder; the join
    // only takes the copies it is given (JoinOptions::ConvertedCopy). The tracks are joined in
    // place, never copied: one read only in part takes its walk's figures (TakeWalk) and drops
    // the walk once it is copied. A caller with no further use for them hands them over.
    // Joins into the file at output, replacing an existing one as options allow; where the
    // tracks went once the output is in place. A stop leaves no output file, and none is given
    // then. Fails, naming output, when it is one of the tracks or no regular file, or when an
    // existing file may not or cannot be replaced.
    static std::optional<JoinLayout> Join(std::vector<JoinTrack>& inputFiles, const QString& output,
                                          const ProgressCallback& progressCallback,
                                          const JoinOptions& options = {});
    static std::optional<JoinLayout> Join(std::vector<JoinTrack>&& inputFiles,
                                          const QString& output,
                                          const ProgressCallback& progressCallback,
                                          const JoinOptions& options = {}) {
        return Join(inputFiles, output, progressCallback, options);
    }
    // Joins into output from its current position; false when the callback asked to stop.
    // layout, when given, learns where the tracks went. A sequential output (a pipe, standard
    // output) is never sought: it gets its first byte once every track is walked and converted
    // and the header frames are known, and then the bytes a file would get.
    static bool Join(std::vector<JoinTrack>& inputFiles, QIODevice& output,
                     const ProgressCallback& progressCallback, const JoinOptions& options = {},
                     JoinLayout* layout = nullptr);
    static bool Join(std::vector<JoinTrack>&& inputFiles, QIODevice& output,
                     const ProgressCallback& progressCallback, const JoinOptions& options = {},
                     JoinLayout* layout = nullptr) {
        return Join(inputFiles, output, progressCallback, options, layout);
    }

    // A byte range of a file, [Begin, End).
    struct Range {
        std::int64_t Begin = 0;
        std::int64_t End = 0;
    };
    // The audio frames of track's file that a join copies, track being walked (Frames); first:
    // it starts the output. Frames re-laid after a cut count as the ones they stand for. Fails,
    // naming the file, where the trims leave nothing.
    static std::vector<Range> CopiedAudio(const JoinTrack& track, bool first, bool keepHeaders);

    // The path of input i of count, so that a check of tens of thousands of inputs builds no
    // list of their paths.
    using InputPath = std::function<const QString&(std::size_t i)>;
    // Fails, naming output and the input, when output is one of the count inputs, however it is
    // spelt.
    static void RefuseOutputAmongInputs(std::size_t count, const InputPath& input,
                                        const QString& output);
    // The input that output is, however either is spelt; empty when none.
    static QString SameFileAmong(std::size_t count, const InputPath& input, const QString& output);
    // Why output cannot be the track input.
    static QString OutputIsInputText(const QString& input);
};

} // namespace Corvane::Tessellon::Presentation
