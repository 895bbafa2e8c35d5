// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"
#include "engine/JoinTrack.h"
#include "platform/tags/JoinedAudioTag.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

class TemporaryFile;

struct JoinOptions {
    // Keeps the Xing, Info and VBRI frames of every track but the first, which decoders play as a
    // frame of silence at each join; by default they are left out.
    bool KeepHeaders = false;
    // Asked while a track is copied or converted, from any thread: true stops the join there
    // as a stop at a progress report would.
    std::function<bool()> StopRequested;
    // Written instead of the first track's header data: the output's own tag, so that writing
    // it after the join never moves the frames.
    std::optional<std::vector<std::uint8_t>> HeaderData;
    // Told, on the join's thread, when the join comes to a track that the encoder converts:
    // the track's path, its number among the converted tracks (from 1) and their count. The
    // join may wait for the encoder from then on.
    std::function<void(const QString& path, int number, int count)> Converting;
    // Whether the join into a path may replace a file there. Without it, an existing file is
    // refused at the start, and one that appears during the join is kept and fails the join.
    bool ReplaceExisting = true;
    // The bitrate, kbit/s, that conversions target; 0 takes the common format's.
    int ConversionBitRate = 0;
    // A join that would need a conversion fails instead, naming each such track and why.
    bool RefuseConversions = false;
    // Decodes the frames written on every core and measures their loudness for FinalHeaderData;
    // the output must then be a file that is not sequential.
    bool MeasureLoudness = false;
    // Called once every frame is written, before the output is complete, with where the tracks
    // went and, when measured, their loudness; its bytes replace HeaderData, which must be given,
    // and must be as long (a tag whose chapters point there).
    std::function<std::vector<std::uint8_t>(const JoinLayout&,
                                            const std::optional<JoinedAudioTag::Loudness>&)>
        FinalHeaderData;
};

// Joins tracks into one MP3 file by copying whole MPEG audio frames, without decoding them.
class FrameJoiner {
    Q_DECLARE_TR_FUNCTIONS(FrameJoiner)

public:
    // Takes a percentage from 0 to 100; returns true to ask the join to stop.
    using ProgressCallback = std::function<bool(int percent)>;

    FrameJoiner() = delete;

    // Both take the tracks as snapshots (JoinTrack::Of, on the tracks' thread), so that they can
    // run on any thread; the join keeps its conversions in them and ends them however it ends.
    // Joins into the file at output, replacing an existing one as options allow; where the
    // tracks went once the output is in place. A stop leaves no output file, and none is given
    // then. Fails, naming output, when it is one of the tracks or no regular file, or when an
    // existing file may not or cannot be replaced.
    static std::optional<JoinLayout> Join(std::vector<JoinTrack> inputFiles, const QString& output,
                                          const ProgressCallback& progressCallback,
                                          const JoinOptions& options = {});
    // Joins into output from its current position; false when the callback asked to stop.
    // layout, when given, learns where the tracks went. A sequential output (a pipe, standard
    // output) is never sought: it gets its first byte once every track is walked and converted
    // and the header frames are known, and then the bytes a file would get.
    static bool Join(std::vector<JoinTrack> inputFiles, QIODevice& output,
                     const ProgressCallback& progressCallback, const JoinOptions& options = {},
                     JoinLayout* layout = nullptr);

    // Fails, naming output and the input, when output is one of inputs, however it is spelt.
    static void RefuseOutputAmongInputs(const QStringList& inputs, const QString& output);
    // Gives every track that differs from the tracks' common format a pending conversion.
    // bitRate as JoinOptions::ConversionBitRate.
    static void HarmoniseFormats(std::vector<JoinTrack>& inputFiles, int bitRate = 0);
    // Re-encodes the track's own file into a temporary file, which becomes its TempFile when the
    // encoder succeeds. Fails, naming the track, when the encoder's copy is no MP3 file.
    static void ConvertTrack(JoinTrack& track, int bitRate, int sampleRate, bool mono = false);
    // Re-encodes the file at path into a new temporary file, in stereo unless mono (a mono file
    // becomes stereo). Fails, naming path, when the encoder is missing or fails or its copy is
    // not in the format asked for; throws JoinStopped once stopRequested returns true, after
    // killing the encoder.
    static std::unique_ptr<TemporaryFile>
    ConvertToTemporary(const QString& path, int bitRate, int sampleRate, bool mono,
                       const std::function<bool()>& stopRequested);
};

} // namespace Corvane::Tessellon::Presentation
