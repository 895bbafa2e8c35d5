#pragma once

#include <QList>
#include <QString>
#include <functional>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

class TrackItem;

struct JoinOptions {
    // Leaves out the Xing, Info and VBRI frames of every track but the first, which decoders
    // would otherwise play as a frame of silence at each join.
    bool Gapless = false;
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
    static void ConvertTrack(TrackItem& track, int bitRate, int sampleRate);
};

} // namespace Corvane::Tessellon::Presentation
