// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderSearch.h"

#include "platform/framework/FolderWalk.h"

#include <QCoreApplication>
#include <QEvent>

namespace Corvane::Tessellon::Presentation {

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
    FolderWalk walk(folder, includeSubFolders);
    QList<Failure> skipped;
    try {
        walk.Run([&](const QString& file) { Found(file, batch); },
                 [this](int percent) { Post(percent); }, [this] { return cancelled_.load(); });
        skipped = walk.Skipped();
    } catch (const Failure& failure) {
        skipped = {failure};
    }
    Flush(batch);
    {
        const std::lock_guard lock(mutex_);
        skipped_ = std::move(skipped);
        finished_ = true;
    }
    Post(100);
}

QList<Failure> FolderSearch::Skipped() const {
    const std::lock_guard lock(mutex_);
    return skipped_;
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
