// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderWalk.h"

#include "platform/framework/Mp3Extension.h"
#include "platform/framework/NaturalOrder.h"
#include "platform/framework/UndecodableName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace Corvane::Tessellon::Presentation {

namespace {

struct Entries {
    QStringList files;
    QStringList folders;
    // MP3 files and folders whose names cannot be opened as Qt reads them.
    QList<Failure> undecodableFiles;
    QList<Failure> undecodableFolders;
};

// std::filesystem rather than QDir: QDir lists a folder it cannot read as empty, without a word.
Entries ListEntries(const QString& folder) {
    namespace fs = std::filesystem;
    Entries entries;
    std::error_code error;
    fs::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const QByteArray bytes(it->path().filename().c_str());
        const QString name = QFile::decodeName(bytes);
        const QString path = QDir(folder).filePath(name);
        const bool undecodable = UndecodableName::Is(bytes);
        std::error_code typeError;
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (it->is_regular_file(typeError) && !undecodable)
            entries.files << path;
        else if (it->is_regular_file(typeError) && HasMp3Extension(name))
            entries.undecodableFiles.append(Failure(path, UndecodableName::FileReason()));
        else if (it->is_directory(typeError) && !undecodable)
            entries.folders << path;
        else if (it->is_directory(typeError))
            entries.undecodableFolders.append(Failure(path, UndecodableName::FolderReason()));
    }
    if (error) {
        //: %1 is the system's reason, such as "Permission denied".
        Fail(folder, QCoreApplication::translate("FolderWalk", "the folder cannot be read (%1)")
                         .arg(QString::fromLocal8Bit(error.message().c_str())));
    }
    const NaturalOrder order;
    order.SortByName(entries.files);
    order.SortByName(entries.folders);
    return entries;
}

bool Stopped(const std::function<bool()>& stopped) {
    return stopped && stopped();
}

} // namespace

void FolderWalk::Run(const std::function<void(const QString&)>& found,
                     const std::function<void(int)>& progress,
                     const std::function<bool()>& stopped) {
    visited_ = {QFileInfo(folder_).canonicalFilePath()};
    skipped_.clear();
    const Entries entries = ListEntries(folder_);
    PassOver(entries.undecodableFiles, entries.undecodableFolders);
    const qsizetype steps = std::max<qsizetype>(
        1, entries.files.size() + (includeSubFolders_ ? entries.folders.size() : 0));
    qsizetype done = 0;
    const auto step = [&] {
        if (progress)
            progress(static_cast<int>(++done * 100 / steps));
    };
    for (qsizetype i = 0; i < entries.files.size() && !Stopped(stopped); ++i) {
        found(entries.files[i]);
        step();
    }
    for (qsizetype i = 0; includeSubFolders_ && i < entries.folders.size() && !Stopped(stopped);
         ++i) {
        WalkTree(entries.folders[i], found, stopped);
        step();
    }
}

// Depth first.
void FolderWalk::WalkTree(const QString& folder, const std::function<void(const QString&)>& found,
                          const std::function<bool()>& stopped) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited_.contains(canonical)) // gone, or reached before
        return;
    visited_.insert(canonical);
    Entries entries;
    try {
        entries = ListEntries(folder);
    } catch (const Failure& failure) {
        skipped_.append(failure);
        return;
    }
    PassOver(entries.undecodableFiles, entries.undecodableFolders);
    for (qsizetype i = 0; i < entries.files.size() && !Stopped(stopped); ++i)
        found(entries.files[i]);
    for (qsizetype i = 0; i < entries.folders.size() && !Stopped(stopped); ++i)
        WalkTree(entries.folders[i], found, stopped);
}

void FolderWalk::PassOver(const QList<Failure>& files, const QList<Failure>& folders) {
    skipped_.append(files);
    if (includeSubFolders_)
        skipped_.append(folders);
}

FolderWalk::Listing FolderWalk::List(const QString& folder, bool includeSubFolders) {
    FolderWalk walk(folder, includeSubFolders);
    Listing listing;
    walk.Run([&](const QString& file) { listing.Files << file; });
    listing.Skipped = walk.Skipped();
    return listing;
}

} // namespace Corvane::Tessellon::Presentation
