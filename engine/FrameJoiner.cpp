#include "engine/FrameJoiner.h"

#include "engine/ConversionQueue.h"
#include "engine/FormatTarget.h"
#include "engine/FrameCopier.h"
#include "engine/FrameLocator.h"
#include "engine/FrameSelection.h"
#include "engine/JoinStopped.h"
#include "engine/XingFrameCounter.h"
#include "model/TrackItem.h"
#include "platform/framework/ArgumentTemplate.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/OutputFile.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/services/MessageBox.h"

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

// Replacing the output must never delete one of the tracks, however its path is spelt.
void RefuseOutputAmongInputs(const QList<TrackItem*>& inputFiles, const QString& output) {
    for (const TrackItem* track : inputFiles) {
        std::error_code error;
        if (std::filesystem::equivalent(FileSystemPath(output), FileSystemPath(track->FullName()),
                                        error))
            throw std::runtime_error(
                QStringLiteral("%1: the output file is one of the tracks to join; choose another "
                               "output file")
                    .arg(output)
                    .toStdString());
    }
}

FormatTarget FormatOf(const TrackItem& track) {
    return {.BitRate = track.BitRate(),
            .SampleRate = track.SampleRate(),
            .VariableBitRate = track.IsVariableBitRate(),
            .Layer = track.Layer()};
}

std::optional<FormatTarget> CommonTarget(const QList<TrackItem*>& inputFiles) {
    std::vector<FormatTarget> formats;
    formats.reserve(inputFiles.size());
    for (const TrackItem* track : inputFiles)
        formats.push_back(FormatOf(*track));
    return FormatTarget::CommonFormat(formats);
}

// A track's file, open for copying, with its frames as a walk found them.
struct TrackSource {
    std::unique_ptr<FileWindow> file;
    std::shared_ptr<const FrameIndex> index;
};

// A track is joined as it was loaded: its walk then serves, and its figures in the list hold.
// A converted copy is walked now.
TrackSource OpenSource(const TrackItem& track, const QString& path) {
    TrackSource source{std::make_unique<FileWindow>(path), nullptr};
    if (path == track.FullName()) {
        if (source.file->Stamp() != track.Frames()->Stamp)
            FileStamp::FailChanged(path);
        source.index = track.Frames();
        return source;
    }
    const Mp3FileReader reader(path);
    reader.RequireAudio();
    source.index = reader.SharedIndex();
    if (source.file->Stamp() != source.index->Stamp)
        source.file->FailChanged();
    return source;
}

FrameSelection::Trim TrimOf(const TrackItem& track, const FrameIndex& index, bool first,
                            bool gapless) {
    const TimeSpan end = track.EffectiveEndTime();
    // An end at or past the track's duration is no trim.
    return {.Start = track.StartTime(),
            .End = end,
            .TrimsEnd = !end.IsZero() && end < track.Time(),
            .KeepFirst = first && (index.Xing || index.Vbri),
            .SkipInfoFrame = gapless && !first};
}

