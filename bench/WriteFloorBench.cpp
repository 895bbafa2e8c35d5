// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of any join on this machine: BYTES from a buffer already in memory, written into a new
// file the way the join writes (4 MB pwrites) and closed. The buffer holds all BYTES, or with
// BUFFER-BYTES is that large and written over and over, so that its source stays in the CPU's
// cache. It is allocated and touched before the clock starts; prints the seconds from the create
// to the close.

#include "bench/NewOutputFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

using namespace Corvane::Tessellon::Bench;

namespace {

// The join's write size.
constexpr std::int64_t WriteChunk = 4 << 20;

std::vector<char> TouchedBuffer(std::int64_t size) {
    std::vector<char> buffer(static_cast<std::size_t>(size));
    // Bytes that are not all zero, every page written.
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<char>(i * 131 + 7);
    return buffer;
}

double WriteOut(const std::string& path, const std::vector<char>& buffer, std::int64_t total) {
    const auto start = std::chrono::steady_clock::now();
    NewOutputFile output(path);
    const auto size = static_cast<std::int64_t>(buffer.size());
    for (std::int64_t offset = 0; offset < total;) {
        const std::int64_t from = offset % size;
        const std::int64_t length = std::min({WriteChunk, total - offset, size - from});
        output.Append(buffer.data() + from, length);
        offset += length;
    }
    output.Close();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const long long total = argc == 3 || argc == 4 ? std::atoll(argv[2]) : 0;
    const long long size = argc == 4 ? std::atoll(argv[3]) : total;
    if (total <= 0 || size <= 0 || size > total) {
        std::fprintf(stderr, "usage: tessellon-write-floor-bench NEW-FILE BYTES [BUFFER-BYTES]\n");
        return 2;
    }
    try {
        const std::vector<char> buffer = TouchedBuffer(size);
        std::printf("%.6f\n", WriteOut(argv[1], buffer, total));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
