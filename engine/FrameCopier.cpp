#include "engine/FrameCopier.h"

#include "platform/framework/WriteBytes.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::int64_t MemoryChunk = 1 << 20;

[[noreturn]] void FailReading(const QString& name, const QString& why) {
    throw std::runtime_error(QStringLiteral("%1: cannot read: %2").arg(name, why).toStdString());
}

} // namespace

FrameCopier::FrameCopier(QIODevice& output) : output_(output) {
    auto* file = qobject_cast<QFileDevice*>(&output);
    if (file && file->handle() >= 0 && !file->isSequential() && !file->isTextModeEnabled())
        file_ = file;
}

void FrameCopier::Write(const QString& sourceName, int sourceHandle, std::int64_t offset,
                        std::span<const std::uint8_t> bytes) {
    if (file_ == nullptr) {
        WriteBytes(output_, bytes);
        return;
    }
    Copy(sourceName, sourceHandle, offset, static_cast<std::int64_t>(bytes.size()));
}

void FrameCopier::Copy(const QString& sourceName, int sourceHandle, std::int64_t offset,
                       std::int64_t length) {
    if (length <= 0)
        return;
    if (sourceHandle == sourceHandle_ && offset == runOffset_ + runLength_ && runLength_ > 0) {
        runLength_ += length;
        return;
    }
    Flush();
    sourceName_ = sourceName;
    sourceHandle_ = sourceHandle;
    runOffset_ = offset;
    runLength_ = length;
    if (file_ == nullptr)
        Flush();
}

void FrameCopier::Flush() {
    if (runLength_ == 0)
        return;
    const std::int64_t offset = runOffset_;
    const std::int64_t length = runLength_;
    runLength_ = 0;
    if (!CopyInKernel(offset, length))
        CopyThroughMemory(offset, length);
}

std::int64_t FrameCopier::Position() const {
    return output_.pos() + runLength_;
}

// False when the kernel cannot copy between these files; the caller then copies through memory.
bool FrameCopier::CopyInKernel(std::int64_t offset, std::int64_t length) {
    if (file_ == nullptr || !file_->flush())
        return false;
    loff_t in = offset;
    loff_t out = output_.pos();
    const loff_t start = out;
    while (length > 0) {
        const ssize_t copied = ::copy_file_range(sourceHandle_, &in, file_->handle(), &out,
                                                 static_cast<std::size_t>(length), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && out == start) {
            file_ = nullptr;
            return false;
        }
        if (copied < 0)
            throw std::runtime_error(
                QStringLiteral("%1: cannot write: %2")
                    .arg(StreamName(output_), QString::fromLocal8Bit(std::strerror(errno)))
                    .toStdString());
        if (copied == 0)
            FailReading(sourceName_, QStringLiteral("the file became shorter while it was read"));
        length -= copied;
    }
    if (!output_.seek(out))
        throw std::runtime_error(QStringLiteral("%1: cannot seek: %2")
                                     .arg(StreamName(output_), output_.errorString())
                                     .toStdString());
    return true;
}

void FrameCopier::CopyThroughMemory(std::int64_t offset, std::int64_t length) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min(length, MemoryChunk)));
    while (length > 0) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(length, buffer.size()));
        const ssize_t got = ::pread(sourceHandle_, buffer.data(), wanted, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            FailReading(sourceName_, QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            FailReading(sourceName_, QStringLiteral("the file became shorter while it was read"));
        WriteBytes(output_, std::span(buffer).first(static_cast<std::size_t>(got)));
        offset += got;
        length -= got;
    }
}

} // namespace Corvane::Tessellon::Presentation
