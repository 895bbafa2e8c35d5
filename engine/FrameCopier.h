#pragma once

#include <QString>
#include <cstdint>
#include <span>

class QIODevice;
class QFileDevice;

namespace Corvane::Tessellon::Presentation {

// Writes byte ranges of input files into the output. Where the output is a file, adjacent ranges
// of one input are gathered into one run and copied by the kernel, without passing through
// memory; elsewhere each range is written as it comes.
class FrameCopier {
public:
    explicit FrameCopier(QIODevice& output);
    FrameCopier(const FrameCopier&) = delete;
    FrameCopier& operator=(const FrameCopier&) = delete;

    // bytes are the range's contents, valid for this call only; offset is where they start in
    // the input file open as sourceHandle.
    void Write(const QString& sourceName, int sourceHandle, std::int64_t offset,
               std::span<const std::uint8_t> bytes);
    // Copies length bytes from offset of the input without having them in memory.
    void Copy(const QString& sourceName, int sourceHandle, std::int64_t offset,
              std::int64_t length);
    // Writes the gathered run; the output's position is then exact.
    void Flush();
    // Where the next byte goes in the output.
    std::int64_t Position() const;

private:
    bool CopyInKernel(std::int64_t offset, std::int64_t length);
    void CopyThroughMemory(std::int64_t offset, std::int64_t length);

    QIODevice& output_;
    QFileDevice* file_ = nullptr;
    QString sourceName_;
    int sourceHandle_ = -1;
    std::int64_t runOffset_ = 0;
    std::int64_t runLength_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
