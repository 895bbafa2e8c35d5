// SPDX-License-Identifier: GPL-3.0-or-later
// Copies whole input files, one after another, into one new output file by one of four paths, so
// that the join's copy path can be chosen by measurement:
//   pwrite           4 MB windows of the input mapped and pwritten, as the join's reader maps them
//   read             4 MB reads into one buffer, each pwritten
//   copy_file_range  the kernel copies from file to file
//   splice           input to a pipe to the output, a pipe's worth at a time
// Timed from outside, as a whole process, like the join.

#include "bench/NewOutputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Corvane::Tessellon::Bench;

namespace {

constexpr std::int64_t WindowSize = 4 << 20;

class Input final {
public:
    explicit Input(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0)
            FailWithErrno("open", path);
        size_ = st.st_size;
    }
    ~Input() { ::close(fd_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    const std::string& Path() const { return path_; }
    int Descriptor() const { return fd_; }
    std::int64_t Size() const { return size_; }

private:
    std::string path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
};

void CopyByPwrite(const Input& input, NewOutputFile& output) {
    for (std::int64_t offset = 0; offset < input.Size(); offset += WindowSize) {
        const auto length = static_cast<std::size_t>(std::min(WindowSize, input.Size() - offset));
        void* window = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, input.Descriptor(), offset);
        if (window == MAP_FAILED)
            FailWithErrno("map", input.Path());
        output.Append(window, static_cast<std::int64_t>(length));
        ::munmap(window, length);
    }
}

void CopyByRead(const Input& input, NewOutputFile& output) {
    static std::vector<char> buffer(WindowSize);
    for (std::int64_t offset = 0; offset < input.Size();) {
        const ssize_t got = ::pread(input.Descriptor(), buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            FailWithErrno("read", input.Path());
        output.Append(buffer.data(), got);
        offset += got;
    }
}

void CopyByCopyFileRange(const Input& input, NewOutputFile& output) {
    loff_t in = 0;
    while (in < input.Size()) {
        loff_t out = output.Size();
        const ssize_t copied = ::copy_file_range(input.Descriptor(), &in, output.Descriptor(), &out,
                                                 static_cast<std::size_t>(input.Size() - in), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            FailWithErrno("copy", input.Path());
        output.Advance(copied);
    }
}

class Pipe final {
public:
    Pipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0)
            FailWithErrno("make", "pipe");
        // As large as this machine lets an unprivileged pipe be.
        std::ifstream limit("/proc/sys/fs/pipe-max-size");
        int size = 1 << 20;
        limit >> size;
        const int granted = ::fcntl(ends_[1], F_SETPIPE_SZ, size);
        capacity_ = granted > 0 ? granted : ::fcntl(ends_[1], F_GETPIPE_SZ);
    }
    ~Pipe() {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return ends_[0]; }
    int WriteEnd() const { return ends_[1]; }
    std::int64_t Capacity() const { return capacity_; }

private:
    int ends_[2] = {-1, -1};
    std::int64_t capacity_ = 0;
};

// Moves LENGTH bytes waiting in the pipe into the output.
void Drain(const Pipe& pipe, NewOutputFile& output, std::int64_t length) {
    while (length > 0) {
        loff_t out = output.Size();
        const ssize_t moved = ::splice(pipe.ReadEnd(), nullptr, output.Descriptor(), &out,
                                       static_cast<std::size_t>(length), SPLICE_F_MOVE);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            FailWithErrno("splice into", "output");
        output.Advance(moved);
        length -= moved;
    }
}

void CopyBySplice(const Input& input, NewOutputFile& output) {
    static const Pipe pipe;
    loff_t in = 0;
    while (in < input.Size()) {
        const auto wanted = static_cast<std::size_t>(std::min(pipe.Capacity(), input.Size() - in));
        const ssize_t moved =
            ::splice(input.Descriptor(), &in, pipe.WriteEnd(), nullptr, wanted, SPLICE_F_MOVE);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            FailWithErrno("splice from", input.Path());
        Drain(pipe, output, moved);
    }
}

using CopyPath = std::function<void(const Input&, NewOutputFile&)>;

const std::map<std::string, CopyPath> CopyPaths = {
    {"pwrite", CopyByPwrite},
    {"read", CopyByRead},
    {"copy_file_range", CopyByCopyFileRange},
    {"splice", CopyBySplice},
};

} // namespace

int main(int argc, char* argv[]) {
    const auto path = argc >= 4 ? CopyPaths.find(argv[1]) : CopyPaths.end();
    if (path == CopyPaths.end()) {
        std::fprintf(stderr, "usage: tessellon-copy-path-bench pwrite|read|copy_file_range|splice "
                             "NEW-FILE FILE...\n");
        return 2;
    }
    try {
        NewOutputFile output(argv[2]);
        for (int i = 3; i < argc; ++i)
            path->second(Input(argv[i]), output);
        output.Close();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
