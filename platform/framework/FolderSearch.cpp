// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderSearch.h"

#include "platform/framework/NaturalOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace Corvane::Tessellon::Presentation {

namespace {

struct FolderEntries {
    QFileInfoList files;
    QFileInfoList folders;
};

FolderEntries EntriesOf(const QString& folder) {
    const NaturalOrder order;
    FolderEntries entries{QDir(folder).entryInfoList(QDir::Files),
                          QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)};
    order.SortByName(entries.files);
    order.SortByName(entries.folders);
    return entries;
}

} // namespace

FolderSearch::~FolderSearch() {
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

void FolderSearch::Start(const QString& folder, bool includeSubFolders) {
    worker_ = std::thread([this, folder, includeSubFolders] { List(folder, includeSubFolders); });
}

void FolderSearch::Cancel() {
    cancelled_ = true;
    const std::lock_guard lock(mutex_);
    batches_.clear();
}

void FolderSearch::List(const QString& folder, bool includeSubFolders) {
    QStringList batch;
    QSet<QString> visited{QFileInfo(folder).canonicalFilePath()};
    const FolderEntries entries = EntriesOf(folder);
    const qsizetype steps = entries.files.size() + (includeSubFolders ? entries.folders.size() : 0);
    qsizetype done = 0;
    for (qsizetype i = 0; i < entries.files.size() && !cancelled_; ++i) {
        Found(entries.files[i].filePath(), batch);
        Post(static_cast<int>(++done * 100 / steps));
    }
    for (qsizetype i = 0; includeSubFolders && i < entries.folders.size() && !cancelled_; ++i) {
        ListTree(entries.folders[i].filePath(), batch, visited);
        Post(static_cast<int>(++done * 100 / steps));
    }
    Flush(batch);
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    Post(100);
}

// Depth first; a folder reached again through a link is not listed twice.
void FolderSearch::ListTree(const QString& folder, QStringList& batch, QSet<QString>& visited) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);
    const FolderEntries entries = EntriesOf(folder);
    for (qsizetype i = 0; i < entries.files.size() && !cancelled_; ++i)
        Found(entries.files[i].filePath(), batch);
    for (qsizetype i = 0; i < entries.folders.size() && !cancelled_; ++i)
        ListTree(entries.folders[i].filePath(), batch, visited);
}

void FolderSearch::Found(const QString& path, QStringList& batch) {
    batch << path;
    if (batch.size() >= BatchSize)
        Flush(batch);
}

void FolderSearch::Flush(QStringList& batch) {
    if (batch.isEmpty() || cancelled_)
        return;
    const std::lock_guard lock(mutex_);
    batches_ << std::exchange(batch, {});
}

// Called by the worker after every change of the state that Deliver reads. Only an empty event
// goes through Qt's queue; the state itself passes through the mutex.
void FolderSearch::Post(int percent) {
    {
        const std::lock_guard lock(mutex_);
        percent_ = percent;
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void FolderSearch::customEvent(QEvent*) {
    Deliver();
}

// On the search's thread: one batch, the latest progress, then Completed when all is done. A
// delivery that arrives while a handler runs (one that lets pending events through) waits for
// the handler to return.
void FolderSearch::Deliver() {
    if (delivering_ || completed_)
        return;
    QStringList batch;
    int percent = 0;
    {
        const std::lock_guard lock(mutex_);
        if (!batches_.isEmpty())
            batch = batches_.takeFirst();
        percent = percent_;
    }
    delivering_ = true;
    if (!batch.isEmpty())
        emit FilesFound({batch});
    if (percent != reportedPercent_ && !cancelled_) {
        reportedPercent_ = percent;
        emit ProgressChanged(percent);
    }
    delivering_ = false;
    // Read again: the handlers may have let deliveries through that had to wait.
    bool more = false;
    bool finished = false;
    {
        const std::lock_guard lock(mutex_);
        more = !batches_.isEmpty();
        finished = finished_ && !more;
    }
    if (finished) {
        completed_ = true;
        emit Completed();
    } else if (more) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
}

} // namespace Corvane::Tessellon::Presentation
