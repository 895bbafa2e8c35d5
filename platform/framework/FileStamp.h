// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <stdexcept>

struct stat;

namespace Corvane::Tessellon::Presentation {

// What tells one state of a file from another without reading it: a rewrite changes its size or
// modification time, a replacement its inode or device.
struct FileStamp {
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Device = 0;

    static FileStamp Of(const struct stat& status);

    // A file that is no longer the one stamped. what() is the window's words, "<path> changed
    // since it was added; add it again"; a front end without a list words it from Path().
    class Changed : public std::runtime_error {
    public:
        explicit Changed(const QString& path);
        const QString& Path() const { return path_; }

    private:
        QString path_;
    };

    // Throws Changed when the file at path is no longer the one stamped, or is gone.
    static void RequireUnchanged(const QString& path, const FileStamp& expected);
    [[noreturn]] static void FailChanged(const QString& path);

    bool operator==(const FileStamp&) const = default;

    Q_DECLARE_TR_FUNCTIONS(FileStamp)
};

} // namespace Corvane::Tessellon::Presentation
