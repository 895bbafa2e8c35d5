// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/FileStamp.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <sys/types.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A regular file read through a window of a few hundred kilobytes that slides over it, so that
// memory stays bounded whatever the file's size. The window is read with pread, not mapped: a file
// that another program cuts short while it is read gives a failure, never a bus error. Throws
// std::runtime_error naming the file when it cannot be opened or read.
class FileWindow {
    Q_DECLARE_TR_FUNCTIONS(FileWindow)

public:
    // What ViewUpTo gives at least, where the file has it.
    static constexpr std::int64_t ViewUpToMinimum = 4 << 10;

    // Sparing reads only what is asked, in small windows and without the kernel's read-ahead:
    // for a look at a file's first frames that must not pull in what a later walk would read.
    enum class Reading { Sequential, Sparing };

    explicit FileWindow(const QString& path, Reading reading = Reading::Sequential);
    ~FileWindow();
    // The same open file with a window of its own.
    std::unique_ptr<FileWindow> Duplicate() const;
    FileWindow(const FileWindow&) = delete;
    FileWindow& operator=(const FileWindow&) = delete;

    const QString& Path() const { return path_; }
    int Handle() const { return fd_; }
    std::int64_t Size() const { return stamp_.Size; }
    // The file as it was when it was opened.
    const FileStamp& Stamp() const { return stamp_; }
    // At least min(length, Size() - offset) bytes from offset, for lengths up to 128 KiB; valid
    // until the next call.
    std::span<const std::uint8_t> View(std::int64_t offset, std::int64_t length) {
        if (offset >= windowOffset_ && length >= 0 &&
            offset + length <= windowOffset_ + static_cast<std::int64_t>(window_.size()))
            return {window_.data() + (offset - windowOffset_), static_cast<std::size_t>(length)};
        return ViewElsewhere(offset, length);
    }
    // Between min(length, Size() - offset, 4 KiB) and length bytes from offset, read from the
    // current window where it holds them: for a scan that takes what comes.
    std::span<const std::uint8_t> ViewUpTo(std::int64_t offset, std::int64_t length) {
        const std::int64_t windowEnd = windowOffset_ + static_cast<std::int64_t>(window_.size());
        if (offset >= windowOffset_ && length > 0 &&
            (offset + std::min(length, ViewUpToMinimum) <= windowEnd || windowEnd == stamp_.Size) &&
            offset < windowEnd)
            return {window_.data() + (offset - windowOffset_),
                    static_cast<std::size_t>(std::min(length, windowEnd - offset))};
        return View(offset, std::min(length, windowSize_));
    }
    // Copies up to length bytes from offset into a new vector; leaves the window alone.
    std::vector<std::uint8_t> Read(std::int64_t offset, std::int64_t length) const;
    // Called with the window's offset and bytes just before they give way to others, so that a
    // copy can write what it needs of them without reading them again. It may exchange the
    // buffer for another one, whose bytes the window then overwrites.
    using Leaving = std::function<void(std::int64_t offset, std::vector<std::uint8_t>& bytes)>;
    void SetLeaving(Leaving leaving) { leaving_ = std::move(leaving); }
    // Fails as FileStamp::RequireUnchanged does when the open file is no longer as it was opened.
    void RequireUnchanged() const;
    // The failure for a file that no longer has the bytes it had when it was opened.
    [[noreturn]] void FailChanged() const;
    // The failure for a read the system refused, with errno's reason.
    [[noreturn]] void FailReading() const;

private:
    FileWindow(const FileWindow& other, int fd);
    std::span<const std::uint8_t> ViewElsewhere(std::int64_t offset, std::int64_t length);
    void ReadExactly(std::uint8_t* into, std::int64_t length, std::int64_t offset) const;
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    int fd_ = -1;
    FileStamp stamp_;
    std::vector<std::uint8_t> window_;
    std::int64_t windowOffset_ = 0;
    std::int64_t windowSize_;
    std::int64_t lookBehind_;
    Leaving leaving_;
    std::vector<std::uint8_t> carry_; // the bytes a window keeps of the one before
};

} // namespace Corvane::Tessellon::Presentation
