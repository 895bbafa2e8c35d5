// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FinishJoin.h"

#include "engine/JoinLoudness.h"
#include "engine/JoinStopped.h"
#include "engine/LoudnessMatch.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The output flushed, and the path that reads it again: it may be an unnamed file until it is
// complete, read through its handle, and failures name the output, never that handle's path.
struct Readable {
    // Not owned: it is the output's own device.
    QFileDevice* file;
    QString path;
};

Readable ReadBack(QIODevice& output) {
    auto* file = qobject_cast<QFileDevice*>(&output);
    // A caller's mistake, not a failure to show the user, hence a logic_error. Without a loudness
    // option ReadBack is not called, and any device will do.
    if (!file)
        throw std::logic_error("join: loudness is measured in a file only");
    // Bytes still in the device's buffer would be missing for a reader that opens the path
    // separately.
    if (!file->flush())
        throw std::runtime_error(
            QCoreApplication::translate("FinishJoin", "%1: cannot be written (%2)")
                .arg(file->fileName(), file->errorString())
                .toStdString());
    // The link under /proc opens the file behind the descriptor even when it has no name; without
    // a descriptor the file's own name serves.
    return {file, file->handle() >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(file->handle())
                                      : file->fileName()};
}

// Before the ReplayGain is measured, which is then of the matched tracks.
void MatchLoudness(QIODevice& output, const JoinLayout& layout, int channels,
                   const QStringList& trackNames, const JoinOptions& options) {
    if (!options.MatchLoudness)
        return;
    const auto [file, readable] = ReadBack(output);
    std::optional<std::vector<TrackMatch>> matches;
    try {
        matches =
            LoudnessMatch::Run(file->handle(), readable, file->fileName(), layout, channels,
                               trackNames, options.MatchLoudness->Target, options.StopRequested);
    } catch (const std::runtime_error& error) {
        // The message may quote the path that was read, such as /proc/self/fd/7, so the output's
        // name is put in its place. Other exception types pass unchanged.
        throw std::runtime_error(
            QString::fromStdString(error.what()).replace(readable, file->fileName()).toStdString());
    }
    // An empty optional means the run was stopped, which is kept apart from a failure; JoinStopped
    // is thrown outside the try block.
    if (!matches)
        throw JoinStopped();
    if (options.MatchLoudness->Matched)
        options.MatchLoudness->Matched(*matches);
}

std::optional<JoinedAudioTag::Loudness> MeasureLoudness(QIODevice& output, const JoinLayout& layout,
                                                        int channels, const QStringList& trackNames,
                                                        const JoinOptions& options) {
    // No value here means that measuring was not asked for; a stopped measurement throws below
    // instead.
    if (!options.MeasureLoudness)
        return std::nullopt;
    const auto [file, readable] = ReadBack(output);
    std::optional<JoinedAudioTag::Loudness> loudness;
    try {
        loudness =
            JoinLoudness::Measure(readable, layout, channels, trackNames, options.StopRequested);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            QString::fromStdString(error.what()).replace(readable, file->fileName()).toStdString());
    }
    if (!loudness)
        throw JoinStopped();
    return loudness;
}

} // namespace

// The order matters: matching goes first because the measurement must describe the matched frames,
// and the header goes last because it is built from that measurement. Either loudness step does
// nothing when its option is unset, and a failure or a stop in one leaves the header as it was
// first written.
void FinishJoin(JoinedOutput& output, std::int64_t headerPosition, const JoinLayout& layout,
                int channels, const QStringList& trackNames, const JoinOptions& options) {
    MatchLoudness(output.Device(), layout, channels, trackNames, options);
    const auto loudness = MeasureLoudness(output.Device(), layout, channels, trackNames, options);
    if (!options.FinalHeaderData)
        return;
    const std::vector<std::uint8_t> bytes = options.FinalHeaderData(layout, loudness);
    // The bytes are overwritten in place, with the frames already laid out. A longer block would
    // run over what follows the header data, and a shorter one would leave old bytes at its end.
    if (!options.HeaderData || bytes.size() != options.HeaderData->size())
        throw std::logic_error("join: the final header data must replace header data as long");
    output.Overwrite(headerPosition, bytes);
}

} // namespace Corvane::Tessellon::Presentation
