#include "platform/mp3/Mp3FileReader.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Corvane::Tessellon::Presentation {

Mp3FileReader::Mp3FileReader(const QString& path) : path_(path), file_(path), scanner_(file_) {
    const auto first = scanner_.FindFirstFrame(scanner_.SkipId3v2Tags(0));
    if (!first)
        Fail(scanner_.SawFreeFormat() ? QStringLiteral("no MPEG audio frame found (free-format "
                                                       "bit rates are not supported)")
                                      : QStringLiteral("no MPEG audio frame found"));
    firstFrameOffset_ = first->offset;
    firstHeader_ = first->header;
    position_ = firstFrameOffset_;
    const auto bytes = file_.View(first->offset, first->header.FrameLength());
    xingHeader_ = Presentation::XingHeader::Load(Mp3Frame(first->header, first->offset, bytes));
}

std::vector<std::uint8_t> Mp3FileReader::GetHeaderData() const {
    return file_.Read(0, firstFrameOffset_);
}

std::optional<Mp3Frame> Mp3FileReader::ReadNextFrame() {
    const auto next = scanner_.NextFrame(position_);
    if (!next) {
        position_ = scanner_.AudioEnd();
        return std::nullopt;
    }
    const int length = next->header.FrameLength();
    position_ = next->offset + length;
    return Mp3Frame(next->header, next->offset, file_.View(next->offset, length));
}

// Walks a second mapping of the file, so that frames in hand keep their bytes.
TimeSpan Mp3FileReader::TotalTime() const {
    if (totalTime_)
        return *totalTime_;
    MappedFile file = file_.Reopen();
    const FrameScanner scanner(file, scanner_.AudioEnd(), firstHeader_);
    // Samples are summed per sample rate so that the sum is exact before it becomes ticks.
    std::array<std::pair<int, std::int64_t>, 9> samplesByRate{};
    for (auto f = scanner.NextFrame(firstFrameOffset_); f;
         f = scanner.NextFrame(f->offset + f->header.FrameLength())) {
        for (auto& [rate, samples] : samplesByRate) {
            if (rate == 0 || rate == f->header.SampleRate()) {
                rate = f->header.SampleRate();
                samples += f->header.SampleCount();
                break;
            }
        }
    }
    TimeSpan total;
    for (const auto& [rate, samples] : samplesByRate)
        if (rate != 0)
            total += TimeSpan(samples / rate * TimeSpan::TicksPerSecond +
                              samples % rate * TimeSpan::TicksPerSecond / rate);
    totalTime_ = total;
    return total;
}

void Mp3FileReader::Fail(const QString& what) const {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path_, what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
