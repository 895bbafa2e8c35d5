// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinLoudness.h"

#include "platform/framework/WorkerPool.h"
#include "platform/loudness/LoudnessMeter.h"
#include "platform/loudness/Mp3Decoder.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

struct Piece {
    const JoinLoudness::Span* span;
    std::int64_t offset;
    std::int64_t length;
};

// Each span cut into pieces that keep every core busy however the tracks are sized. A piece
// holds the frames that begin in it.
std::vector<Piece> PiecesOf(const std::vector<JoinLoudness::Span>& spans) {
    std::vector<Piece> pieces;
    for (const JoinLoudness::Span& span : spans)
        for (std::int64_t at = span.Begin; at < span.End; at += JoinLoudness::PieceBytes)
            pieces.push_back({&span, at, std::min(JoinLoudness::PieceBytes, span.End - at)});
    return pieces;
}

// What the piece holds, or what was heard of it until a stop; none when it decodes to nothing.
// The decoder starts PreRollBytes earlier in the stream: a frame decoded first lacks its bit
// reservoir and the overlap of the one before, and decodes to noise that is never metered.
std::optional<LoudnessMeter> MeasurePiece(const Piece& piece, int channels,
                                          const std::function<bool()>& stopped) {
    const JoinLoudness::Span& span = *piece.span;
    const std::int64_t end = piece.offset + piece.length;
    const std::int64_t from = std::max(span.Floor, piece.offset - JoinLoudness::PreRollBytes);
    // The last frame that begins in the piece, whole; a file cut short fails the piece it cuts.
    const std::int64_t to =
        std::max(end, std::min(span.Limit, end + JoinLoudness::MaxFrameBytes));
    Mp3Decoder decoder(span.Path, channels, from, to - from);
    std::optional<LoudnessMeter> meter;
    std::int64_t position = 0;
    while (!stopped()) {
        const std::span<const float> samples = decoder.ReadFrame(position);
        if (samples.empty() || from + position >= end)
            break;
        if (from + position < piece.offset)
            continue;
        if (!meter)
            meter.emplace(channels, decoder.SampleRate());
        meter->Add(samples);
    }
    return meter;
}

} // namespace

std::optional<JoinLoudness::Levels>
JoinLoudness::MeasureTracks(const QString& path, const JoinLayout& layout, int channels,
                            const QStringList& trackNames,
                            const std::function<bool()>& stopRequested) {
    const std::int64_t limit = std::min<std::int64_t>(layout.End.Offset, QFileInfo(path).size());
    std::vector<Span> spans;
    for (std::size_t i = 0; i < layout.TrackStarts.size(); ++i) {
        const std::int64_t end = i + 1 < layout.TrackStarts.size()
                                     ? layout.TrackStarts[i + 1].Offset
                                     : layout.End.Offset;
        spans.push_back(
            {path, i, layout.TrackStarts[i].Offset, end, layout.TrackStarts.front().Offset, limit});
    }
    return MeasureSpans(spans, layout.TrackStarts.size(), channels, trackNames, stopRequested);
}

std::optional<JoinLoudness::Levels>
JoinLoudness::MeasureSpans(const std::vector<Span>& spans, std::size_t trackCount, int channels,
                           const QStringList& trackNames,
                           const std::function<bool()>& stopRequested) {
    std::atomic<bool> stop = false;
    const auto stopped = [&] {
        if (stopRequested && stopRequested())
            stop = true;
        return stop.load();
    };
    const std::vector<Piece> pieces = PiecesOf(spans);
    const auto meters =
        WorkerPool::RunInOrder<std::optional<LoudnessMeter>>(pieces.size(), [&](std::size_t i) {
            try {
                return MeasurePiece(pieces[i], channels, stopped);
            } catch (const std::runtime_error& error) {
                const auto track = static_cast<qsizetype>(pieces[i].span->Track);
                throw std::runtime_error(
                    tr("%1: its frames cannot be decoded to measure the loudness (%2)")
                        .arg(track < trackNames.size() ? trackNames[track] : pieces[i].span->Path,
                             QString::fromStdString(error.what()))
                        .toStdString());
            }
        });
    if (stop)
        return std::nullopt;
    const auto levelOf = [](const std::vector<const LoudnessMeter*>& heard) {
        double peak = 0;
        for (const LoudnessMeter* meter : heard)
            peak = std::max(peak, meter->Peak());
        return Level{LoudnessMeter::IntegratedLoudness(heard), peak};
    };
    std::vector<const LoudnessMeter*> all;
    std::vector<std::vector<const LoudnessMeter*>> tracks(trackCount);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!meters[i])
            continue;
        all.push_back(&*meters[i]);
        tracks[pieces[i].span->Track].push_back(&*meters[i]);
    }
    Levels levels{levelOf(all), {}};
    for (const auto& track : tracks)
        levels.Tracks.push_back(levelOf(track));
    return levels;
}

std::optional<JoinedAudioTag::Loudness>
JoinLoudness::Measure(const QString& path, const JoinLayout& layout, int channels,
                      const QStringList& trackNames, const std::function<bool()>& stopRequested) {
    const auto levels = MeasureTracks(path, layout, channels, trackNames, stopRequested);
    if (!levels)
        return std::nullopt;
    // Silence has no loudness to bring to the reference: its gain is left at 0.
    const double loudness = levels->Whole.Loudness;
    const double gain =
        std::isfinite(loudness) ? std::clamp(ReferenceLoudness - loudness, -64.0, 64.0) : 0.0;
    return JoinedAudioTag::Loudness{gain, levels->Whole.Peak};
}

} // namespace Corvane::Tessellon::Presentation
