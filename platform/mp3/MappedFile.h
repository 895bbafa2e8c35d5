#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A regular file read through a sliding memory map, so that memory stays bounded whatever the
// file's size. Throws std::runtime_error naming the file when it cannot be opened or mapped.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::int64_t Size() const { return size_; }
    int Handle() const { return fd_; }
    // At least min(length, Size() - offset) bytes from offset; valid until the next call.
    std::span<const std::uint8_t> View(std::int64_t offset, std::int64_t length);
    // Copies up to length bytes from offset into a new vector.
    std::vector<std::uint8_t> Read(std::int64_t offset, std::int64_t length);

private:
    void Map(std::int64_t offset);
    void Unmap();

    QString path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    const std::uint8_t* window_ = nullptr;
    std::int64_t windowOffset_ = 0;
    std::int64_t windowLength_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
