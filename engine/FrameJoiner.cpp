// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"

#include "engine/CutRelayer.h"
#include "engine/FinishJoin.h"
#include "engine/FrameLocator.h"
#include "engine/FrameSelection.h"
#include "engine/JoinStopped.h"
#include "engine/JoinTrack.h"
#include "engine/JoinedOutput.h"
#include "engine/LayoutRecorder.h"
#include "engine/SeamCloser.h"
#include "engine/SinglePassCopy.h"
#include "engine/TrackWalks.h"
#include "engine/XingFrameCounter.h"
#include "platform/framework/Failure.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/OutputFile.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/TimeFormat.h"
#include "platform/mp3/Id3v2Header.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/mp3/OrphanedFrames.h"
#include "platform/mp3/SilentFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

// A track's file, open for copying, with its frames as a walk found them.
struct TrackSource {
    std::unique_ptr<FileWindow> opened; // unless a copy in one pass holds the file
    FileWindow* file = nullptr;
    std::shared_ptr<const FrameIndex> index;
};

// A track is joined as it was read: its walk then serves, and its figures in the list hold.
// A converted copy is walked now.
TrackSource OpenSource(const JoinTrack& track, const TemporaryFile* copy) {
    if (!copy) {
        auto file = std::make_unique<FileWindow>(track.FullName);
        if (file->Stamp() != track.Stamp)
            FileStamp::FailChanged(track.FullName);
        FileWindow* window = file.get();
        return {std::move(file), window, track.Frames};
    }
    const QString path = copy->FileName();
    auto file = std::make_unique<FileWindow>(path);
    FileWindow* window = file.get();
    TrackSource source{std::move(file), window, nullptr};
    const Mp3FileReader reader(path);
    reader.RequireAudio();
    source.index = reader.SharedIndex();
    if (source.file->Stamp() != source.index->Stamp)
        source.file->FailChanged();
    return source;
}

// The first track's Xing or Info header serves for the output when it can count the frames,
// carries a LAME tag for the delay and padding, and its frame has the format of the audio frames;
// a VBRI header, whose count readers take each in their own way, never does. Any other header
// frame of the first track gives way to a new one.
bool HeaderServes(const FrameIndex& index) {
    if (!index.Xing || !index.Xing->Frames() || !index.Xing->HasLameTag())
        return false;
    const Mp3FrameHeader frame = index.Xing->Mp3Frame().Header();
    const Mp3FrameHeader& audio = index.FirstAudioHeader();
    return frame.Agrees(audio) &&
           (frame.Channels() == ChannelMode::Mono) == (audio.Channels() == ChannelMode::Mono);
}

// A trim that keeps no time of the track is a mistake to report, not an empty track to join.
[[noreturn]] void FailEmptyTrim(const JoinTrack& track, bool trimsEnd) {
    const TimeSpan start = track.StartTime;
    const TimeSpan end = trimsEnd ? track.EffectiveEndTime : track.Time;
    throw std::runtime_error(
        FrameJoiner::tr("start %1, end %2 leaves nothing of %3")
            .arg(TimeFormat::FormatTime(start), TimeFormat::FormatTime(end), track.FullName)
            .toStdString());
}

FrameSelection::Trim TrimOf(const JoinTrack& track, const FrameIndex& index, bool first,
                            bool keepHeaders) {
    const TimeSpan end = track.EffectiveEndTime;
    const bool serves = first && HeaderServes(index);
    // An end at or past the track's duration is no trim.
    const bool trimsEnd = !end.IsZero() && end < track.Time;
    if (track.StartTime >= (trimsEnd ? end : track.Time))
        FailEmptyTrim(track, trimsEnd);
    // Trim times count on the audio as it plays: after the encoder's and the decoder's delay,
    // which gapless players skip, where a LAME tag tells them; else from the first decoded sample.
    const auto delay = index.Xing ? index.Xing->EncoderDelay() : std::nullopt;
    const int rate = index.FirstAudioHeader().SampleRate();
    return {.Start = track.StartTime,
            .End = end,
            .TrimsEnd = trimsEnd,
            .KeepFirst = serves,
            .SkipInfoFrame = first ? !serves : !keepHeaders,
            .Lead = rate == 0 || !delay ? 0
                                        : (*delay + FrameSelection::DecoderDelay) *
                                              (FrameIndex::UnitsPerSecond / rate)};
}

