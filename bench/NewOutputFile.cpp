// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/NewOutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Corvane::Tessellon::Bench {

void FailWithErrno(const std::string& what, const std::string& path) {
    throw std::runtime_error(path + ": cannot " + what + ": " + std::strerror(errno));
}

NewOutputFile::NewOutputFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0)
        FailWithErrno("create", path);
}

NewOutputFile::~NewOutputFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

// The write offset is size_, not the descriptor's own position, so after Advance(100) on a new
// file the next Append starts at byte 100.
void NewOutputFile::Append(const void* bytes, std::int64_t length) {
    const auto* next = static_cast<const char*>(bytes);
    while (length > 0) {
        const ssize_t written = ::pwrite(fd_, next, static_cast<std::size_t>(length), size_);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A pwrite that returns 0 sets no errno, so ENOSPC stands in to give the exception a
            // text.
            errno = written < 0 ? errno : ENOSPC;
            FailWithErrno("write", path_);
        }
        next += written;
        length -= written;
        size_ += written;
    }
}

void NewOutputFile::Close() {
    const int fd = fd_;
    // Cleared before the close, so that the destructor does not close the same number again when
    // this close fails and throws.
    fd_ = -1;
    if (::close(fd) != 0)
        FailWithErrno("close", path_);
}

} // namespace Corvane::Tessellon::Bench
