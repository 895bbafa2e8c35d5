// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Failure.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace Corvane::Tessellon::Presentation {

// The walk through a folder that every front end shares. The files directly inside it (links to
// files included; hidden ones, folders, devices and pipes left out) come in natural order of
// their names; with subfolders, then those of each subfolder in turn, in the same order, a
// folder reached twice through links (a loop among them) walked once. A subfolder that cannot be
// read is skipped and named in Skipped(); the folder itself not being readable is a Failure. So
// is an MP3 file (.mp3), or a subfolder walked, whose name is not valid UTF-8: it cannot be
// opened by the name Qt reads for it.
class FolderWalk {
public:
    struct Listing {
        QStringList Files;
        QList<Failure> Skipped;
    };

    FolderWalk(QString folder, bool includeSubFolders)
        : folder_(std::move(folder)), includeSubFolders_(includeSubFolders) {}

    // Calls found for each file in order, and progress with the percentage done after each file
    // directly inside the folder and each of its subfolders. Stops early once stopped says so.
    void Run(const std::function<void(const QString&)>& found,
             const std::function<void(int)>& progress = {},
             const std::function<bool()>& stopped = {});
    const QList<Failure>& Skipped() const { return skipped_; }

    // The whole walk at once, on the caller's thread.
    static Listing List(const QString& folder, bool includeSubFolders);

private:
    void PassOver(const QList<Failure>& files, const QList<Failure>& folders);
    void WalkTree(const QString& folder, const std::function<void(const QString&)>& found,
                  const std::function<bool()>& stopped);

    QString folder_;
    bool includeSubFolders_;
    QSet<QString> visited_;
    QList<Failure> skipped_;
};

} // namespace Corvane::Tessellon::Presentation
