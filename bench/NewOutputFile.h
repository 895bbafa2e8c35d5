// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tessellon::Bench {

// An output file that the benchmark programs create and write as the join does. The open fails
// when the file exists, so that no measured run ever writes over an old output.
class NewOutputFile final {
public:
    explicit NewOutputFile(const std::string& path);
    ~NewOutputFile();
    NewOutputFile(const NewOutputFile&) = delete;
    NewOutputFile& operator=(const NewOutputFile&) = delete;

    int Descriptor() const { return fd_; }
    std::int64_t Size() const { return size_; }
    // pwrite at the end of what is written, looping over short writes.
    void Append(const void* bytes, std::int64_t length);
    // For copy paths that write through the descriptor themselves.
    void Advance(std::int64_t length) { size_ += length; }
    void Close();

private:
    std::string path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
};

// Throws a std::runtime_error of WHAT, PATH and errno's text.
[[noreturn]] void FailWithErrno(const std::string& what, const std::string& path);

} // namespace Corvane::Tessellon::Bench