std::vector<FrameSelection::Piece> SelectFrames(const JoinTrack& track, const FrameIndex& index,
                                                const FrameSelection::Trim& trim) {
    auto pieces = FrameSelection::Select(index, trim);
    if (!FrameSelection::HasAudio(index, pieces))
        FailEmptyTrim(track, trim.TrimsEnd);
    return pieces;
}

// The output's delay and padding, which gapless players skip: the first track's own, or what
// puts its start on the sample asked; the last track's own, or what ends it on the sample asked.
// A last track without a LAME tag ends where its frames do, less the decoder's delay, which no
// decoder plays and readers must not count. A first track without a LAME tag plays from its
// first decoded sample: players skip the silent frame before it, less the decoder's delay.
int OutputDelay(const FrameIndex& index, const FrameSelection::Trim& trim,
                std::vector<FrameSelection::Piece>& pieces, int silentSamples) {
    if (trim.Start > TimeSpan::Zero())
        return FrameSelection::StartDelay(index, trim, pieces);
    if (const auto delay = index.Xing ? index.Xing->EncoderDelay() : std::nullopt)
        return *delay;
    return silentSamples > 0 ? silentSamples - FrameSelection::DecoderDelay : 0;
}

int OutputPadding(const FrameIndex& index, const FrameSelection::Trim& trim,
                  const std::vector<FrameSelection::Piece>& pieces) {
    if (trim.TrimsEnd)
        return FrameSelection::EndPadding(index, trim, pieces);
    const auto padding = index.Xing ? index.Xing->Padding() : std::nullopt;
    return padding.value_or(FrameSelection::DecoderDelay);
}

// Writes the first frames after a cut with their main data re-laid; the frames it replaced.
std::int64_t WriteRelaid(TrackSource& source, const FrameSelection::Piece& piece, JoinedOutput& out,
                         XingFrameCounter& counter, bool& changedBitRate) {
    const auto relaid = CutRelayer::Relay(*source.file, *source.index, piece.First, piece.End);
    const auto& frames = relaid.Frames;
    if (frames.Frames == 0)
        return 0;
    counter.CountFrameBytes(out.Position(), frames.Bytes, frames.Frames, relaid.UnitsPerFrame);
    out.Write(frames.Bytes);
    changedBitRate = changedBitRate || frames.ChangedBitRate;
    return frames.Frames;
}

// Copies the selected frames, and tells the counter where they went and how long they last;
// true when frames after a cut got another bitrate.
bool CopyFrames(TrackSource& source, const std::vector<FrameSelection::Piece>& pieces,
                JoinedOutput& out, XingFrameCounter& counter) {
    const FrameIndex& index = *source.index;
    FrameLocator locator(index, *source.file);
    const auto& checkpoints = index.Checkpoints();
    bool changedBitRate = false;
    for (auto piece : pieces) {
        if (piece.First > 0)
            piece.First += WriteRelaid(source, piece, out, counter, changedBitRate);
        locator.ForEachRange(
            piece.First, piece.End,
            [&](const FrameRun& run, std::int64_t first, std::int64_t end, std::int64_t offset,
                std::int64_t bytes) {
                const std::int64_t outputStart = out.Position();
                out.Copy(*source.file, offset, bytes);
                // Split at the walk's checkpoints, or at every frame while the counter wants
                // that, so that the seek table knows where frames begin.
                const auto units = FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate);
                std::int64_t from = first;
                std::int64_t fromOffset = offset;
                while (from < end) {
                    const bool oneByOne = counter.CountsOneByOne();
                    const std::int64_t next =
                        oneByOne ? from + 1
                                 : std::min(end, (from / FrameIndex::CheckpointInterval + 1) *
                                                     FrameIndex::CheckpointInterval);
                    const std::int64_t nextOffset =
                        next == end ? offset + bytes
                        : oneByOne  ? locator.FrameEnd(run, fromOffset)
                                    : checkpoints[static_cast<std::size_t>(
                                         next / FrameIndex::CheckpointInterval)];
                    counter.CountFrames(outputStart + (fromOffset - offset),
                                        nextOffset - fromOffset, next - from, units);
                    from = next;
                    fromOffset = nextOffset;
                }
            });
    }
    return changedBitRate;
}

