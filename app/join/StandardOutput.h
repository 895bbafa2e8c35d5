// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// Standard output as the file a join writes: a stream that is never sought, even where it is
// a regular file, so that the join writes it in order, and named in messages as what it is.
// Writes go out at once, so that a closed pipe fails the write that meets it.
class StandardOutput final : public QFile {
public:
    StandardOutput();

    bool isSequential() const override { return true; }
    QString fileName() const override { return Name(); }
    // Whether any byte went out.
    bool Written() const { return written_; }

    static QString Name();
    static bool IsTerminal();
    // Whether standard output is a pipe or socket that no one reads any more.
    static bool ReaderGone();
    // Whether standard output is the file at path, as a shell's > or >> onto it makes it.
    static bool IsFile(const QString& path);

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool written_ = false;
};

} // namespace Corvane::Tessellon::Presentation
