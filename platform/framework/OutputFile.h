// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// A file that is written unnamed in the folder of its final path and given that name only by
// Commit, so that an old file of that name survives a write that fails or is given up, and
// nothing is left behind. The folder is the one the path named at Open: a folder swapped for
// another meanwhile does not move the output. Without replace, Commit never replaces a file,
// also not one that appeared while the file was written. The new file gets the old one's
// permissions (never set-id or sticky bits) and, where the process may, its owner and group;
// else those a new file would get.
class OutputFile {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)

public:
    OutputFile(const QString& path, bool replace);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Why a file at path could not be replaced by Commit; empty when it could.
    static QString WhyNotReplaceable(const QString& path);

    // Fails, naming the path, when the folder cannot be opened or the file cannot be made.
    void Open();
    // Writes go here; its name is the final path, so that failures name it.
    QFileDevice& Device() { return file_; }
    // Fails, naming the path, when the written file cannot take the final path.
    void Commit();

private:
    void OpenNamed();
    void LinkUnderPassingName();
    void MoveIntoPlace();
    void DropPassingName();
    [[noreturn]] void FailLinking() const;
    QString TemporaryName() const;
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    QByteArray name_; // in the folder
    bool replace_;
    int folder_ = -1;
    int fd_ = -1;
    QString named_; // the temporary name where the folder's file system has no unnamed files
    // A file opened by its handle, named by the path the user gave.
    class Handle final : public QFile {
    public:
        explicit Handle(const QString& name) : name_(name) {}
        QString fileName() const override { return name_; }

    private:
        QString name_;
    };
    Handle file_;
};

} // namespace Corvane::Tessellon::Presentation
