// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"

#include "engine/ConversionQueue.h"
#include "engine/CutRelayer.h"
#include "engine/FinishJoin.h"
#include "engine/FormatTarget.h"
#include "engine/FrameLocator.h"
#include "engine/FrameSelection.h"
#include "engine/JoinStopped.h"
#include "engine/JoinTrack.h"
#include "engine/JoinedOutput.h"
#include "engine/LayoutRecorder.h"
#include "engine/StereoCopy.h"
#include "engine/TrackWalks.h"
#include "engine/XingFrameCounter.h"
#include "platform/framework/ArgumentTemplate.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/Failure.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/OutputFile.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/TimeFormat.h"
#include "platform/framework/ToolPath.h"
#include "platform/framework/WorkerPool.h"
#include "platform/mp3/Id3v2Header.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool IsMono(const FrameIndex& index) {
    return index.FirstAudioHeader().Channels() == ChannelMode::Mono;
}

std::optional<FormatTarget> CommonTarget(const std::vector<JoinTrack>& inputFiles, int bitRate) {
    std::vector<FormatTarget> formats;
    formats.reserve(inputFiles.size());
    for (const JoinTrack& track : inputFiles)
        formats.push_back(track.Format);
    return FormatTarget::CommonFormat(formats, bitRate);
}

void RefuseConversions(const std::vector<JoinTrack>& inputFiles, const FormatTarget& target) {
    QStringList lines;
    for (const JoinTrack& track : inputFiles)
        if (target.Needs(track.Format))
            lines << QStringLiteral("  %1: %2")
                         .arg(track.FullName, target.Differences(track.Format).join("; "));
    //: %1 is the format, as "160 kbps, 48 kHz"; %2 lists the tracks, one a line, each with what
    //: it differs in.
    throw std::runtime_error(FrameJoiner::tr("the tracks cannot be joined without converting "
                                             "%n track(s) to %1:\n%2",
                                             nullptr, int(lines.size()))
                                 .arg(target.Text(), lines.join('\n'))
                                 .toStdString());
}

// A track's file, open for copying, with its frames as a walk found them.
struct TrackSource {
    std::unique_ptr<FileWindow> file;
    std::shared_ptr<const FrameIndex> index;
};

// The walk of a track that was read only in part, on any thread; a file changed since it was
// read is a changed input, whatever its walk finds.
std::shared_ptr<const FrameIndex> WalkEstimated(const JoinTrack& track) {
    std::shared_ptr<const FrameIndex> frames;
    try {
        const Mp3FileReader reader(track.FullName);
        reader.RequireAudio();
        frames = reader.SharedIndex();
    } catch (const std::runtime_error&) {
        FileStamp::RequireUnchanged(track.FullName, track.Stamp);
        throw;
    }
    if (frames->Stamp != track.Stamp)
        FileStamp::FailChanged(track.FullName);
    return frames;
}

// A conversion decides on every track's format: tracks read only in part are walked first.
void WalkEstimatedWhereConverted(std::vector<JoinTrack>& inputFiles, int bitRate) {
    if (!CommonTarget(inputFiles, bitRate))
        return;
    std::vector<std::size_t> estimated;
    for (std::size_t i = 0; i < inputFiles.size(); ++i)
        if (!inputFiles[i].Frames)
            estimated.push_back(i);
    auto walks = WorkerPool::RunInOrder<std::shared_ptr<const FrameIndex>>(
        estimated.size(), [&](std::size_t i) { return WalkEstimated(inputFiles[estimated[i]]); });
    for (std::size_t i = 0; i < estimated.size(); ++i)
        inputFiles[estimated[i]].TakeWalk(std::move(walks[i]));
}

