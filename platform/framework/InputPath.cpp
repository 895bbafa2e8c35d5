// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/InputPath.h"

#include "platform/framework/FolderWalk.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/Playlist.h"

#include <QFileInfo>

namespace Corvane::Tessellon::Presentation {

InputPath InputPath::Expand(const QString& path, bool includeSubFolders) {
    const QFileInfo entry(path);
    if (entry.isDir()) {
        FolderWalk::Listing listing = FolderWalk::List(path, includeSubFolders);
        listing.Files.removeIf([](const QString& file) { return !HasMp3Extension(file); });
        return {Kind::Folder, std::move(listing.Files), std::move(listing.Skipped)};
    }
    if (Playlist::IsPlaylist(path) && entry.exists()) {
        Playlist::Contents contents = Playlist::Read(path);
        return {Kind::Playlist, std::move(contents.Files), std::move(contents.Refused)};
    }
    return {Kind::File, {path}, {}};
}

} // namespace Corvane::Tessellon::Presentation