// The first track's leading ID3v2 tag alone: whatever else lies before its first frame would
// stand between the tag and the output's header frame, where readers then miss that frame. A tag
// whose size runs past the first frame would, in the longer output, swallow the first frames: it
// is made to end where the tag's bytes end.
void CopyHeaderData(TrackSource& source, JoinedOutput& out) {
    const std::int64_t length = source.index->HeaderDataLength;
    auto head = source.file->Read(0, std::min(length, Id3v2Header::Size));
    const auto tag = Id3v2Header::Parse(head);
    if (!tag)
        return;
    const std::int64_t size = length - Id3v2Header::Size;
    if (tag->TagSize() > length && size < (1 << 28)) {
        head[5] &= ~0x10; // no footer is where it would be
        Id3v2Header::WriteBodySize(static_cast<std::uint32_t>(size), head);
        out.Write(head);
        out.Copy(*source.file, Id3v2Header::Size, size);
        return;
    }
    out.Copy(*source.file, 0, std::min(length, tag->TagSize()));
}

// Whether a gapless player, told a delay by the new header, would skip the decoder's delay of a
// first track that starts uncut and without a LAME tag: played alone, it skips nothing.
bool NeedsSilentFrame(const FrameIndex& index, const FrameSelection::Trim& trim) {
    return trim.Start.IsZero() && !(index.Xing && index.Xing->EncoderDelay());
}

// The first audio frame's header as the track's file has it.
std::array<std::uint8_t, Mp3FrameHeader::Size> FirstAudioHeader(TrackSource& source) {
    FrameLocator locator(*source.index, *source.file);
    const std::int64_t first = source.index->HasInfoFrame() ? 1 : 0;
    std::int64_t offset = 0;
    locator.ForEachRange(first, first + 1,
                         [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t at,
                             std::int64_t) { offset = at; });
    const auto bytes = source.file->Read(offset, Mp3FrameHeader::Size);
    if (bytes.size() != Mp3FrameHeader::Size)
        source.file->FailChanged();
    std::array<std::uint8_t, Mp3FrameHeader::Size> header{};
    std::copy(bytes.begin(), bytes.end(), header.begin());
    return header;
}

// The first track's header data, then its Xing or Info frame or a new one, and after a new one
// the silent frame that a first track may need; that frame's samples, 0 without it. A delay
// cannot be negative: a silent frame takes the decoder's delay instead of the track's first
// samples.
int StartOutput(TrackSource& source, const FrameSelection::Trim& trim, const JoinOptions& options,
                JoinedOutput& out, XingFrameCounter& counter) {
    const FrameIndex& index = *source.index;
    if (options.HeaderData)
        out.Write(*options.HeaderData);
    else
        CopyHeaderData(source, out);
    if (HeaderServes(index)) {
        counter.AddInput(index.Xing, 0, out.Position());
        return 0;
    }
    // Players need a header to know the length, to seek and to find the delay and padding.
    const Mp3FrameHeader& format = index.FirstAudioHeader();
    const auto xing = XingHeader::Create(format);
    counter.AddInput(xing, 0, out.Position());
    if (!xing)
        return 0;
    const auto frame = xing->Mp3Frame().RawData();
    counter.CountFrames(out.Position(), static_cast<std::int64_t>(frame.size()), 1, 0);
    out.Write(frame);
    if (!NeedsSilentFrame(index, trim))
        return 0;
    const auto silent = SilentFrame::Like(FirstAudioHeader(source));
    if (silent.empty())
        return 0;
    counter.CountFrames(out.Position(), static_cast<std::int64_t>(silent.size()), 1,
                        FrameIndex::UnitsPerFrame(format.SampleCount(), format.SampleRate()));
    out.Write(silent);
    return format.SampleCount();
}

