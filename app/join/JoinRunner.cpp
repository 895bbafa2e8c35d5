#include "app/join/JoinRunner.h"

#include "engine/FrameJoiner.h"
#include "platform/framework/OrderedWork.h"
#include "platform/framework/TimeFormat.h"
#include "platform/tags/OutputTagReader.h"
#include "platform/tags/OutputTagWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

std::runtime_error Failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

bool SameFile(const QString& a, const QString& b) {
    std::error_code error; // a missing file is the same as no other
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                       QFile::encodeName(b).toStdString(), error);
}

void CheckInRange(const JoinTrack& track, const QString& path, const QString& option,
                  const QString& text, TimeSpan time) {
    // Up to the length as it is printed, which may be rounded up.
    if (time < TimeSpan::Zero() || time > std::max(track.Time, TimeFormat::RoundTime(track.Time)))
        throw Failure(QString("%1: %2 %3 lies outside the track, which runs from 0 to %4")
                          .arg(path, option, text, TimeFormat::FormatTime(track.Time)));
}

// On the walk's exact length. An end at the printed length is the track's end.
void ApplyTrim(JoinTrack& track, const JoinInput& input) {
    if (input.Start) {
        CheckInRange(track, input.Path, "--start", input.StartText, *input.Start);
        track.StartTime = *input.Start;
    }
    if (input.End) {
        CheckInRange(track, input.Path, "--end", input.EndText, *input.End);
        const TimeSpan end = *input.End;
        track.EffectiveEndTime =
            end.IsZero() || end == TimeFormat::RoundTime(track.Time) ? track.Time : end;
    }
    if (input.Start && input.End && *input.Start > *input.End)
        throw Failure(QString("%1: --start %2 lies after --end %3")
                          .arg(input.Path, input.StartText, input.EndText));
}

// The input's first frames, with the failures a track of the window would give.
JoinTrack Estimate(const QString& path) {
    const QFileInfo entry(path);
    const auto fail = [&path](const QString& what) {
        return Failure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what));
    };
    if (!entry.exists())
        throw fail(QStringLiteral("the file does not exist"));
    if (!entry.isFile())
        throw fail(QStringLiteral("not a file"));
    return JoinTrack::Estimated(entry.absoluteFilePath());
}

// The first input's tag, as the window's automatic tag takes it, with the fields given replaced.
OutputTag TagFor(const QString& first, const TagOverrides& given) {
    const OutputTag tag = OutputTagReader::Read(first);
    return {given.Title.value_or(tag.Title),    given.Artist.value_or(tag.Artist),
            given.Album.value_or(tag.Album),    given.Year.value_or(tag.Year),
            given.Track.value_or(tag.Track),    given.Genre.value_or(tag.Genre),
            given.Comment.value_or(tag.Comment)};
}

} // namespace

JoinRunner::JoinRunner(const JoinArguments& arguments, const std::atomic<bool>& stopRequested,
                       QIODevice& err, bool errIsTerminal)
    : arguments_(arguments), stopRequested_(stopRequested), err_(err),
      errIsTerminal_(errIsTerminal) {}

JoinRunner::~JoinRunner() = default;

ExitStatus JoinRunner::Run() {
    try {
        CheckOutput();
        return Join(LoadTracks());
    } catch (const std::exception& failure) {
        if (progress_)
            progress_->Close();
        // The engine writes beside the output and leaves an old one as it was.
        Say(QString::fromStdString(failure.what()));
        return ExitFailure;
    }
}

// Up front, so that -f never deletes an input before the engine would refuse it.
void JoinRunner::CheckOutput() const {
    const QString& output = arguments_.Output();
    for (const JoinInput& input : arguments_.Inputs()) {
        if (SameFile(output, input.Path))
            throw Failure(QString("%1: the output is the input %2; give a new file to -o")
                              .arg(output, input.Path));
    }
    const QFileInfo existing(output);
    if (!arguments_.Force() && (existing.exists() || existing.isSymLink()))
        throw Failure(QString("%1: already exists; give -f to replace it").arg(output));
}

// The first frames of every input, on every core, in the order given; the first input that
// fails is the one reported. The join walks each file whole just before it copies it, so that
// its bytes come from the disk once, and checks the trims on the walk's exact length.
std::vector<JoinTrack> JoinRunner::LoadTracks() const {
    const auto& inputs = arguments_.Inputs();
    auto tracks =
        RunInOrder<JoinTrack>(static_cast<std::size_t>(inputs.size()), [&](std::size_t i) {
            return Estimate(inputs[static_cast<qsizetype>(i)].Path);
        });
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i].Walked = [input = inputs[static_cast<qsizetype>(i)]](JoinTrack& track) {
            ApplyTrim(track, input);
        };
    return tracks;
}

ExitStatus JoinRunner::Join(std::vector<JoinTrack> tracks) {
    QStringList names;
    for (const JoinInput& input : arguments_.Inputs())
        names.append(QFileInfo(input.Path).fileName());
    if (!arguments_.Quiet())
        progress_.emplace(
            names, errIsTerminal_ ? JoinProgress::Style::Bar : JoinProgress::Style::Lines, err_);
    // The tag goes before the frames, in place of the first input's header data.
    JoinOptions options;
    options.Gapless = arguments_.Gapless();
    if (!arguments_.Tag().NoTag)
        options.HeaderData = OutputTagWriter::RenderHeaderData(
            tracks.front().FullName, TagFor(tracks.front().FullName, arguments_.Tag()));
    // A stop is seen at a report, or within a track while it is copied or converted.
    std::atomic<bool> stopped = false;
    const auto stopSeen = [this, &stopped] {
        if (stopRequested_.load())
            stopped = true;
        return stopped.load();
    };
    options.StopRequested = stopSeen;
    FrameJoiner::Join(
        std::move(tracks), arguments_.Output(),
        [&](int percent) {
            joinStarted_ = true;
            if (progress_)
                progress_->Report(percent);
            return stopSeen();
        },
        options);
    if (progress_)
        progress_->Close();
    if (stopped) {
        Say(QString("stopped; %1 was not written").arg(arguments_.Output()));
        return ExitStopped;
    }
    // A join that never reported could not replace the old file; the engine has said why.
    return joinStarted_ ? ExitSuccess : ExitFailure;
}

void JoinRunner::Say(const QString& message) {
    err_.write(("tessellon-join: " + message + '\n').toUtf8());
}

} // namespace Corvane::Tessellon::Presentation
