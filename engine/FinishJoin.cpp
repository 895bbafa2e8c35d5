#include "engine/FinishJoin.h"

#include "engine/JoinLoudness.h"
#include "engine/JoinStopped.h"
#include "platform/framework/WriteBytes.h"

#include <QFileDevice>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

std::optional<JoinedAudioTag::Loudness> MeasureLoudness(QIODevice& output, const JoinLayout& layout,
                                                        int channels, const QStringList& trackNames,
                                                        const JoinOptions& options) {
    if (!options.MeasureLoudness)
        return std::nullopt;
    auto* file = qobject_cast<QFileDevice*>(&output);
    if (!file)
        throw std::logic_error("join: loudness is measured in a file only");
    if (!file->flush())
        throw std::runtime_error(QStringLiteral("%1: cannot be written (%2)")
                                     .arg(file->fileName(), file->errorString())
                                     .toStdString());
    auto loudness = JoinLoudness::Measure(file->fileName(), layout, channels, trackNames,
                                          options.StopRequested);
    if (!loudness)
        throw JoinStopped();
    return loudness;
}

} // namespace

void FinishJoin(QIODevice& output, std::int64_t headerPosition, const JoinLayout& layout,
                int channels, const QStringList& trackNames, const JoinOptions& options) {
    const auto loudness = MeasureLoudness(output, layout, channels, trackNames, options);
    if (!options.FinalHeaderData)
        return;
    const std::vector<std::uint8_t> bytes = options.FinalHeaderData(layout, loudness);
    if (!options.HeaderData || bytes.size() != options.HeaderData->size())
        throw std::logic_error("join: the final header data must replace header data as long");
    const std::int64_t end = output.pos();
    SeekStream(output, headerPosition);
    WriteBytes(output, bytes);
    SeekStream(output, end);
}

} // namespace Corvane::Tessellon::Presentation
