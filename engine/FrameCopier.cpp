// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameCopier.h"

#include "engine/JoinStopped.h"
#include "platform/framework/WriteBytes.h"
#include "platform/mp3/FileWindow.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Large writes beat the page-sized copies of a read/write loop.
constexpr std::int64_t WriteChunk = 4 << 20;

[[noreturn]] void FailWriting(const QIODevice& output, const QString& why) {
    throw std::runtime_error(QCoreApplication::translate("FrameCopier", "%1: cannot write: %2")
                                 .arg(StreamName(output), why)
                                 .toStdString());
}

// What the pipe of a splice holds at a time.
constexpr std::int64_t PipeSize = 1 << 20;

} // namespace

FrameCopier::~FrameCopier() {
    for (const int end : pipe_)
        if (end >= 0)
            ::close(end);
}

FrameCopier::FrameCopier(QIODevice& output, std::function<bool()> stopRequested)
    : output_(output), stopRequested_(std::move(stopRequested)) {
    auto* file = qobject_cast<QFileDevice*>(&output);
    if (!file || file->handle() < 0 || file->isTextModeEnabled() ||
        (file->openMode() & QIODevice::Append))
        return;
    struct stat status {};
    if (!file->isSequential())
        file_ = file;
    else if (::fstat(file->handle(), &status) == 0 && S_ISFIFO(status.st_mode))
        pipeOutput_ = file;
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
            Splice(runOffset_, length);
        } else if (pipeOutput_ != nullptr) {
            SpliceIntoPipe(runOffset_, length);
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

// Through a pipe, the kernel moves the input's cached pages to the output without a copy into
// this process (measured the fastest way here, faster than cat's copy_file_range). A source
// cut short meanwhile gives a short read: a failure that names it, never a bus error.
void FrameCopier::Splice(std::int64_t offset, std::int64_t length) {
    if (pipe_[0] < 0) {
        if (::pipe2(pipe_, O_CLOEXEC) != 0)
            FailWriting(output_, QString::fromLocal8Bit(std::strerror(errno)));
        ::fcntl(pipe_[1], F_SETPIPE_SZ, static_cast<int>(PipeSize));
    }
    if (!file_->flush())
        FailWriting(output_, file_->errorString());
    loff_t in = offset;
    loff_t out = output_.pos();
    while (length > 0) {
        const ssize_t got = ::splice(source_->Handle(), &in, pipe_[1], nullptr,
                                     static_cast<std::size_t>(std::min(length, PipeSize)),
                                     SPLICE_F_MOVE | SPLICE_F_MORE);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            source_->FailReading();
        if (got == 0)
            source_->FailChanged();
        for (ssize_t left = got; left > 0;) {
            const ssize_t put =
                ::splice(pipe_[0], nullptr, file_->handle(), &out, static_cast<std::size_t>(left),
                         SPLICE_F_MOVE | SPLICE_F_MORE);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                FailWriting(output_,
                            QString::fromLocal8Bit(std::strerror(put < 0 ? errno : ENOSPC)));
            left -= put;
        }
        length -= got;
    }
    SeekStream(output_, out);
}

// A pipe takes the input's pages straight from the cache.
void FrameCopier::SpliceIntoPipe(std::int64_t offset, std::int64_t length) {
    if (!pipeOutput_->flush())
        FailWriting(output_, pipeOutput_->errorString());
    loff_t in = offset;
    while (length > 0) {
        const ssize_t put =
            ::splice(source_->Handle(), &in, pipeOutput_->handle(), nullptr,
                     static_cast<std::size_t>(length), SPLICE_F_MOVE | SPLICE_F_MORE);
        if (put < 0 && errno == EINTR)
            continue;
        if (put == 0)
            source_->FailChanged();
        // A pipe refuses a write only when its reader is gone or it would block; any other
        // failure is the input's.
        if (put < 0 && errno != EPIPE && errno != EAGAIN)
            source_->FailReading();
        if (put < 0)
            FailWriting(output_, QString::fromLocal8Bit(std::strerror(errno)));
        length -= put;
    }
}

} // namespace Corvane::Tessellon::Presentation
