// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// Standard output as the file a join writes, named in messages as what it is. A regular file
// that ends where it is given (as a shell's > makes it) is written at its positions, as -o FILE
// is, so that the bytes go into it inside the kernel; any other output (a pipe, a file opened to
// append or with bytes past its position) is a stream that is never sought, so that the join
// writes it in order. Writes go out at once, so that a closed pipe fails the write that meets it.
class StandardOutput final : public QFile {
public:
    StandardOutput();

    bool isSequential() const override { return !positioned_; }
    QString fileName() const override { return Name(); }
    // Whether any byte went out.
    bool Written() const { return written_ || (positioned_ && pos() > start_); }
    // Cuts what a failed or stopped join wrote off a file written at its positions, so that it
    // holds what it held before; a stream's bytes are gone and stay.
    void TakeBack();

    static QString Name();
    static bool IsTerminal();
    // Whether standard output is a pipe or socket that no one reads any more.
    static bool ReaderGone();
    // Whether standard output is the file at path, as a shell's > or >> onto it makes it.
    static bool IsFile(const QString& path);

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    static bool Positioned();

    bool positioned_ = Positioned(); // before open(), which asks isSequential()
    bool written_ = false;
    qint64 start_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
