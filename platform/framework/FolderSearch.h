// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Failure.h"
#include "platform/framework/ItemEventArgs.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>

namespace Corvane::Tessellon::Presentation {

// Lists the files of a folder, with or without its subfolders, on a worker thread and raises its
// events on the thread it lives on (the window's): FilesFound with batches of paths, one batch at
// a time and never inside a handler of the one before; ProgressChanged; and Completed once, also
// after Cancel. A folder's files come in natural order of their names, then its subfolders, one
// after the other in the same order, as FolderWalk walks them (on its rule for folders that
// cannot be read).
class FolderSearch : public QObject {
    Q_OBJECT

public:
    static constexpr int BatchSize = 16;

    explicit FolderSearch(QObject* parent = nullptr) : QObject(parent) {}
    // Stops the worker and waits for it; no event comes afterwards.
    ~FolderSearch() override;

    // Once per search object.
    void Start(const QString& folder, bool includeSubFolders);
    // Stops the listing; batches not yet delivered are dropped, Completed still comes.
    void Cancel();
    // Once Completed has come: the folders that could not be read and were passed over, the
    // searched folder itself among them when it could not be read.
    QList<Failure> Skipped() const;

protected:
    void customEvent(QEvent* event) override;

signals:
    void FilesFound(const ItemEventArgs<QStringList>& args);
    void ProgressChanged(int percent);
    void Completed();

private:
    void List(const QString& folder, bool includeSubFolders);
    void Found(const QString& path, QStringList& batch);
    void Flush(QStringList& batch);
    void Post(int percent);
    void Deliver();

    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
    mutable std::mutex mutex_; // guards the four below; the rest is the search thread's
    QList<QStringList> batches_;
    QList<Failure> skipped_;
    int percent_ = -1;
    bool finished_ = false;
    bool delivering_ = false;
    bool completed_ = false;
    int reportedPercent_ = -1;
};

} // namespace Corvane::Tessellon::Presentation
