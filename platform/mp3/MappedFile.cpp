/*
 * Serves the bytes of a regular file from one mapped window that moves on demand. View in the
 * header answers from the current window and otherwise goes to ViewElsewhere, which has Map
 * replace the window, so a new mapping ends the spans handed out before. Read takes the other
 * path, pread into a vector, and neither uses nor moves the window. The size is taken once at
 * opening, and the bounds in both paths go by it. Each object owns its descriptor and its window,
 * and errors leave through Fail as exceptions.
 */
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
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

// The window keeps some bytes behind the requested offset mapped, so that a scan that looks ahead
// and then steps back a little does not remap.
constexpr std::int64_t WindowSize = 4 << 20;
constexpr std::int64_t WindowLookBehind = 64 << 10;

// mmap accepts only file offsets that are multiples of the page size; Map rounds down to one with
// a mask, which works because the size is a power of two.
std::int64_t PageSize() {
    static const std::int64_t size = sysconf(_SC_PAGESIZE);
    return size;
}

QString ErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

MappedFile::MappedFile(const QString& path) : path_(path) {
    // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        Fail(QStringLiteral("cannot open: %1").arg(ErrorText()));
    struct stat st {};
    // Checked on the open descriptor, so it is the file in hand that is judged, whatever happens
    // to the path. The descriptor is closed by hand because the destructor does not run when the
    // constructor throws.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        Fail(QStringLiteral("not a regular file"));
    }
    size_ = st.st_size;
}

MappedFile::MappedFile(const QString& path, int fd, std::int64_t size)
    : path_(path), fd_(fd), size_(size) {}

// Leaves other with descriptor -1 and no window, so that its destructor neither closes nor unmaps
// what this object now owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), size_(other.size_),
      window_(std::exchange(other.window_, nullptr)), windowOffset_(other.windowOffset_),
      windowLength_(other.windowLength_) {}

MappedFile::~MappedFile() {
    Unmap();
    if (fd_ >= 0)
        ::close(fd_);
}

// The duplicated descriptor shares its file position with the original, which does no harm: pread
// and mmap both take explicit offsets.
MappedFile MappedFile::Reopen() const {
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        Fail(QStringLiteral("cannot open: %1").arg(ErrorText()));
    return MappedFile(path_, fd, size_);
}

std::span<const std::uint8_t> MappedFile::ViewElsewhere(std::int64_t offset, std::int64_t length) {
    offset = std::clamp<std::int64_t>(offset, 0, size_);
    const std::int64_t end = std::min(size_, offset + std::max<std::int64_t>(length, 0));
    if (window_ == nullptr || offset < windowOffset_ || end > windowOffset_ + windowLength_)
        Map(offset);
    // After Map returns, the window is missing only for an empty file.
    if (window_ == nullptr)
        return {};
    // A request that reaches past the window is cut at its end, so the span can be shorter than
    // asked even before the end of the file.
    const std::int64_t available = std::min(end, windowOffset_ + windowLength_) - offset;
    return {window_ + (offset - windowOffset_), static_cast<std::size_t>(available)};
}

// Out of line on purpose: g++ 12 drops the prefetch when this is inlined into the scan.
void MappedFile::Prefetch(std::int64_t offset) const {
    if (window_ != nullptr && offset >= windowOffset_ && offset < windowOffset_ + windowLength_)
        __builtin_prefetch(window_ + (offset - windowOffset_));
}

std::vector<std::uint8_t> MappedFile::Read(std::int64_t offset, std::int64_t length) const {
    length = std::clamp<std::int64_t>(length, 0, std::max<std::int64_t>(0, size_ - offset));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd_, bytes.data() + done,
                                    static_cast<std::size_t>(length - done), offset + done);
        // A signal that interrupts the call before a byte is read is no error; the same range is
        // asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(QStringLiteral("cannot read: %1").arg(ErrorText()));
        if (got == 0)
            Fail(QStringLiteral("cannot read: the file became shorter while it was read"));
        done += got;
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
    // In a 10 MiB file, offset 5242880 gives start 5177344 (64 KiB back, already on a 4096-byte
    // page) and length 4259840, so the window ends at 9437184, 4 MiB past the offset.
    const std::int64_t length = std::min(size_ - start, WindowSize + WindowLookBehind);
    void* p = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_PRIVATE, fd_, start);
    if (p == MAP_FAILED)
        Fail(QStringLiteral("cannot read: %1").arg(ErrorText()));
    // Set only once the mapping exists: after a failure the fields still hold the empty state left
    // by Unmap, and the destructor has nothing to unmap.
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

void MappedFile::Fail(const QString& what) const {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path_, what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
