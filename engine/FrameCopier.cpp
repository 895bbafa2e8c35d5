#include "engine/FrameCopier.h"

#include "engine/JoinStopped.h"
#include "platform/framework/WriteBytes.h"
#include "platform/mp3/FileWindow.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Large writes beat the page-sized copies of a read/write loop.
constexpr std::int64_t WriteChunk = 4 << 20;

[[noreturn]] void FailWriting(const QIODevice& output, const QString& why) {
    throw std::runtime_error(
        QStringLiteral("%1: cannot write: %2").arg(StreamName(output), why).toStdString());
}

std::int64_t PageSize() {
    static const std::int64_t size = sysconf(_SC_PAGESIZE);
    return size;
}

} // namespace

FrameCopier::FrameCopier(QIODevice& output, std::function<bool()> stopRequested)
    : output_(output), stopRequested_(std::move(stopRequested)) {
    auto* file = qobject_cast<QFileDevice*>(&output);
    if (file && file->handle() >= 0 && !file->isSequential() && !file->isTextModeEnabled() &&
        !(file->openMode() & QIODevice::Append))
        file_ = file;
}

void FrameCopier::Copy(FileWindow& source, std::int64_t offset, std::int64_t length) {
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

void FrameCopier::Write(std::span<const std::uint8_t> bytes) {
    Flush();
    WriteBytes(output_, bytes);
}

void FrameCopier::Flush() {
    if (runLength_ <= 0)
        return;
    if (runOffset_ + runLength_ > source_->Size())
        source_->FailChanged();
    while (runLength_ > 0) {
        if (stopRequested_ && stopRequested_())
            throw JoinStopped();
        const std::int64_t length = std::min(runLength_, WriteChunk);
        if (file_ != nullptr) {
            CopyMapped(runOffset_, length);
        } else {
            WriteBytes(output_, source_->Read(runOffset_, length));
        }
        runOffset_ += length;
        runLength_ -= length;
    }
}

std::int64_t FrameCopier::Position() const {
    return output_.pos() + runLength_;
}

// The kernel reads the mapping while it writes: a source cut short meanwhile makes the write
// fail with EFAULT, never the process with a bus error.
void FrameCopier::CopyMapped(std::int64_t offset, std::int64_t length) {
    const std::int64_t start = offset & ~(PageSize() - 1);
    const auto mapped = static_cast<std::size_t>(offset + length - start);
    // Mapped in one go: faulting the pages in one by one costs more than the copy.
    void* map =
        ::mmap(nullptr, mapped, PROT_READ, MAP_SHARED | MAP_POPULATE, source_->Handle(), start);
    if (map == MAP_FAILED)
        source_->FailChanged();
    try {
        WriteDirectly(static_cast<const std::uint8_t*>(map) + (offset - start), length);
    } catch (...) {
        ::munmap(map, mapped);
        throw;
    }
    ::munmap(map, mapped);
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
        if (written < 0 && errno == EFAULT)
            source_->FailChanged();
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
