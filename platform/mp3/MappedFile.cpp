#include "platform/mp3/MappedFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// The window keeps some bytes behind the requested offset mapped, so that a scan that looks ahead
// and then steps back a little does not remap.
constexpr std::int64_t WindowSize = 4 << 20;
constexpr std::int64_t WindowLookBehind = 64 << 10;

std::int64_t PageSize() {
    static const std::int64_t size = sysconf(_SC_PAGESIZE);
    return size;
}

} // namespace

MappedFile::MappedFile(const QString& path) : path_(path) {
    // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw std::runtime_error(QStringLiteral("%1: cannot open: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw std::runtime_error(QStringLiteral("%1: not a regular file").arg(path).toStdString());
    }
    size_ = st.st_size;
}

MappedFile::~MappedFile() {
    Unmap();
    ::close(fd_);
}

std::span<const std::uint8_t> MappedFile::View(std::int64_t offset, std::int64_t length) {
    offset = std::clamp<std::int64_t>(offset, 0, size_);
    const std::int64_t end = std::min(size_, offset + length);
    if (offset < windowOffset_ || end > windowOffset_ + windowLength_ || window_ == nullptr)
        Map(offset);
    if (window_ == nullptr)
        return {};
    const std::int64_t available = std::min(end, windowOffset_ + windowLength_) - offset;
    return {window_ + (offset - windowOffset_), static_cast<std::size_t>(available)};
}

std::vector<std::uint8_t> MappedFile::Read(std::int64_t offset, std::int64_t length) {
    std::vector<std::uint8_t> bytes;
    while (length > 0) {
        const auto view = View(offset, std::min(length, WindowSize));
        if (view.empty())
            break;
        bytes.insert(bytes.end(), view.begin(), view.end());
        offset += static_cast<std::int64_t>(view.size());
        length -= static_cast<std::int64_t>(view.size());
    }
    return bytes;
}

void MappedFile::Map(std::int64_t offset) {
    Unmap();
    if (size_ == 0)
        return;
    // A file that fits in one window is mapped whole, once.
    const std::int64_t start =
        size_ <= WindowSize + WindowLookBehind
            ? 0
            : std::max<std::int64_t>(0, offset - WindowLookBehind) & ~(PageSize() - 1);
    const std::int64_t length = std::min(size_ - start, WindowSize + WindowLookBehind);
    void* p = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_PRIVATE, fd_, start);
    if (p == MAP_FAILED)
        throw std::runtime_error(QStringLiteral("%1: cannot read: %2")
                                     .arg(path_, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
    window_ = static_cast<const std::uint8_t*>(p);
    windowOffset_ = start;
    windowLength_ = length;
}

void MappedFile::Unmap() {
    if (window_ != nullptr)
        ::munmap(const_cast<std::uint8_t*>(window_), static_cast<std::size_t>(windowLength_));
    window_ = nullptr;
    windowOffset_ = 0;
    windowLength_ = 0;
}

} // namespace Corvane::Tessellon::Presentation
