// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LoudnessMatch.h"

#include "engine/JoinLoudness.h"
#include "engine/JoinStopped.h"
#include "platform/mp3/GlobalGain.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Evens out the loudness of a written join by changing gain values inside its frames, so that
// frame lengths and offsets stay as the layout gives them. Run measures all tracks before it
// changes one, has Plan choose a number of steps for each, and passes Rewrite the byte range of
// each track that needs a change. A TrackMatch goes through all of this: Plan fills in the steps,
// Rewrite adds what it met in the frames, and Describe and Warnings turn the result into text.
constexpr std::int64_t ChunkBytes = 1 << 20;
// Frames named in a warning at most, per track.
constexpr std::size_t NamedFrames = 5;

[[noreturn]] void FailIo(const QString& outputName) {
    throw std::runtime_error(LoudnessMatch::tr("%1: cannot be rewritten (%2)")
                                 .arg(outputName, QString::fromLocal8Bit(std::strerror(errno)))
                                 .toStdString());
}

// Reads [begin, end) of the output a megabyte at a time, shifts every frame wholly in the chunk,
// and writes back what it walked; the rest of a frame cut by the chunk's end starts the next.
void Rewrite(int fd, const QString& outputName, std::int64_t begin, std::int64_t end,
             TrackMatch& match, const std::function<bool()>& stopped) {
    std::vector<std::uint8_t> chunk;
    bool lost = false;
    for (std::int64_t at = begin; at < end && !lost;) {
        // Asked between chunks, so a stop leaves no chunk half written; chunks already written
        // keep their shift.
        if (stopped())
            throw JoinStopped();
        // The read goes MaxFrameLength past the megabyte so that a frame starting just below it is
        // whole. One of 417 bytes at 1048500 ends at 1048917, and the next chunk starts there.
        const std::int64_t length = std::min(ChunkBytes + Mp3FrameHeader::MaxFrameLength, end - at);
        chunk.resize(static_cast<std::size_t>(length));
        if (pread(fd, chunk.data(), chunk.size(), at) != static_cast<ssize_t>(chunk.size()))
            FailIo(outputName);
        std::size_t walked = 0;
        // Frames starting beyond the megabyte are left to the next chunk, except in the last one,
        // which has to be walked to the end of the track.
        while (walked + Mp3FrameHeader::Size <= chunk.size() &&
               (walked < ChunkBytes || at + static_cast<std::int64_t>(chunk.size()) == end)) {
            const auto header = Mp3FrameHeader::Parse(chunk.data() + walked);
            const std::size_t frameLength =
                header ? static_cast<std::size_t>(header->FrameLength()) : chunk.size() - walked;
            if (!header || walked + frameLength > chunk.size()) {
                // Not a frame where one must start: the rest of the track stays as it is.
                match.Unreadable.push_back(at + static_cast<std::int64_t>(walked));
                // Ends the outer loop too, but only after the frames walked before this point are
                // written back.
                lost = true;
                break;
            }
            const auto frame = std::span(chunk).subspan(walked, frameLength);
            const GlobalGain::Shift shift = GlobalGain::Add(frame, match.Steps);
            // Unlike a missing header this does not end the walk: the frame's length is known, so
            // the next one can still be found.
            if (shift == GlobalGain::Shift::Unreadable)
                match.Unreadable.push_back(at + static_cast<std::int64_t>(walked));
            match.Clamped = match.Clamped || shift == GlobalGain::Shift::Clamped;
            walked += frameLength;
        }
        // Nothing was walked, so another round would read the same bytes forever. When the walk
        // was lost, the offset is already listed and must not be added twice.
        if (walked == 0) {
            if (!lost) // a few bytes, too short for a frame header
                match.Unreadable.push_back(at);
            break;
        }
        // Only walked bytes go back and at moves by as many, so the bytes read beyond them are
        // still unshifted when the next chunk reads them, and no frame is shifted twice.
        if (pwrite(fd, chunk.data(), walked, at) != static_cast<ssize_t>(walked))
            FailIo(outputName);
        at += static_cast<std::int64_t>(walked);
    }
}

} // namespace

double TrackMatch::ChangeDb() const {
    return Steps * GlobalGain::StepDb;
}

