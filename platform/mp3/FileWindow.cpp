// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FileWindow.h"

#include "platform/framework/Failure.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// The window keeps some bytes behind the requested offset, so that a scan that looks ahead and
// then steps back a little reads nothing again.
// Small, so that walks on every core at once stay light.
constexpr std::int64_t WindowSize = 256 << 10;
constexpr std::int64_t WindowLookBehind = 16 << 10;
// A sparing window holds a few frames; read-ahead is off, so the kernel reads no more.
constexpr std::int64_t SparingWindowSize = 16 << 10;
constexpr std::int64_t SparingLookBehind = 1 << 10;

QString ErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

FileWindow::FileWindow(const QString& path, Reading reading)
    : path_(path), windowSize_(reading == Reading::Sparing ? SparingWindowSize : WindowSize),
      lookBehind_(reading == Reading::Sparing ? SparingLookBehind : WindowLookBehind) {
    // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        Fail(tr("cannot open: %1").arg(ErrorText()));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        Fail(tr("not a regular file"));
    }
    stamp_ = FileStamp::Of(st);
    if (reading == Reading::Sparing)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_RANDOM);
}

FileWindow::FileWindow(const FileWindow& other, int fd)
    : path_(other.path_), fd_(fd), stamp_(other.stamp_), windowSize_(other.windowSize_),
      lookBehind_(other.lookBehind_) {}

std::unique_ptr<FileWindow> FileWindow::Duplicate() const {
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        Fail(tr("cannot open: %1").arg(ErrorText()));
    return std::unique_ptr<FileWindow>(new FileWindow(*this, fd));
}

FileWindow::~FileWindow() {
    ::close(fd_);
}

std::span<const std::uint8_t> FileWindow::ViewElsewhere(std::int64_t offset, std::int64_t length) {
    offset = std::clamp<std::int64_t>(offset, 0, stamp_.Size);
    const std::int64_t end = std::min(stamp_.Size, offset + std::max<std::int64_t>(length, 0));
    const std::int64_t windowEnd = windowOffset_ + static_cast<std::int64_t>(window_.size());
    if (offset < windowOffset_ || end > windowEnd) {
        // A file that fits in one window is read whole, once.
        const std::int64_t start = stamp_.Size <= windowSize_ + lookBehind_
                                       ? 0
                                       : std::max<std::int64_t>(0, offset - lookBehind_);
        const std::int64_t count =
            std::min(stamp_.Size - start, std::max(windowSize_, end - offset) + lookBehind_);
        // What the old window holds of the new one's start (the look-behind of a scan that moves
        // on) is moved, not read again.
        const std::int64_t kept = start >= windowOffset_ && start < windowEnd
                                      ? std::min(windowEnd, start + count) - start
                                      : 0;
        const auto keptFrom = window_.begin() + (kept > 0 ? start - windowOffset_ : 0);
        if (leaving_ && !window_.empty()) {
            // The hook may take the buffer away: the kept bytes wait aside.
            carry_.assign(keptFrom, keptFrom + kept);
            leaving_(windowOffset_, window_);
            window_.resize(static_cast<std::size_t>(count));
            std::copy(carry_.begin(), carry_.end(), window_.begin());
        } else {
            if (kept > 0)
                std::memmove(window_.data(), &*keptFrom, static_cast<std::size_t>(kept));
            window_.resize(static_cast<std::size_t>(count));
        }
        windowOffset_ = start;
        ReadExactly(window_.data() + kept, count - kept, start + kept);
    }
    const std::int64_t available =
        std::min(end, windowOffset_ + static_cast<std::int64_t>(window_.size())) - offset;
    return {window_.data() + (offset - windowOffset_), static_cast<std::size_t>(available)};
}

std::vector<std::uint8_t> FileWindow::Read(std::int64_t offset, std::int64_t length) const {
    length = std::clamp<std::int64_t>(length, 0, std::max<std::int64_t>(0, stamp_.Size - offset));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    ReadExactly(bytes.data(), length, offset);
    return bytes;
}

void FileWindow::ReadExactly(std::uint8_t* into, std::int64_t length, std::int64_t offset) const {
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(fd_, into + done, static_cast<std::size_t>(length - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            FailReading();
        if (got == 0)
            FailChanged();
        done += got;
    }
}

void FileWindow::RequireUnchanged() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || FileStamp::Of(status) != stamp_)
        FileStamp::FailChanged(path_);
}

void FileWindow::FailChanged() const {
    Fail(tr("the file changed while it was being read"));
}

void FileWindow::FailReading() const {
    Fail(tr("cannot read: %1").arg(ErrorText()));
}

void FileWindow::Fail(const QString& what) const {
    Presentation::Fail(path_, what);
}

} // namespace Corvane::Tessellon::Presentation
