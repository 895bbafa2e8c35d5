// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/Failure.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// What a path given to a front end (on a command line, in a drop, in the Open dialog) stands
// for: itself, the MP3 files of a folder (as FolderWalk walks it), or the entries of a playlist
// (a playlist found in a folder is not given, and is not read).
struct InputPath {
    enum class Kind { File, Folder, Playlist };

    Kind Is = Kind::File;
    // The file itself, else the MP3 files found, in order; a folder or playlist may give none.
    QStringList Files;
    // What was passed over: subfolders that cannot be read, entries of the playlist refused.
    QList<Failure> LeftOut;

    // Throws a Failure naming the path when it is a folder or playlist that cannot be read. A
    // file is not looked at: loading it names what is wrong with it.
    static InputPath Expand(const QString& path, bool includeSubFolders);
};

} // namespace Corvane::Tessellon::Presentation