TrackMatch LoudnessMatch::Plan(double loudness, double peak, double target) {
    TrackMatch match;
    match.Loudness = loudness;
    // Silence has a loudness of minus infinity, from which no step count can be computed; Steps
    // stays 0 and the track is left alone.
    if (!std::isfinite(loudness) || !std::isfinite(target) || peak <= 0)
        return match;
    match.Steps = static_cast<int>(std::lround((target - loudness) / GlobalGain::StepDb));
    // Each step scales the samples by 2^(1/4): the peak may rise by this many.
    const int headroom = std::max(0, static_cast<int>(std::floor(-4 * std::log2(peak) + 1e-9)));
    if (match.Steps > headroom) {
        match.Steps = headroom;
        match.PeakLimited = true;
    }
    return match;
}

std::optional<std::vector<TrackMatch>>
LoudnessMatch::Run(int fd, const QString& path, const QString& outputName, const JoinLayout& layout,
                   int channels, const QStringList& trackNames, std::optional<double> target,
                   const std::function<bool()>& stopRequested) {
    const auto stopped = [&] { return stopRequested && stopRequested(); };
    const auto levels =
        JoinLoudness::MeasureTracks(path, layout, channels, trackNames, stopRequested);
    if (!levels)
        return std::nullopt;
    // Without a target the tracks meet at the loudness of the whole join, which is why measuring
    // must be complete before the first rewrite.
    const double to = target.value_or(levels->Whole.Loudness);
    std::vector<TrackMatch> matches;
    for (std::size_t i = 0; i < levels->Tracks.size(); ++i) {
        const JoinLoudness::Level& level = levels->Tracks[i];
        TrackMatch match = Plan(level.Loudness, level.Peak, to);
        const std::int64_t begin = layout.TrackStarts[i].Offset;
        // A track reaches to the start of the next one, the last to the layout's end; bytes
        // outside these ranges are not touched.
        const std::int64_t end = i + 1 < layout.TrackStarts.size()
                                     ? layout.TrackStarts[i + 1].Offset
                                     : layout.End.Offset;
        // A track that needs no steps is not walked, so its Clamped and Unreadable stay at their
        // defaults.
        if (match.Steps != 0)
            Rewrite(fd, outputName, begin, end, match, stopped);
        matches.push_back(std::move(match));
    }
    return matches;
}

QStringList LoudnessMatch::Describe(const std::vector<TrackMatch>& matches,
                                    const QStringList& trackNames) {
    QStringList lines;
    const QLocale locale;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const TrackMatch& match = matches[i];
        const QString name = static_cast<qsizetype>(i) < trackNames.size()
                                 ? trackNames[static_cast<qsizetype>(i)]
                                 : QString();
        // The locale writes a minus sign but no plus, so a raise gets its own; a change of 0 has
        // no sign.
        const QString change = (match.Steps > 0 ? QStringLiteral("+") : QString()) +
                               locale.toString(match.ChangeDb(), 'f', 1);
        // The texts are filled in by a single arg call, so a file name that contains %2 is not
        // taken for a placeholder.
        QString line = std::isfinite(match.Loudness)
                           //: %1 is a file, %2 its change in dB as +4.5, %3 its loudness before.
                           ? tr("%1: %2 dB (was %3 LUFS)")
                                 .arg(name, change, locale.toString(match.Loudness, 'f', 1))
                           : tr("%1: silent, left as it is").arg(name);
        if (match.PeakLimited)
            line += tr("; no more, or its peak would pass full scale");
        if (match.Clamped)
            line += tr("; some frames' gain stopped at its limit");
        lines << line;
    }
    return lines;
}

QStringList LoudnessMatch::Warnings(const std::vector<TrackMatch>& matches,
                                    const QStringList& trackNames, const QString& outputName) {
    QStringList lines;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const TrackMatch& match = matches[i];
        const QString name = static_cast<qsizetype>(i) < trackNames.size()
                                 ? trackNames[static_cast<qsizetype>(i)]
                                 : QString();
        if (!match.Unreadable.empty()) {
            QStringList offsets;
            // The offsets stop at NamedFrames while the count covers all entries: with 8 of them
            // the line says 8 and lists 5.
            for (std::size_t k = 0; k < std::min(NamedFrames, match.Unreadable.size()); ++k)
                offsets << QString::number(match.Unreadable[k]);
            //: %1 is the output file, %2 a count, %3 byte offsets, %4 the track's file.
            lines << tr("%1: %n frame(s) of %2 could not be read and are copied unchanged "
                        "(at byte %3)",
                        nullptr, static_cast<int>(match.Unreadable.size()))
                         .arg(outputName, name, offsets.join(QStringLiteral(", ")));
        }
    }
    return lines;
}

} // namespace Corvane::Tessellon::Presentation
