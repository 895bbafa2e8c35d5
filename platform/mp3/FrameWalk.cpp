// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameWalk.h"

#include "platform/mp3/FrameScanner.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::int64_t None = -1;

// The frames of one part, kept small: runs of adjacent frames, each frame by its header word.
struct Part {
    struct Segment {
        std::int64_t offset;
        std::size_t words; // frames in the segment
    };
    std::int64_t first = None; // the part's first frame, or None when the stream has no more
    std::int64_t next = None;  // the frame after the part's last, where the next part must begin
    std::vector<Segment> segments;
    std::vector<std::uint32_t> words;
};

std::uint32_t WordAt(FileWindow& file, std::int64_t offset) {
    const auto b = file.View(offset, Mp3FrameHeader::Size);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

// The frames that start in [from, to): from the stream's first frame for the first part, else
// from the first frame a resynchronising walk finds at or after from.
Part WalkPart(FileWindow& file, const FrameWalk::Stream& stream, std::int64_t from, std::int64_t to,
              bool first) {
    FrameScanner scanner(file, stream.AudioEnd, stream.FirstHeader);
    Part part;
    std::optional<FrameScanner::Located> frame;
    if (first) {
        frame = scanner.NextFrame(stream.FirstFrameOffset);
    } else if (const auto found = scanner.Resync(from)) {
        frame = scanner.NextFrame(found->offset);
    }
    part.first = frame ? frame->offset : None;
    std::int64_t end = None;
    for (; frame && frame->offset < to;
         frame = scanner.NextFrame(frame->offset + frame->header.FrameLength())) {
        if (frame->offset != end)
            part.segments.push_back({frame->offset, 0});
        ++part.segments.back().words;
        part.words.push_back(WordAt(file, frame->offset));
        end = frame->offset + frame->header.FrameLength();
    }
    part.next = frame ? frame->offset : None;
    return part;
}

// The index of a part's frames, numbered from firstFrame.
FrameIndex IndexOf(const Part& part, std::int64_t firstFrame, const FrameWalk::Stream& stream) {
    FrameIndex index(firstFrame);
    std::array<std::uint32_t, 4> words{};
    std::array<Mp3FrameHeader, 4> headers{};
    std::size_t slot = 0;
    const auto headerOf = [&](std::uint32_t word) -> const Mp3FrameHeader& {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == word)
                return headers[i];
        const std::uint8_t bytes[] = {std::uint8_t(word >> 24), std::uint8_t(word >> 16),
                                      std::uint8_t(word >> 8), std::uint8_t(word)};
        slot = (slot + 1) % words.size();
        words[slot] = word;
        headers[slot] = *Mp3FrameHeader::Parse(bytes);
        return headers[slot];
    };
    std::size_t w = 0;
    for (const Part::Segment& segment : part.segments) {
        std::int64_t offset = segment.offset;
        for (std::size_t i = 0; i < segment.words; ++i) {
            const Mp3FrameHeader& header = headerOf(part.words[w++]);
            index.Append(offset, header, stream.HasInfoFrame && offset == stream.FirstFrameOffset);
            offset += header.FrameLength();
        }
    }
    return index;
}

// Runs work(p) for every part on a thread of its own; passes on the first failure.
void OnEveryPart(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::thread> threads;
    for (std::size_t p = 0; p < count; ++p)
        threads.emplace_back([&, p] {
            try {
                work(p);
            } catch (...) {
                failures[p] = std::current_exception();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

std::shared_ptr<FrameIndex> WalkOnOneCore(FileWindow& file, const FrameWalk::Stream& stream) {
    const FrameScanner scanner(file, stream.AudioEnd, stream.FirstHeader);
    auto index = std::make_shared<FrameIndex>();
    for (auto f = scanner.NextFrame(stream.FirstFrameOffset); f;
         f = scanner.NextFrame(f->offset + f->header.FrameLength()))
        index->Append(f->offset, f->header,
                      stream.HasInfoFrame && f->offset == stream.FirstFrameOffset);
    return index;
}

} // namespace

std::shared_ptr<FrameIndex> FrameWalk::Walk(const FileWindow& file, const Stream& stream,
                                            std::int64_t partBytes) {
    const std::int64_t bytes = stream.AudioEnd - stream.FirstFrameOffset;
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(
        bytes / partBytes, 1,
        std::min(MaxParts, std::max(1u, std::thread::hardware_concurrency()))));
    if (count == 1)
        return WalkOnOneCore(*file.Duplicate(), stream);
    std::vector<Part> parts(count);
    const auto bound = [&](std::size_t p) {
        return p == count ? stream.AudioEnd
                          : stream.FirstFrameOffset + bytes * static_cast<std::int64_t>(p) /
                                                          static_cast<std::int64_t>(count);
    };
    OnEveryPart(count, [&](std::size_t p) {
        parts[p] = WalkPart(*file.Duplicate(), stream, bound(p), bound(p + 1), p == 0);
    });
    for (std::size_t p = 0; p + 1 < count; ++p)
        if (parts[p].next != parts[p + 1].first)
            return WalkOnOneCore(*file.Duplicate(), stream);
    // Once the parts' first frame numbers are known, their indexes are built on every core too.
    std::vector<std::int64_t> firstFrames(count, 0);
    for (std::size_t p = 1; p < count; ++p)
        firstFrames[p] = firstFrames[p - 1] + static_cast<std::int64_t>(parts[p - 1].words.size());
    std::vector<FrameIndex> indexes(count);
    OnEveryPart(count, [&](std::size_t p) {
        indexes[p] = IndexOf(parts[p], firstFrames[p], stream);
        parts[p] = {};
    });
    auto index = std::make_shared<FrameIndex>();
    for (const FrameIndex& part : indexes)
        index->AppendPart(part);
    return index;
}

} // namespace Corvane::Tessellon::Presentation
