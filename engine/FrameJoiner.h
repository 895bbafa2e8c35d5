#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

class TemporaryFile;
class TrackItem;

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
};

// Joins tracks into one MP3 file by copying whole MPEG audio frames, without decoding them.
class FrameJoiner {
public:
    // Takes a percentage from 0 to 100; returns true to ask the join to stop.
    using ProgressCallback = std::function<bool(int percent)>;

    FrameJoiner() = delete;

    // Joins into the file at output, replacing an existing one. A stop leaves no output file.
    static void Join(const QList<TrackItem*>& inputFiles, const QString& output,
                     const ProgressCallback& progressCallback, const JoinOptions& options = {});
    // Joins into output from its current position; false when the callback asked to stop.
    static bool Join(const QList<TrackItem*>& inputFiles, QIODevice& output,
                     const ProgressCallback& progressCallback, const JoinOptions& options = {});

    // Gives every track that differs from the tracks' common format a pending conversion.
    static void HarmoniseFormats(const QList<TrackItem*>& inputFiles);
    // Re-encodes the track's own file into a temporary file, which becomes its TempFile when the
    // encoder succeeds. Fails, naming the track, when the encoder's copy is no MP3 file.
    static void ConvertTrack(TrackItem& track, int bitRate, int sampleRate, bool mono = false);
    // Re-encodes the file at path into a new temporary file, in stereo unless mono (a mono file
    // becomes stereo). Fails, naming path, when the encoder is missing or fails or its copy is
    // not in the format asked for; throws JoinStopped once stopRequested returns true, after
    // killing the encoder.
    static std::unique_ptr<TemporaryFile>
    ConvertToTemporary(const QString& path, int bitRate, int sampleRate, bool mono,
                       const std::function<bool()>& stopRequested);
};

} // namespace Corvane::Tessellon::Presentation
