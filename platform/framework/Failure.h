// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// A failure about one file or folder: what() is "<path>: <reason>", the path in the system's own
// separators, and the two stay apart for callers that lay out their own lines.
class Failure : public std::runtime_error {
public:
    Failure(const QString& path, const QString& reason);

    const QString& Path() const { return path_; }
    const QString& Reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// Throws Failure(path, reason).
[[noreturn]] void Fail(const QString& path, const QString& reason);

} // namespace Corvane::Tessellon::Presentation