// The first frames of a track that starts the output after a silent frame, silenced where their
// main data begin before the track: played alone, they decode as silence, and after the silent
// frame they would take its zeros for their reservoir and play noise. piece: the track's first
// frames, copied from position on.
void SilenceOrphans(TrackSource& source, const FrameSelection::Piece& piece, std::int64_t position,
                    JoinedOutput& out) {
    FrameLocator locator(*source.index, *source.file);
    std::int64_t offset = -1, bytes = 0;
    locator.ForEachRange(
        piece.First, std::min<std::int64_t>(piece.End, piece.First + OrphanedFrames::MaxFrames),
        [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t at, std::int64_t length) {
            if (offset < 0)
                offset = at, bytes = length;
        });
    if (offset < 0)
        return;
    const auto frames = source.file->Read(offset, bytes);
    for (auto& frame : OrphanedFrames::Silence(frames))
        out.Overwrite(position + frame.Offset, std::move(frame.Bytes));
}

// A track read only in part is copied in one pass over its file where whole frames go out in file
// order: no trim, no seam to close, and an output that can take the frames out again should the
// walk find that the track must be re-encoded after all. The first track is walked before its
// copy, since the output's header frame starts from its walk.
bool CopiedInOnePass(const JoinTrack& track, std::size_t i, const JoinedOutput& out,
                     const JoinOptions& options) {
    return i > 0 && !track.Frames && out.CanCutBack() && !options.CloseGaps &&
           track.StartTime.IsZero() &&
           (track.EffectiveEndTime.IsZero() || track.EffectiveEndTime == track.Time);
}

