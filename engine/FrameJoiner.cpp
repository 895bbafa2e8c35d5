#include "engine/FrameJoiner.h"

#include "engine/FormatTarget.h"
#include "engine/FrameCopier.h"
#include "engine/XingFrameCounter.h"
#include "model/TrackItem.h"
#include "platform/framework/ArgumentTemplate.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/services/MessageBox.h"

#include <QFile>
#include <QFileInfo>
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

// A frame's length as the trim times count it: single-precision seconds, rounded to the
// millisecond with a half rounding up.
TimeSpan CountedDuration(const Mp3Frame& frame) {
    const float seconds =
        static_cast<float>(frame.SampleCount()) / static_cast<float>(frame.SampleRate());
    const auto milliseconds = static_cast<std::int64_t>(static_cast<double>(seconds) * 1000 + 0.5);
    return TimeSpan::FromMilliseconds(milliseconds);
}

// Copies the frames that lie between the track's trim times; keepFirstFrame keeps the first
// frame whatever the start time (the first track's Xing frame).
void CopyFrames(Mp3FileReader& reader, const TrackItem& track, bool keepFirstFrame,
                FrameCopier& copier, XingFrameCounter& counter) {
    const TimeSpan start = track.StartTime();
    const TimeSpan end = track.EffectiveEndTime();
    // An end at or past the track's duration is no trim: where frames count more milliseconds
    // than they last (384 samples at 44.1 kHz count 9 ms for 8.71), the counted time would pass
    // the duration before the last frames and drop them.
    const bool trimsEnd = !end.IsZero() && end < track.Time();
    TimeSpan elapsed;
    bool first = true;
    while (const auto frame = reader.ReadNextFrame()) {
        elapsed += CountedDuration(*frame);
        const bool exempt = first && keepFirstFrame;
        first = false;
        if (!exempt && !start.IsZero() && start > elapsed)
            continue;
        if (!frame->RawData().empty()) {
            counter.CountFrame(copier.Position(),
                               static_cast<double>(frame->SampleCount()) / frame->SampleRate());
            copier.Copy(reader, frame->FileOffset(),
                        static_cast<std::int64_t>(frame->RawData().size()));
        }
        if (trimsEnd && end < elapsed)
            break;
    }
}

// Joins every track; true when the callback asked to stop before a track.
bool JoinTracks(const QList<TrackItem*>& inputFiles, QIODevice& output,
                const FrameJoiner::ProgressCallback& progressCallback) {
    XingFrameCounter counter;
    FrameCopier copier(output);
    const auto count = static_cast<int>(inputFiles.size());
    for (int i = 0; i < count; ++i) {
        if (progressCallback && progressCallback(static_cast<int>(std::int64_t(i) * 100 / count)))
            return true;
        TrackItem& track = *inputFiles[i];
        Mp3FileReader reader(track.SourcePath());
        if (i == 0) {
            copier.Copy(reader, 0, reader.HeaderDataLength());
            copier.Flush();
        }
        counter.AddInput(reader.XingHeader(), i, output);
        CopyFrames(reader, track, i == 0 && reader.XingHeader().has_value(), copier, counter);
        copier.Flush();
    }
    counter.Update();
    return false;
}

void ReleaseTempFiles(const QList<TrackItem*>& inputFiles) {
    for (TrackItem* track : inputFiles)
        track->ReleaseTempFile();
}

FormatTarget FormatOf(const TrackItem& track) {
    return {track.BitRate(), track.SampleRate()};
}

// An absolute path starts with '/', so a file name that begins with a dash never reads as an
// option to the encoder.
QStringList EncoderArguments(int bitRate, const QString& input, const QString& output,
                             int sampleRate) {
    static const ArgumentTemplate line(QStringLiteral("--quiet -b {0} --resample {3} {1} {2}"));
    return line.Expand({QString::number(bitRate), QFileInfo(input).absoluteFilePath(),
                        QFileInfo(output).absoluteFilePath(), QString::number(sampleRate)});
}

// The join would report an unreadable copy under the temporary file's name, which the user has
// never seen; this names the track instead.
void CheckConvertedCopy(const TrackItem& track, const TemporaryFile& copy) {
    try {
        Mp3FileReader reader(copy.FileName());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            QStringLiteral("%1: the encoder's converted copy is no MP3 file (%2)")
                .arg(track.FullName(), QString::fromStdString(error.what()))
                .toStdString());
    }
}

} // namespace

void FrameJoiner::Join(const QList<TrackItem*>& inputFiles, const QString& output,
                       const ProgressCallback& progressCallback) {
    RefuseOutputAmongInputs(inputFiles, output);
    if (QFile::exists(output) && !QFile::remove(output)) {
        MessageBox::Show(QStringLiteral("The file %1 could not be replaced. It may be open in "
                                        "another program, or you may not have permission to "
                                        "change it.")
                             .arg(output));
        return;
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw std::runtime_error(
            QStringLiteral("%1: cannot create: %2").arg(output, file.errorString()).toStdString());
    bool completed = false;
    try {
        completed = Join(inputFiles, file, progressCallback);
    } catch (...) {
        file.close();
        throw;
    }
    // Bytes still in the stream's buffer can fail to reach the disk; that must not pass for a
    // completed join.
    const bool flushed = file.flush();
    file.close();
    if (!completed)
        file.remove();
    else if (!flushed)
        throw std::runtime_error(
            QStringLiteral("%1: cannot write: %2").arg(output, file.errorString()).toStdString());
}

bool FrameJoiner::Join(const QList<TrackItem*>& inputFiles, QIODevice& output,
                       const ProgressCallback& progressCallback) {
    HarmoniseFormats(inputFiles);
    bool stopped = false;
    try {
        stopped = JoinTracks(inputFiles, output, progressCallback);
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
    std::vector<FormatTarget> formats;
    formats.reserve(inputFiles.size());
    for (const TrackItem* track : inputFiles)
        formats.push_back(FormatOf(*track));
    const std::optional<FormatTarget> target = FormatTarget::CommonFormat(formats);
    if (!target)
        return;
    for (TrackItem* track : inputFiles) {
        if (FormatOf(*track) != *target)
            track->PendingConversion = [track, target = *target] {
                ConvertTrack(*track, target.BitRate, target.SampleRate);
            };
    }
}

void FrameJoiner::ConvertTrack(TrackItem& track, int bitRate, int sampleRate) {
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(QStringLiteral("mp3"));
    const ProcessRun run =
        RunProcess(ResolveToolPath(QStringLiteral("lame")),
                   EncoderArguments(bitRate, track.FullName(), copy->FileName(), sampleRate), true);
    // A failed or missing encoder: the track is joined from its own file; the copy goes here.
    if (run.ExitCode != 0)
        return;
    CheckConvertedCopy(track, *copy);
    track.SetTempFile(std::move(copy));
}

} // namespace Corvane::Tessellon::Presentation
