#include "engine/FrameCopier.h"

#include "platform/framework/WriteBytes.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Large writes beat the page-sized copies of a read/write loop.
constexpr std::int64_t WriteChunk = 4 << 20;

[[noreturn]] void FailWriting(const QIODevice& output, const QString& why) {
    throw std::runtime_error(
        QStringLiteral("%1: cannot write: %2").arg(StreamName(output), why).toStdString());
}

} // namespace

FrameCopier::FrameCopier(QIODevice& output) : output_(output) {
    auto* file = qobject_cast<QFileDevice*>(&output);
    if (file && file->handle() >= 0 && !file->isSequential() && !file->isTextModeEnabled() &&
        !(file->openMode() & QIODevice::Append))
        file_ = file;
}

void FrameCopier::Copy(Mp3FileReader& source, std::int64_t offset, std::int64_t length) {
    if (length <= 0)
        return;
    if (&source == source_ && offset == runOffset_ + runLength_) {
        runLength_ += length;
        return;
    }
    Flush();
    source_ = &source;
    runOffset_ = offset;
    runLength_ = length;
}

void FrameCopier::Flush() {
    while (runLength_ > 0) {
        const auto bytes = source_->Bytes(runOffset_, std::min(runLength_, WriteChunk));
        if (bytes.empty())
            throw std::runtime_error(QStringLiteral("%1: cannot read: the file became shorter "
                                                    "while it was read")
                                         .arg(source_->FileName())
                                         .toStdString());
        if (file_ != nullptr)
            WriteDirectly(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        else
            WriteBytes(output_, bytes);
        runOffset_ += static_cast<std::int64_t>(bytes.size());
        runLength_ -= static_cast<std::int64_t>(bytes.size());
    }
}

std::int64_t FrameCopier::Position() const {
    return output_.pos() + runLength_;
}

void FrameCopier::WriteDirectly(const std::uint8_t* bytes, std::int64_t length) {
    if (!file_->flush())
        FailWriting(output_, file_->errorString());
    std::int64_t position = output_.pos();
    while (length > 0) {
        const ssize_t written =
            ::pwrite(file_->handle(), bytes, static_cast<std::size_t>(length), position);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailWriting(output_,
                        QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC)));
        bytes += written;
        length -= written;
        position += written;
    }
    SeekStream(output_, position);
}

} // namespace Corvane::Tessellon::Presentation
