// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Fuzz {

// The readers take paths, so each run's bytes become files in a folder in RAM (/dev/shm where
// there is one, or TESSELLON_FUZZ_SCRATCH) that belongs to this process. Names are fixed so that
// messages, and so runs, are the same for the same input.
QString ScratchPath(const QString& name);

// Writes bytes to ScratchPath(name) and removes the file again on destruction.
class FuzzFile {
public:
    FuzzFile(const QString& name, std::span<const std::uint8_t> bytes);
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;
    ~FuzzFile();

    const QString& Path() const { return path_; }
    // Whether the file still holds exactly the bytes written.
    bool IsUnchanged() const;

private:
    QString path_;
    std::vector<std::uint8_t> bytes_;
};

// Ends the run as a crash, so that libFuzzer keeps the input, when an invariant fails.
void Require(bool condition, const char* what);

// Keeps TagLib's complaints about broken files out of the fuzzer's log.
void SilenceTagLib();

} // namespace Corvane::Tessellon::Fuzz
