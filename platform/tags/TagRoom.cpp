#include "platform/tags/TagRoom.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int HeaderSize = 10;
constexpr std::uint8_t FooterFlag = 0x10;
// TagLib keeps the padding of a tag in place only up to 1% of the file, within 1 KB to 1 MB;
// more it cuts to 1 KB, which moves the audio after all.
constexpr std::int64_t MinKeptPadding = 1024;
constexpr std::int64_t MaxKeptPadding = 1024 * 1024;

class Descriptor {
public:
    explicit Descriptor(const QString& path) : path_(path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0)
            Fail("cannot open to write its tag");
    }
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Fd() const { return fd_; }
    void ReadAt(char* data, std::int64_t size, std::int64_t offset) const {
        if (::pread(fd_, data, std::size_t(size), offset) != size)
            Fail("cannot read its tag");
    }
    void WriteAt(const char* data, std::int64_t size, std::int64_t offset) const {
        if (::pwrite(fd_, data, std::size_t(size), offset) != size)
            Fail("cannot write its tag");
    }
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path_, what).toStdString());
    }

private:
    QString path_;
    int fd_ = -1;
};

void PutSynchsafe(char* out, std::int64_t value) {
    for (int i = 3; i >= 0; --i, value >>= 7)
        out[i] = static_cast<char>(value & 0x7F);
}

// The room of the tag the file starts with, as its header tells; 0 for none, -1 for a tag that
// cannot simply be moved (one with a footer).
std::int64_t RoomAtStart(const Descriptor& file, std::int64_t length) {
    std::array<char, HeaderSize> header{};
    if (length < HeaderSize)
        return 0;
    file.ReadAt(header.data(), HeaderSize, 0);
    if (QByteArray(header.data(), 3) != "ID3")
        return 0;
    if (static_cast<std::uint8_t>(header[5]) & FooterFlag)
        return -1;
    std::int64_t size = 0;
    for (int i = 6; i < HeaderSize; ++i)
        size = size << 7 | (header[i] & 0x7F);
    return size + HeaderSize;
}

} // namespace

bool TagRoom::Grow(const QString& path, std::int64_t room, std::int64_t needed) {
    const Descriptor file(path);
    struct stat status {};
    struct statfs system {};
    if (::fstat(file.Fd(), &status) != 0 || ::fstatfs(file.Fd(), &system) != 0)
        file.Fail("cannot read its size");
    if (RoomAtStart(file, status.st_size) != room || needed <= room)
        return false;
    const std::int64_t block = system.f_bsize;
    const std::int64_t extra = (needed - room + block - 1) / block * block;
    const std::int64_t keptPadding =
        std::clamp((status.st_size + extra) / 100, MinKeptPadding, MaxKeptPadding);
    if (room + extra - needed > keptPadding)
        return false;

    QByteArray tag(room, Qt::Uninitialized);
    if (room > 0)
        file.ReadAt(tag.data(), room, 0);
    if (::fallocate(file.Fd(), FALLOC_FL_INSERT_RANGE, 0, extra) != 0)
        return false;
    // The old tag at the front, its size taking in the inserted blocks; what follows it up to
    // the audio is padding.
    if (room == 0)
        tag = QByteArray("ID3\x04\x00\x00", 6) + QByteArray(4, '\0');
    PutSynchsafe(tag.data() + 6, room + extra - HeaderSize);
    file.WriteAt(tag.constData(), tag.size(), 0);
    const QByteArray zeros(room + extra - tag.size(), '\0');
    file.WriteAt(zeros.constData(), zeros.size(), tag.size());
    return true;
}

} // namespace Corvane::Tessellon::Presentation