// A track is joined as it was read: its walk then serves, and its figures in the list hold.
// A converted copy is walked now.
TrackSource OpenSource(const JoinTrack& track, const QString& path) {
    TrackSource source{std::make_unique<FileWindow>(path), nullptr};
    if (path == track.FullName) {
        if (source.file->Stamp() != track.Stamp)
            FileStamp::FailChanged(path);
        source.index = track.Frames;
        return source;
    }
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
    // Trim times count on the audio as it plays, after the encoder's and the decoder's delay.
    const int delay = index.Xing ? index.Xing->EncoderDelay().value_or(0) : 0;
    const int rate = index.FirstAudioHeader().SampleRate();
    return {.Start = track.StartTime,
            .End = end,
            .TrimsEnd = trimsEnd,
            .KeepFirst = serves,
            .SkipInfoFrame = first ? !serves : !keepHeaders,
            .Lead = rate == 0 ? 0
                              : (delay + FrameSelection::DecoderDelay) *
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
int OutputDelay(const FrameIndex& index, const FrameSelection::Trim& trim,
                std::vector<FrameSelection::Piece>& pieces) {
    if (trim.Start > TimeSpan::Zero())
        return FrameSelection::StartDelay(index, trim, pieces);
    return index.Xing ? index.Xing->EncoderDelay().value_or(0) : 0;
}

int OutputPadding(const FrameIndex& index, const FrameSelection::Trim& trim,
                  const std::vector<FrameSelection::Piece>& pieces) {
    if (trim.TrimsEnd)
        return FrameSelection::EndPadding(index, trim, pieces);
    return index.Xing ? index.Xing->Padding().value_or(0) : 0;
}

// Writes the first frames after a cut with their main data re-laid; the frames it replaced.
std::int64_t WriteRelaid(TrackSource& source, const FrameSelection::Piece& piece, JoinedOutput& out,
                         XingFrameCounter& counter, bool& changedBitRate) {
    const auto relaid = CutRelayer::Relay(*source.file, *source.index, piece.First, piece.End);
    const auto& frames = relaid.Frames;
    if (frames.Frames == 0)
        return 0;
    counter.CountFrames(out.Position(), static_cast<std::int64_t>(frames.Bytes.size()),
                        frames.Frames, relaid.UnitsPerFrame);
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
                // Split at the walk's checkpoints, so that the seek table knows where frames begin.
                const auto units = FrameIndex::UnitsPerFrame(run.SamplesPerFrame, run.SampleRate);
                std::int64_t from = first;
                std::int64_t fromOffset = offset;
                while (from < end) {
                    const std::int64_t next =
                        std::min(end, (from / FrameIndex::CheckpointInterval + 1) *
                                          FrameIndex::CheckpointInterval);
                    const std::int64_t nextOffset =
                        next == end ? offset + bytes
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

// Whether the output's audio frames will vary in bitrate: tracks to be converted become
// constant at the common bitrate.
bool OutputVariesInBitRate(const std::vector<JoinTrack>& inputFiles,
                           const std::optional<FormatTarget>& target) {
    std::optional<int> bitRate;
    for (const JoinTrack& track : inputFiles) {
        const bool converted = target && target->Needs(track.Format);
        if (!converted && track.Format.VariableBitRate)
            return true;
        const int rate = converted ? target->BitRate : track.Format.BitRate;
        if (bitRate.value_or(rate) != rate)
            return true;
        bitRate = rate;
    }
    return false;
}

QString FormatText(int bitRate, int sampleRate);

QString FormatText(const FormatTarget& format) {
    const QString text = FormatText(format.BitRate, format.SampleRate);
    //: %1 is a format, as "128 kbps, 44.1 kHz", whose bitrate varies.
    return format.VariableBitRate ? FrameJoiner::tr("%1, variable").arg(text) : text;
}

// The track just walked must leave the conversions chosen on the estimates of tracks read only
// in part as they were: its later frames may differ from its first ones, and the tracks before
// it are already in the output.
void ConfirmTarget(const std::vector<JoinTrack>& inputFiles, const JoinTrack& track,
                   const FormatTarget& estimated, const std::optional<FormatTarget>& target,
                   int bitRate) {
    if (CommonTarget(inputFiles, bitRate) == target)
        return;
    throw std::runtime_error(
        FrameJoiner::tr("%1: its frames are not all in the format of its first ones (%2 at first, "
                        "%3 in all); convert it to one format first")
            .arg(track.FullName, FormatText(estimated), FormatText(track.Format))
            .toStdString());
}

// The header data as it is, but for a leading ID3v2 tag whose size runs past it: in the longer
// output that size would fit and swallow the first frames, so it is made to end where the
// tag's bytes end.
void CopyHeaderData(TrackSource& source, JoinedOutput& out) {
    const std::int64_t length = source.index->HeaderDataLength;
    auto head = source.file->Read(0, std::min(length, Id3v2Header::Size));
    const auto tag = Id3v2Header::Parse(head);
    const std::int64_t size = length - Id3v2Header::Size;
    if (tag && tag->TagSize() > length && size < (1 << 28)) {
        head[5] &= ~0x10; // no footer is where it would be
        Id3v2Header::WriteBodySize(static_cast<std::uint32_t>(size), head);
        out.Write(head);
        out.Copy(*source.file, Id3v2Header::Size, size);
        return;
    }
    out.Copy(*source.file, 0, length);
}

// The first track's header data, then its Xing or Info frame or a new one.
void StartOutput(TrackSource& source, const JoinOptions& options, JoinedOutput& out,
                 XingFrameCounter& counter) {
    const FrameIndex& index = *source.index;
    if (options.HeaderData)
        out.Write(*options.HeaderData);
    else
        CopyHeaderData(source, out);
    if (HeaderServes(index)) {
        counter.AddInput(index.Xing, 0, out.Position());
        return;
    }
    // Players need a header to know the length, to seek and to find the delay and padding.
    const auto xing = XingHeader::Create(index.FirstAudioHeader());
    counter.AddInput(xing, 0, out.Position());
    if (xing) {
        const auto frame = xing->Mp3Frame().RawData();
        counter.CountFrames(out.Position(), static_cast<std::int64_t>(frame.size()), 1, 0);
        out.Write(frame);
    }
}

// Joins every track; true when the callback asked to stop before a track.
bool JoinTracks(std::vector<JoinTrack>& inputFiles, QIODevice& output,
                const FrameJoiner::ProgressCallback& progressCallback, const JoinOptions& options,
                JoinLayout* layout) {
    JoinedOutput out(output, options.StopRequested);
    if (out.Planned() && options.MeasureLoudness)
        throw std::logic_error("join: loudness is measured in a file only");
    const std::int64_t headerPosition = out.Position();
    LayoutRecorder recorder;
    QStringList names;
    int sampleRate = 0;
    int channels = 2;
    const auto target = CommonTarget(inputFiles, options.ConversionBitRate);
    std::optional<TrackWalks> walks;
    // A planned join copies only once every track is walked: the walks need not wait for it.
    if (std::any_of(inputFiles.begin(), inputFiles.end(),
                    [](const JoinTrack& track) { return !track.Frames; }))
        walks.emplace(inputFiles, WalkEstimated, !out.Planned());
    XingFrameCounter counter;
    int encoderDelay = 0;
    int padding = 0;
    bool changedBitRate = false;
    const auto count = static_cast<int>(inputFiles.size());
    const auto converted = static_cast<int>(
        std::count_if(inputFiles.begin(), inputFiles.end(),
                      [](const JoinTrack& t) { return bool(t.PendingConversion); }));
    int conversion = 0;
    for (int i = 0; i < count; ++i) {
        if (progressCallback && progressCallback(static_cast<int>(std::int64_t(i) * 100 / count)))
            return true;
        JoinTrack& track = inputFiles[static_cast<std::size_t>(i)];
        const FormatTarget estimated = track.Format;
        const bool walkedNow = !track.Frames;
        if (walkedNow)
            track.TakeWalk(walks->Await(static_cast<std::size_t>(i)));
        // Where the walk confirms the estimate, no choice changes.
        if (walkedNow && track.Format != estimated)
            ConfirmTarget(inputFiles, track, estimated, target, options.ConversionBitRate);
        if (track.PendingConversion && options.Converting)
            options.Converting(track.FullName, ++conversion, converted);
        TrackSource source = OpenSource(track, track.SourcePath());
        const FrameIndex& index = *source.index;
        const auto trim = TrimOf(track, index, i == 0, options.KeepHeaders);
        auto pieces = SelectFrames(track, index, trim);
        if (i == 0) {
            StartOutput(source, options, out, counter);
            encoderDelay = OutputDelay(index, trim, pieces);
            sampleRate = index.FirstAudioHeader().SampleRate();
            channels = index.FirstAudioHeader().Channels() == ChannelMode::Mono ? 1 : 2;
        }
        recorder.TrackStarts(out.Position(), counter.Units());
        names << track.FullName;
        changedBitRate = CopyFrames(source, pieces, out, counter) || changedBitRate;
        out.EndTrack(track.FullName, track.Stamp);
        // A file rewritten in place, or replaced, while it was copied or converted.
        FileStamp::RequireUnchanged(track.FullName, track.Stamp);
        if (i == count - 1)
            padding = OutputPadding(index, trim, pieces);
        // A walk of the join's own is no longer needed: memory stays flat however many tracks.
        if (walkedNow)
            track.Frames.reset();
    }
    counter.Describe(OutputVariesInBitRate(inputFiles, target) || changedBitRate, encoderDelay,
                     padding);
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

void ReleaseTempFiles(std::vector<JoinTrack>& inputFiles) {
    for (JoinTrack& track : inputFiles)
        track.ReleaseTempFile();
}

// An absolute path starts with '/', so a file name that begins with a dash never reads as an
// option to the encoder.
QStringList EncoderArguments(int bitRate, const QString& input, const QString& output,
                             int sampleRate) {
    static const ArgumentTemplate line(QStringLiteral("--quiet -b {0} --resample {3} {1} {2}"));
    return line.Expand({QString::number(bitRate), QFileInfo(input).absoluteFilePath(),
                        QFileInfo(output).absoluteFilePath(), QString::number(sampleRate)});
}

// Whether the file's first frame is mono, as lame takes the whole file to be; false for what is
// no MP3 file, which lame then fails on.
bool IsMonoFile(const QString& path) {
    try {
        Mp3FileReader reader(path);
        const auto frame = reader.ReadNextFrame();
        return frame && frame->Header().Channels() == ChannelMode::Mono;
    } catch (const std::runtime_error&) {
        return false;
    }
}

QString ChannelsText(bool mono) {
    return mono ? FrameJoiner::tr("mono") : FrameJoiner::tr("stereo");
}

QString FormatText(int bitRate, int sampleRate) {
    //: A format: %1 is the bitrate, %2 the sample rate in kHz, as "44.1".
    return FrameJoiner::tr("%1 kbps, %2 kHz")
        .arg(bitRate)
        .arg(QLocale::c().toString(sampleRate / 1000.0));
}

// What the user can act on: lame's own words, and a full temporary folder, which lame only
// reports as a failed write.
QString EncoderFailure(const QString& path, const QString& target, const ProcessRun& run) {
    //: Why the encoder failed, in the brackets of "lame could not convert it to ... (...)".
    QString why = !run.Started   ? FrameJoiner::tr("it did not start")
                  : run.ExitCode ? FrameJoiner::tr("exit code %1").arg(*run.ExitCode)
                                 : FrameJoiner::tr("it crashed");
    if (const QString full = TemporaryFile::FullFolder(); !full.isEmpty())
        why += QStringLiteral("; ") + full;
    //: %2 is the format, as "128 kbps, 44.1 kHz"; %3 says why.
    const QString message =
        FrameJoiner::tr("%1: lame could not convert it to %2 (%3)").arg(path, target, why);
    if (run.ErrorOutput.isEmpty())
        return message;
    //: %1 is the message above, %2 what the encoder printed.
    return FrameJoiner::tr("%1; lame said:\n%2").arg(message, run.ErrorOutput);
}

// The encoder's copy must be an MP3 file in the common format; the join would otherwise report
// it under the temporary file's name, which the user has never seen.
void CheckConvertedCopy(const QString& path, const TemporaryFile& copy, int bitRate, int sampleRate,
                        bool mono) {
    const QString target = FormatText(bitRate, sampleRate);
    try {
        const Mp3FileReader reader(copy.FileName());
        reader.RequireAudio();
        const FrameIndex& index = reader.Index();
        if (index.IsVariableBitRate() || index.BitRate() != bitRate ||
            index.FirstAudioHeader().SampleRate() != sampleRate)
            throw std::runtime_error(
                //: %2 and %3 are formats, as "128 kbps, 44.1 kHz".
                FrameJoiner::tr("%1: lame's converted copy is at %2, not at %3")
                    .arg(path, FormatText(index.BitRate(), index.FirstAudioHeader().SampleRate()),
                         target)
                    .toStdString());
        if (IsMono(index) != mono)
            //: %2 and %3 are "mono" and "stereo".
            throw std::runtime_error(FrameJoiner::tr("%1: lame's converted copy is %2, not %3")
                                         .arg(path, ChannelsText(!mono), ChannelsText(mono))
                                         .toStdString());
    } catch (const std::runtime_error& error) {
        if (QString::fromStdString(error.what()).startsWith(path))
            throw;
        throw std::runtime_error(FrameJoiner::tr("%1: lame's converted copy is no MP3 file (%2)")
                                     .arg(path, QString::fromStdString(error.what()))
                                     .toStdString());
    }
}

} // namespace

std::optional<JoinLayout> FrameJoiner::Join(std::vector<JoinTrack> inputFiles,
                                            const QString& output,
                                            const ProgressCallback& progressCallback,
                                            const JoinOptions& options) {
    QStringList paths;
    for (const JoinTrack& track : inputFiles)
        paths.append(track.FullName);
    RefuseOutputAmongInputs(paths, output);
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
    if (!Join(std::move(inputFiles), file.Device(), progressCallback, options, &layout))
        return std::nullopt;
    file.Commit();
    return layout;
}

bool FrameJoiner::Join(std::vector<JoinTrack> inputFiles, QIODevice& output,
                       const ProgressCallback& progressCallback, const JoinOptions& options,
                       JoinLayout* layout) {
    WalkEstimatedWhereConverted(inputFiles, options.ConversionBitRate);
    if (options.RefuseConversions)
        if (const auto target = CommonTarget(inputFiles, options.ConversionBitRate))
            RefuseConversions(inputFiles, *target);
    HarmoniseFormats(inputFiles, options.ConversionBitRate);
    bool stopped = false;
    try {
        // Ends before the tracks are released: it kills the encoders still running.
        std::optional<ConversionQueue> conversions;
        if (const auto target = CommonTarget(inputFiles, options.ConversionBitRate))
            conversions.emplace(inputFiles, *target, options.StopRequested);
        stopped = JoinTracks(inputFiles, output, progressCallback, options, layout);
    } catch (const JoinStopped&) {
        stopped = true;
    } catch (...) {
        ReleaseTempFiles(inputFiles);
        throw;
    }
    ReleaseTempFiles(inputFiles);
    if (stopped)
        return false;
    return !(progressCallback && progressCallback(100));
}

// Replacing the output must never delete one of the tracks, however its path is spelt.
void FrameJoiner::RefuseOutputAmongInputs(const QStringList& inputs, const QString& output) {
    for (const QString& input : inputs) {
        std::error_code error; // a missing file is the same as no other
        if (std::filesystem::equivalent(FileSystemPath(output), FileSystemPath(input), error))
            Fail(output, tr("the output file is the track %1; choose another output file")
                             .arg(QDir::toNativeSeparators(input)));
    }
}

void FrameJoiner::HarmoniseFormats(std::vector<JoinTrack>& inputFiles, int bitRate) {
    const std::optional<FormatTarget> target = CommonTarget(inputFiles, bitRate);
    if (!target)
        return;
    for (JoinTrack& track : inputFiles) {
        if (target->Needs(track.Format))
            track.PendingConversion = [&track, target = *target] {
                ConvertTrack(track, target.BitRate, target.SampleRate, target.Mono);
            };
    }
}

void FrameJoiner::ConvertTrack(JoinTrack& track, int bitRate, int sampleRate, bool mono) {
    FileStamp::RequireUnchanged(track.FullName, track.Stamp);
    track.TempFile = ConvertToTemporary(track.FullName, bitRate, sampleRate, mono, {});
}

std::unique_ptr<TemporaryFile>
FrameJoiner::ConvertToTemporary(const QString& path, int bitRate, int sampleRate, bool mono,
                                const std::function<bool()>& stopRequested) {
    // A track joined as it is would change the stream's format midway: every failure of the
    // encoder is the join's failure.
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    const QString target = FormatText(bitRate, sampleRate);
    if (lame.isEmpty())
        //: %1 is the track, %2 the format, as "128 kbps, 44.1 kHz".
        throw std::runtime_error(tr("lame was not found; it is needed to convert %1 to %2")
                                     .arg(path, target)
                                     .toStdString());
    // lame keeps a mono input mono: a stereo one is made of it for lame to encode.
    std::unique_ptr<TemporaryFile> stereo;
    if (!mono && IsMonoFile(path))
        stereo = StereoCopy::Make(lame, path, stopRequested);
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(Mp3Extension.mid(1));
    // The copies are unnamed files, which lame reaches through the handles it inherits.
    std::vector<int> inherited;
    for (const TemporaryFile* file : {copy.get(), stereo.get()})
        if (file && file->Handle() >= 0)
            inherited.push_back(file->Handle());
    const ProcessRun run = RunProcess(
        lame,
        EncoderArguments(bitRate, stereo ? stereo->FileName() : path, copy->FileName(), sampleRate),
        stopRequested, inherited);
    if (run.Stopped)
        throw JoinStopped();
    if (!run.Started || run.ExitCode != 0)
        throw std::runtime_error(EncoderFailure(path, target, run).toStdString());
    CheckConvertedCopy(path, *copy, bitRate, sampleRate, mono);
    return copy;
}

} // namespace Corvane::Tessellon::Presentation