// Joins every track; true when the callback asked to stop before a track.
bool JoinTracks(std::vector<JoinTrack>& inputFiles, QIODevice& output,
                const FrameJoiner::ProgressCallback& progressCallback, const JoinOptions& options,
                JoinLayout* layout) {
    JoinedOutput out(output, options.StopRequested);
    if (out.Planned() && (options.MeasureLoudness || options.MatchLoudness))
        throw std::logic_error("join: loudness is measured in a file only");
    const std::int64_t headerPosition = out.Position();
    LayoutRecorder recorder;
    QStringList names;
    int sampleRate = 0;
    int channels = 2;
    std::optional<TrackWalks> walks;
    const auto onePass = [&](std::size_t i) {
        return CopiedInOnePass(inputFiles[i], i, out, options);
    };
    // A planned join copies only once every track is walked: the walks need not wait for it.
    bool walkFirst = false;
    for (std::size_t i = 0; i < inputFiles.size() && !walkFirst; ++i)
        walkFirst = !inputFiles[i].Frames && !onePass(i);
    if (walkFirst)
        walks.emplace(
            inputFiles, [](const JoinTrack& track) { return track.WalkFile(); }, !out.Planned(),
            onePass);
    XingFrameCounter counter;
    // The seams gather their frames as the loop below selects them.
    SeamCloser seams(
        options.CloseGaps, inputFiles,
        [&options](const JoinTrack& track, std::size_t i,
                   std::vector<FrameSelection::Piece>& pieces) {
            const auto trim = TrimOf(track, *track.Frames, i == 0, options.KeepHeaders);
            pieces = SelectFrames(track, *track.Frames, trim);
            if (i == 0) // a start cut moves the first piece; the silent frame does not
                OutputDelay(*track.Frames, trim, pieces, 0);
            return trim;
        },
        options.Warning, options.StopRequested);
    int encoderDelay = 0;
    int padding = 0;
    int silentSamples = 0; // of the frame that may stand before the first track
    // Whether the output's audio frames vary in bitrate, as copied (converted tracks are
    // constant at the bitrate they were given).
    bool variesInBitRate = false;
    std::optional<int> bitRate;
    std::vector<std::unique_ptr<TemporaryFile>> planned;
    const auto count = static_cast<int>(inputFiles.size());
    for (int i = 0; i < count; ++i) {
        if (progressCallback && progressCallback(static_cast<int>(std::int64_t(i) * 100 / count)))
            return true;
        JoinTrack& track = inputFiles[static_cast<std::size_t>(i)];
        const bool walkedNow = !track.Frames;
        const std::int64_t trackPosition = out.Position();
        const std::int64_t trackUnits = counter.Units();
        std::optional<SinglePassCopy> pass;
        if (onePass(static_cast<std::size_t>(i))) {
            counter.Mark();
            pass.emplace(track, !options.KeepHeaders, out, counter, options.StopRequested);
            track.TakeWalk(pass->Frames());
        } else if (walkedNow) {
            track.TakeWalk(walks->Await(static_cast<std::size_t>(i)));
        }
        if (walkedNow && options.Walked)
            options.Walked(static_cast<std::size_t>(i), track);
        std::unique_ptr<TemporaryFile> copy =
            options.ConvertedCopy ? options.ConvertedCopy(static_cast<std::size_t>(i)) : nullptr;
        // The frames the pass wrote stay, unless its walk found that the track must be
        // re-encoded: the converted copy then takes their place.
        bool kept = pass && !copy;
        if (pass && copy) {
            out.CutBack(trackPosition);
            counter.Restore();
            pass.reset();
        }
        TrackSource source = pass ? TrackSource{nullptr, &pass->File(), pass->Frames()}
                                  : OpenSource(track, copy.get());
        const FrameIndex& index = *source.index;
        variesInBitRate = variesInBitRate || index.IsVariableBitRate() ||
                          bitRate.value_or(index.BitRate()) != index.BitRate();
        bitRate = index.BitRate();
        const auto trim = TrimOf(track, index, i == 0, options.KeepHeaders);
        auto pieces = SelectFrames(track, index, trim);
        // A time counted from the end lands on the walk's exact length, and may trim after all:
        // the frames selected go out instead.
        if (kept && (pieces.size() != 1 || pieces.front().First != pass->First() ||
                     pieces.front().End != index.Frames())) {
            out.CutBack(trackPosition);
            counter.Restore();
            kept = false;
        }
        if (i == 0) {
            silentSamples = StartOutput(source, trim, options, out, counter);
            encoderDelay = OutputDelay(index, trim, pieces, silentSamples);
            sampleRate = index.FirstAudioHeader().SampleRate();
            channels = index.FirstAudioHeader().Channels() == ChannelMode::Mono ? 1 : 2;
        }
        const SeamCloser::Start start =
            i == 0 ? SeamCloser::Start{out.Position(), counter.Units(), std::nullopt, 0}
            : kept ? SeamCloser::Start{trackPosition, trackUnits, std::nullopt, 0}
                   : seams.Open(static_cast<std::size_t>(i), track.FullName, *source.file, index,
                                trim, pieces, out, counter);
        recorder.TrackStarts(start.Position, start.Units,
                             start.LeadIn.value_or(FrameIndex::UnitsPerFrame(
                                 FrameSelection::LeadIn(index, trim, pieces),
                                 index.FirstAudioHeader().SampleRate())));
        variesInBitRate =
            variesInBitRate || (start.SeamBitRate != 0 && start.SeamBitRate != index.BitRate());
        if (i < count - 1 && !kept)
            seams.HoldBack(track.FullName, *source.file, index, trim, pieces);
        // Only loudness names the tracks as it finishes: no list of them for a plain join.
        if (options.MeasureLoudness || options.MatchLoudness)
            names << track.FullName;
        if (!kept)
            variesInBitRate = CopyFrames(source, pieces, out, counter) || variesInBitRate;
        if (i == 0 && silentSamples > 0)
            SilenceOrphans(source, pieces.front(), start.Position, out);
        out.EndTrack(track.FullName, track.Stamp);
        if (options.TrackCopied)
            options.TrackCopied(static_cast<std::size_t>(i),
                                std::accumulate(pieces.begin(), pieces.end(), std::int64_t(0),
                                                [](std::int64_t n, const auto& piece) {
                                                    return n + piece.End - piece.First;
                                                }));
        // A file rewritten in place while it was copied, or replaced while it was converted.
        if (copy)
            FileStamp::RequireUnchanged(track.FullName, track.Stamp);
        else
            source.file->RequireUnchanged();
        if (i == count - 1)
            padding = OutputPadding(index, trim, pieces);
        // A walk of the join's own is no longer needed: memory stays flat however many tracks.
        if (walkedNow)
            track.Frames.reset();
        // A planned join reads the converted copies again as it finishes.
        if (copy && out.Planned())
            planned.push_back(std::move(copy));
    }
    counter.Describe(variesInBitRate, bitRate.value_or(0), encoderDelay, padding);
    if (auto frame = counter.Update(out.Position()); !frame.empty())
        out.Overwrite(counter.XingPosition(), std::move(frame));
    const JoinLayout placed = recorder.Finish(
        out.Position(), counter.Units(), counter.EncoderDelay(), counter.Padding(), sampleRate);
    FinishJoin(out, headerPosition, placed, channels, names, options);
    out.Finish();
    if (layout)
        *layout = placed;
    return false;
}

} // namespace

