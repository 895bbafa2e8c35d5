// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameCopier.h"
#include "platform/framework/FileStamp.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

class FileWindow;

// The bytes of one join in the order it lays them out, of which some (the header frames) are
// known only once every frame is laid out. Into an output that can seek, bytes go out at once
// and those final ones are written over the first ones. An output that cannot seek (a pipe,
// a file opened to append) gets nothing until Finish: the join is then a plan of ranges of the
// tracks' files and bytes of its own, written in one pass with the final bytes in their place, so
// that the stream gets exactly the bytes a file would hold.
class JoinedOutput {
public:
    // Planned when output is sequential; stopRequested as FrameCopier's.
    JoinedOutput(QIODevice& output, std::function<bool()> stopRequested);
    ~JoinedOutput();
    JoinedOutput(const JoinedOutput&) = delete;
    JoinedOutput& operator=(const JoinedOutput&) = delete;

    // Whether the bytes wait for Finish.
    bool Planned() const { return !copier_; }
    // Where the next byte goes.
    std::int64_t Position() const;
    // Queues length bytes from offset of source, which must stay open until the next EndTrack.
    void Copy(FileWindow& source, std::int64_t offset, std::int64_t length);
    // Bytes of the join's own after what is queued.
    void Write(std::span<const std::uint8_t> bytes);
    // Ends a track's bytes. A planned join checks, once they are written, that the file at
    // name is still as stamp says.
    void EndTrack(const QString& name, const FileStamp& stamp);
    // Whether CutBack can take bytes out again: a file written at its positions.
    bool CanCutBack() const;
    // Drops every byte from position on, which must be one laid out.
    void CutBack(std::int64_t position);
    // Puts bytes at position, in place of those laid out there.
    void Overwrite(std::int64_t position, std::vector<std::uint8_t> bytes);
    // Writes what is left; a planned join opens each file copied from again and fails, naming
    // it, when it differs from the one planned from.
    void Finish();
    // For reading back what was written; only once every byte is, and never planned.
    QIODevice& Device() const { return output_; }

private:
    // length bytes from offset of the group's file, or bytes when there are any.
    struct Step {
        std::int64_t offset = 0;
        std::int64_t length = 0;
        std::vector<std::uint8_t> bytes;
    };
    // A track's steps: from its file, where path is not empty, as it was when planned.
    struct Group {
        QString path;
        FileStamp stamp;
        std::vector<Step> steps;
        std::optional<std::pair<QString, FileStamp>> check; // once ended
    };
    Group& Current(const FileWindow* source);
    void WriteGroup(const Group& group, FrameCopier& copier, std::int64_t& position);
    void WriteStep(const Step& step, FileWindow* file, FrameCopier& copier, std::int64_t position);

    QIODevice& output_;
    std::function<bool()> stopRequested_;
    std::optional<FrameCopier> copier_; // when bytes go out at once
    std::int64_t start_ = 0;
    std::int64_t planned_ = 0; // bytes laid out in the plan
    std::vector<Group> groups_;
    std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> overwrites_;
};

} // namespace Corvane::Tessellon::Presentation