// Copies the selected frames, and tells the counter where they went and how long they last.
void CopyFrames(TrackSource& source, const FrameSelection::Trim& trim, FrameCopier& copier,
                XingFrameCounter& counter) {
    const FrameIndex& index = *source.index;
    FrameLocator locator(index, *source.file);
    const auto& checkpoints = index.Checkpoints();
    for (const auto& piece : FrameSelection::Select(index, trim)) {
        locator.ForEachRange(
            piece.First, piece.End,
            [&](const FrameRun& run, std::int64_t first, std::int64_t end, std::int64_t offset,
                std::int64_t bytes) {
                const std::int64_t outputStart = copier.Position();
                copier.Copy(*source.file, offset, bytes);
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
}

// Whether the output's audio frames will vary in bitrate: tracks to be converted become
// constant at the common bitrate.
bool OutputVariesInBitRate(const QList<TrackItem*>& inputFiles,
                           const std::optional<FormatTarget>& target) {
    std::optional<int> bitRate;
    for (const TrackItem* track : inputFiles) {
        const bool converted = target && target->Needs(FormatOf(*track));
        if (!converted && track->IsVariableBitRate())
            return true;
        const int rate = converted ? target->BitRate : track->BitRate();
        if (bitRate.value_or(rate) != rate)
            return true;
        bitRate = rate;
    }
    return false;
}

// The first track's header data, and its Xing or VBRI frame, or a new Xing frame where it has
// none and the frames vary in bitrate, so that players know the length and can seek.
// The header data as it is, but for a leading ID3v2 tag whose size runs past it: in the longer
// output that size would fit and swallow the first frames, so it is made to end where the
// tag's bytes end.
void CopyHeaderData(TrackSource& source, FrameCopier& copier) {
    constexpr std::int64_t TagHeaderSize = 10;
    const std::int64_t length = source.index->HeaderDataLength;
    auto head = source.file->Read(0, std::min(length, TagHeaderSize));
    const auto syncSafe = [&head] { return (head[6] | head[7] | head[8] | head[9]) < 0x80; };
    if (length >= TagHeaderSize && std::memcmp(head.data(), "ID3", 3) == 0 && syncSafe()) {
        const std::int64_t declared = TagHeaderSize +
                                      (std::int64_t(head[6]) << 21 | std::int64_t(head[7]) << 14 |
                                       std::int64_t(head[8]) << 7 | head[9]) +
                                      ((head[5] & 0x10) != 0 ? TagHeaderSize : 0);
        const std::int64_t size = length - TagHeaderSize;
        if (declared > length && size < (1 << 28)) {
            head[5] &= ~0x10; // no footer is where it would be
            for (int i = 0; i < 4; ++i)
                head[6 + i] = static_cast<std::uint8_t>((size >> (21 - 7 * i)) & 0x7F);
            copier.Write(head);
            copier.Copy(*source.file, TagHeaderSize, size);
            return;
        }
    }
    copier.Copy(*source.file, 0, length);
}

void StartOutput(TrackSource& source, bool variableBitRate, const JoinOptions& options,
                 QIODevice& output, FrameCopier& copier, XingFrameCounter& counter) {
    const FrameIndex& index = *source.index;
    if (options.HeaderData)
        copier.Write(*options.HeaderData);
    else
        CopyHeaderData(source, copier);
    copier.Flush();
    if (index.Xing || index.Vbri || !variableBitRate) {
        counter.AddInput(index.Xing, 0, output);
        if (!index.Xing)
            counter.AddVbriHeader(index.Vbri);
        return;
    }
    const auto xing = XingHeader::Create(index.FirstAudioHeader());
    counter.AddInput(xing, 0, output);
    if (xing) {
        const auto frame = xing->Mp3Frame().RawData();
        counter.CountFrames(copier.Position(), static_cast<std::int64_t>(frame.size()), 1, 0);
        copier.Write(frame);
    }
}

// Joins every track; true when the callback asked to stop before a track.
bool JoinTracks(const QList<TrackItem*>& inputFiles, QIODevice& output,
                const FrameJoiner::ProgressCallback& progressCallback, const JoinOptions& options) {
    const bool variableBitRate = OutputVariesInBitRate(inputFiles, CommonTarget(inputFiles));
    XingFrameCounter counter;
    FrameCopier copier(output, options.StopRequested);
    int encoderDelay = 0;
    int padding = 0;
    const auto count = static_cast<int>(inputFiles.size());
    const auto converted =
        static_cast<int>(std::count_if(inputFiles.begin(), inputFiles.end(),
                                       [](const TrackItem* t) { return t->PendingConversion; }));
    int conversion = 0;
    for (int i = 0; i < count; ++i) {
        if (progressCallback && progressCallback(static_cast<int>(std::int64_t(i) * 100 / count)))
            return true;
        TrackItem& track = *inputFiles[i];
        if (track.PendingConversion && options.Converting)
            options.Converting(track.FullName(), ++conversion, converted);
        TrackSource source = OpenSource(track, track.SourcePath());
        const FrameIndex& index = *source.index;
        const auto trim = TrimOf(track, index, i == 0, options.Gapless);
        if (i == 0) {
            StartOutput(source, variableBitRate, options, output, copier, counter);
            if (index.Xing && trim.Start <= TimeSpan::Zero())
                encoderDelay = index.Xing->EncoderDelay().value_or(0);
        }
        CopyFrames(source, trim, copier, counter);
        copier.Flush();
        // A file rewritten in place, or replaced, while it was copied or converted.
        FileStamp::RequireUnchanged(track.FullName(), track.Frames()->Stamp);
        if (i == count - 1)
            padding = index.Xing && !trim.TrimsEnd ? index.Xing->Padding().value_or(0) : 0;
    }
    counter.Describe(variableBitRate, encoderDelay, padding);
    counter.Update();
    return false;
}

void ReleaseTempFiles(const QList<TrackItem*>& inputFiles) {
    for (TrackItem* track : inputFiles)
        track->ReleaseTempFile();
}

// An absolute path starts with '/', so a file name that begins with a dash never reads as an
// option to the encoder.
QStringList EncoderArguments(int bitRate, const QString& input, const QString& output,
                             int sampleRate) {
    static const ArgumentTemplate line(QStringLiteral("--quiet -b {0} --resample {3} {1} {2}"));
    return line.Expand({QString::number(bitRate), QFileInfo(input).absoluteFilePath(),
                        QFileInfo(output).absoluteFilePath(), QString::number(sampleRate)});
}

QString FormatText(int bitRate, int sampleRate) {
    return QStringLiteral("%1 kbps, %2 kHz")
        .arg(bitRate)
        .arg(QLocale::c().toString(sampleRate / 1000.0));
}

// What the user can act on: lame's own words, and a full temporary folder, which lame only
// reports as a failed write.
QString EncoderFailure(const QString& path, const QString& target, const ProcessRun& run) {
    QString why = !run.Started   ? QStringLiteral("it did not start")
                  : run.ExitCode ? QStringLiteral("exit code %1").arg(*run.ExitCode)
                                 : QStringLiteral("it crashed");
    if (const QString full = TemporaryFile::FullFolder(); !full.isEmpty())
        why += QStringLiteral("; ") + full;
    QString message =
        QStringLiteral("%1: lame could not convert it to %2 (%3)").arg(path, target, why);
    if (!run.ErrorOutput.isEmpty())
        message += QStringLiteral("; lame said:\n") + run.ErrorOutput;
    return message;
}

// The encoder's copy must be an MP3 file in the common format; the join would otherwise report
// it under the temporary file's name, which the user has never seen.
void CheckConvertedCopy(const QString& path, const TemporaryFile& copy, int bitRate,
                        int sampleRate) {
    const QString target = FormatText(bitRate, sampleRate);
    try {
        const Mp3FileReader reader(copy.FileName());
        reader.RequireAudio();
        const FrameIndex& index = reader.Index();
        if (index.IsVariableBitRate() || index.BitRate() != bitRate ||
            index.FirstAudioHeader().SampleRate() != sampleRate)
            throw std::runtime_error(
                QStringLiteral("%1: lame's converted copy is at %2, not at %3")
                    .arg(path, FormatText(index.BitRate(), index.FirstAudioHeader().SampleRate()),
                         target)
                    .toStdString());
    } catch (const std::runtime_error& error) {
        if (QString::fromStdString(error.what()).startsWith(path))
            throw;
        throw std::runtime_error(QStringLiteral("%1: lame's converted copy is no MP3 file (%2)")
                                     .arg(path, QString::fromStdString(error.what()))
                                     .toStdString());
    }
}

} // namespace

void FrameJoiner::Join(const QList<TrackItem*>& inputFiles, const QString& output,
                       const ProgressCallback& progressCallback, const JoinOptions& options) {
    RefuseOutputAmongInputs(inputFiles, output);
    const QFileInfo existing(output);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        throw std::runtime_error(QStringLiteral("%1: not a regular file (a device, a pipe or a "
                                                "socket); choose another output file")
                                     .arg(output)
                                     .toStdString());
    if (existing.exists() && !options.ReplaceExisting)
        throw std::runtime_error(
            QStringLiteral("%1: already exists; it was left as it was").arg(output).toStdString());
    if (existing.exists()) {
        if (const QString reason = OutputFile::WhyNotReplaceable(output); !reason.isEmpty()) {
            MessageBox::Show(
                QStringLiteral("The file %1 could not be replaced: %2.").arg(output, reason));
            return;
        }
    }
    // Written beside the output and named once complete, so that an old file survives a join
    // that fails or is stopped.
    OutputFile file(output, options.ReplaceExisting);
    file.Open();
    if (Join(inputFiles, file.Device(), progressCallback, options))
        file.Commit();
}

bool FrameJoiner::Join(const QList<TrackItem*>& inputFiles, QIODevice& output,
                       const ProgressCallback& progressCallback, const JoinOptions& options) {
    HarmoniseFormats(inputFiles);
    bool stopped = false;
    try {
        // Ends before the tracks are released: it kills the encoders still running.
        std::optional<ConversionQueue> conversions;
        if (const auto target = CommonTarget(inputFiles))
            conversions.emplace(inputFiles, *target, options.StopRequested);
        stopped = JoinTracks(inputFiles, output, progressCallback, options);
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

void FrameJoiner::HarmoniseFormats(const QList<TrackItem*>& inputFiles) {
    const std::optional<FormatTarget> target = CommonTarget(inputFiles);
    if (!target)
        return;
    for (TrackItem* track : inputFiles) {
        if (target->Needs(FormatOf(*track)))
            track->PendingConversion = [track, target = *target] {
                ConvertTrack(*track, target.BitRate, target.SampleRate);
            };
    }
}

void FrameJoiner::ConvertTrack(TrackItem& track, int bitRate, int sampleRate) {
    FileStamp::RequireUnchanged(track.FullName(), track.Frames()->Stamp);
    track.SetTempFile(ConvertToTemporary(track.FullName(), bitRate, sampleRate, {}));
}

std::unique_ptr<TemporaryFile>
FrameJoiner::ConvertToTemporary(const QString& path, int bitRate, int sampleRate,
                                const std::function<bool()>& stopRequested) {
    // A track joined as it is would change the stream's format midway: every failure of the
    // encoder is the join's failure.
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    const QString target = FormatText(bitRate, sampleRate);
    if (lame.isEmpty())
        throw std::runtime_error(QStringLiteral("lame was not found; it is needed to convert %1 "
                                                "to %2")
                                     .arg(path, target)
                                     .toStdString());
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(Mp3Extension.mid(1));
    std::vector<int> inherited;
    if (copy->Handle() >= 0)
        inherited.push_back(copy->Handle());
    const ProcessRun run =
        RunProcess(lame, EncoderArguments(bitRate, path, copy->FileName(), sampleRate),
                   stopRequested, inherited);
    if (run.Stopped)
        throw JoinStopped();
    if (!run.Started || run.ExitCode != 0)
        throw std::runtime_error(EncoderFailure(path, target, run).toStdString());
    CheckConvertedCopy(path, *copy, bitRate, sampleRate);
    return copy;
}

} // namespace Corvane::Tessellon::Presentation