std::optional<JoinLayout> FrameJoiner::Join(std::vector<JoinTrack>& inputFiles,
                                            const QString& output,
                                            const ProgressCallback& progressCallback,
                                            const JoinOptions& options) {
    RefuseOutputAmongInputs(
        inputFiles.size(),
        [&inputFiles](std::size_t i) -> const QString& { return inputFiles[i].FullName; }, output);
    const QFileInfo existing(output);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        Fail(output, tr("not a regular file (a device, a pipe or a socket); choose another output "
                        "file"));
    if (existing.exists() && !options.ReplaceExisting)
        Fail(output, tr("already exists; it was left as it was"));
    if (existing.exists()) {
        if (const QString reason = OutputFile::WhyNotReplaceable(output); !reason.isEmpty())
            Fail(output, tr("could not be replaced: %1; choose another output file").arg(reason));
    }
    // Written beside the output and named once complete, so that an old file survives a join
    // that fails or is stopped.
    OutputFile file(output, options.ReplaceExisting);
    file.Open();
    JoinLayout layout;
    if (!Join(inputFiles, file.Device(), progressCallback, options, &layout))
        return std::nullopt;
    file.Commit();
    return layout;
}

bool FrameJoiner::Join(std::vector<JoinTrack>& inputFiles, QIODevice& output,
                       const ProgressCallback& progressCallback, const JoinOptions& options,
                       JoinLayout* layout) {
    try {
        if (JoinTracks(inputFiles, output, progressCallback, options, layout))
            return false;
    } catch (const JoinStopped&) {
        return false;
    }
    return !(progressCallback && progressCallback(100));
}

// The output is looked up once: where it does not exist, it is none of the inputs, which then
// need no look-up at all.
QString FrameJoiner::SameFileAmong(std::size_t count, const InputPath& input,
                                   const QString& output) {
    struct stat out {};
    if (::stat(QFile::encodeName(output).constData(), &out) != 0)
        return {};
    for (std::size_t i = 0; i < count; ++i) {
        const QString& path = input(i);
        struct stat in {};
        if (::stat(QFile::encodeName(path).constData(), &in) == 0 && in.st_dev == out.st_dev &&
            in.st_ino == out.st_ino)
            return path;
    }
    return {};
}

QString FrameJoiner::OutputIsInputText(const QString& input) {
    return tr("the output file is the track %1; choose another output file")
        .arg(QDir::toNativeSeparators(input));
}

// Replacing the output must never delete one of the tracks, however its path is spelt.
std::vector<FrameJoiner::Range> FrameJoiner::CopiedAudio(const JoinTrack& track, bool first,
                                                         bool keepHeaders) {
    const FrameIndex& index = *track.Frames;
    FileWindow file(track.FullName);
    FrameLocator locator(index, file);
    std::vector<Range> ranges;
    for (const auto& piece : SelectFrames(track, index, TrimOf(track, index, first, keepHeaders)))
        locator.ForEachRange(piece.First, piece.End,
                             [&](const FrameRun& run, std::int64_t, std::int64_t,
                                 std::int64_t offset, std::int64_t bytes) {
                                 if (run.SamplesPerFrame > 0)
                                     ranges.push_back({offset, offset + bytes});
                             });
    return ranges;
}

void FrameJoiner::RefuseOutputAmongInputs(std::size_t count, const InputPath& input,
                                          const QString& output) {
    if (const QString same = SameFileAmong(count, input, output); !same.isEmpty())
        Fail(output, OutputIsInputText(same));
}

} // namespace Corvane::Tessellon::Presentation
