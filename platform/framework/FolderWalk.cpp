// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderWalk.h"

#include "platform/framework/NaturalOrder.h"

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
};

// std::filesystem rather than QDir: QDir lists a folder it cannot read as empty, without a word.
Entries ListEntries(const QString& folder) {
    namespace fs = std::filesystem;
    Entries entries;
    std::error_code error;
    fs::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().c_str());
        std::error_code typeError;
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (it->is_regular_file(typeError))
            entries.files << QDir(folder).filePath(name);
        else if (it->is_directory(typeError))
            entries.folders << QDir(folder).filePath(name);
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
    for (qsizetype i = 0; i < entries.files.size() && !Stopped(stopped); ++i)
        found(entries.files[i]);
    for (qsizetype i = 0; i < entries.folders.size() && !Stopped(stopped); ++i)
        WalkTree(entries.folders[i], found, stopped);
}

FolderWalk::Listing FolderWalk::List(const QString& folder, bool includeSubFolders) {
    FolderWalk walk(folder, includeSubFolders);
    Listing listing;
    walk.Run([&](const QString& file) { listing.Files << file; });
    listing.Skipped = walk.Skipped();
    return listing;
}

} // namespace Corvane::Tessellon::Presentation
