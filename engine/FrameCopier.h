// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>

class QIODevice;
class QFileDevice;

namespace Corvane::Tessellon::Presentation {

class FileWindow;

// Writes byte ranges of the tracks into the output, gathering adjacent ranges of one track into
// a single run. Into a file that can seek, or a pipe, a run goes from the track's file to the
// output inside the kernel, bypassing the stream's own buffer.
class FrameCopier {
public:
    // stopRequested is asked before each chunk of a few megabytes; true throws JoinStopped.
    FrameCopier(QIODevice& output, std::function<bool()> stopRequested = {});
    ~FrameCopier();
    FrameCopier(const FrameCopier&) = delete;
    FrameCopier& operator=(const FrameCopier&) = delete;

    // Queues length bytes from offset of source, which must stay open until the next Flush.
    void Copy(FileWindow& source, std::int64_t offset, std::int64_t length);
    // Writes bytes of the copier's own after what is queued.
    void Write(std::span<const std::uint8_t> bytes);
    // Writes the gathered run; the output's position is then exact.
    void Flush();
    // Where the next byte goes in the output.
    std::int64_t Position() const;

private:
    void Splice(std::int64_t offset, std::int64_t length);
    void SpliceIntoPipe(std::int64_t offset, std::int64_t length);

    QIODevice& output_;
    std::function<bool()> stopRequested_;
    QFileDevice* file_ = nullptr;       // a file at a position of its own
    QFileDevice* pipeOutput_ = nullptr; // a pipe
    FileWindow* source_ = nullptr;
    std::int64_t runOffset_ = 0;
    std::int64_t runLength_ = 0;
    int pipe_[2] = {-1, -1};
};

} // namespace Corvane::Tessellon::Presentation
