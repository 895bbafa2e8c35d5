#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A regular file read through a sliding memory map, so that memory stays bounded whatever the
// file's size. Throws std::runtime_error naming the file when it cannot be opened or read.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    MappedFile(MappedFile&& other) noexcept;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile& operator=(MappedFile&&) = delete;

    // The same open file with a window of its own.
    MappedFile Reopen() const;

    std::int64_t Size() const { return size_; }
    // At least min(length, Size() - offset) bytes from offset, for lengths up to a few
    // megabytes; valid until the next call.
    std::span<const std::uint8_t> View(std::int64_t offset, std::int64_t length) {
        if (window_ != nullptr && offset >= windowOffset_ && length >= 0 &&
            offset + length <= windowOffset_ + windowLength_)
            return {window_ + (offset - windowOffset_), static_cast<std::size_t>(length)};
        return ViewElsewhere(offset, length);
    }
    // Asks the processor to fetch the bytes at offset, where they are mapped already.
    void Prefetch(std::int64_t offset) const;
    // Copies up to length bytes from offset into a new vector; leaves the window alone.
    std::vector<std::uint8_t> Read(std::int64_t offset, std::int64_t length) const;

private:
    MappedFile(const QString& path, int fd, std::int64_t size);
    std::span<const std::uint8_t> ViewElsewhere(std::int64_t offset, std::int64_t length);
    void Map(std::int64_t offset);
    void Unmap();
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    const std::uint8_t* window_ = nullptr;
    std::int64_t windowOffset_ = 0;
    std::int64_t windowLength_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
