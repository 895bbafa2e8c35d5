#pragma once

#include <QString>
#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// Makes room for a bigger ID3v2 tag at the start of a file without moving the audio after it:
// the file system inserts whole blocks before the old tag (fallocate's FALLOC_FL_INSERT_RANGE,
// on ext4 and XFS), the old tag moves to the front and the rest becomes its padding. A tag
// library then writes the new tag in place instead of rewriting the whole file.
class TagRoom {
public:
    TagRoom() = delete;

    // Grows the room of the tag at the file's start (room bytes, header and footer included, or
    // 0 for none) to at least needed bytes. False, with the file untouched, where the file system
    // cannot insert blocks, the tag has a footer, or the padding would be more than a tag library
    // keeps in a file of this size. Fails with a std::runtime_error naming the file when it
    // cannot be read or written.
    static bool Grow(const QString& path, std::int64_t room, std::int64_t needed);
};

} // namespace Corvane::Tessellon::Presentation
