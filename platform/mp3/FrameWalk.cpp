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

// The header word's padding bit: the one bit in which the frames of a constant stream differ.
constexpr std::uint32_t PaddingBit = 0x200;

// The frames of one slice, kept small: runs of adjacent frames, runs of frames whose header words
// agree but for padding, and one bit per frame for its padding, so that a constant stream costs a
// bit per frame until its index, which checkpoints every CheckpointInterval-th frame, is built.
struct Slice {
    struct Segment {
        std::int64_t offset;
        std::size_t frames;
    };
    struct WordRun {
        std::uint32_t word; // without the padding bit
        std::size_t frames;
    };
    std::int64_t first = None; // the slice's first frame, or None when the stream has no more
    std::int64_t next = None;  // the frame after the slice's last, where the next slice must begin
    std::vector<Segment> segments;
    std::vector<WordRun> words;
    std::vector<bool> padded;

    void Add(std::uint32_t word) {
        const std::uint32_t unpadded = word & ~PaddingBit;
        if (words.empty() || words.back().word != unpadded)
            words.push_back({unpadded, 0});
        ++words.back().frames;
        padded.push_back((word & PaddingBit) != 0);
    }
    std::size_t Frames() const { return padded.size(); }
};

std::uint32_t WordAt(FileWindow& file, std::int64_t offset) {
    const auto b = file.View(offset, Mp3FrameHeader::Size);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

// The frames that start in [from, to): from the stream's first frame for the first slice, else
// from the first frame a resynchronising walk finds at or after from.
Slice WalkSlice(FileWindow& file, const FrameWalk::Stream& stream, std::int64_t from,
                std::int64_t to, bool first) {
    FrameScanner scanner(file, stream.AudioEnd, stream.FirstHeader);
    Slice slice;
    std::optional<FrameScanner::Located> frame;
    if (first) {
        frame = scanner.NextFrame(stream.FirstFrameOffset);
    } else if (const auto found = scanner.Resync(from)) {
        frame = scanner.NextFrame(found->offset);
    }
    slice.first = frame ? frame->offset : None;
    std::int64_t end = None;
    for (; frame && frame->offset < to;
         frame = scanner.NextFrame(frame->offset + frame->header.FrameLength())) {
        if (frame->offset != end)
            slice.segments.push_back({frame->offset, 0});
        ++slice.segments.back().frames;
        slice.Add(WordAt(file, frame->offset));
        end = frame->offset + frame->header.FrameLength();
    }
    slice.next = frame ? frame->offset : None;
    return slice;
}

// The index of a slice's frames, numbered from firstFrame.
FrameIndex IndexOf(const Slice& slice, std::int64_t firstFrame, const FrameWalk::Stream& stream) {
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
    auto run = slice.words.begin();
    std::size_t inRun = 0;
    std::size_t frame = 0;
    for (const Slice::Segment& segment : slice.segments) {
        std::int64_t offset = segment.offset;
        for (std::size_t i = 0; i < segment.frames; ++i, ++frame) {
            if (inRun == run->frames) {
                ++run;
                inRun = 0;
            }
            ++inRun;
            const Mp3FrameHeader& header =
                headerOf(run->word | (slice.padded[frame] ? PaddingBit : 0));
            index.Append(offset, header, stream.HasInfoFrame && offset == stream.FirstFrameOffset);
            offset += header.FrameLength();
        }
    }
    return index;
}

// Runs work(p) for every slice on a thread of its own; passes on the first failure.
void OnEverySlice(std::size_t count, const std::function<void(std::size_t)>& work) {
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
    return FrameWalk::InOrder(file, stream, {});
}

} // namespace

std::shared_ptr<FrameIndex> FrameWalk::InOrder(FileWindow& file, const Stream& stream,
                                               const Visit& visit) {
    const FrameScanner scanner(file, stream.AudioEnd, stream.FirstHeader);
    auto index = std::make_shared<FrameIndex>();
    for (auto f = scanner.NextFrame(stream.FirstFrameOffset); f;
         f = scanner.NextFrame(f->offset + f->header.FrameLength())) {
        index->Append(f->offset, f->header,
                      stream.HasInfoFrame && f->offset == stream.FirstFrameOffset);
        if (visit)
            visit(*index, f->offset, f->header);
    }
    return index;
}

std::shared_ptr<FrameIndex> FrameWalk::Walk(const FileWindow& file, const Stream& stream,
                                            std::int64_t sliceBytes) {
    const std::int64_t bytes = stream.AudioEnd - stream.FirstFrameOffset;
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(
        bytes / sliceBytes, 1,
        std::min(MaxSlices, std::max(1u, std::thread::hardware_concurrency()))));
    if (count == 1)
        return WalkOnOneCore(*file.Duplicate(), stream);
    std::vector<Slice> slices(count);
    const auto bound = [&](std::size_t p) {
        return p == count ? stream.AudioEnd
                          : stream.FirstFrameOffset + bytes * static_cast<std::int64_t>(p) /
                                                          static_cast<std::int64_t>(count);
    };
    OnEverySlice(count, [&](std::size_t p) {
        slices[p] = WalkSlice(*file.Duplicate(), stream, bound(p), bound(p + 1), p == 0);
    });
    for (std::size_t p = 0; p + 1 < count; ++p)
        if (slices[p].next != slices[p + 1].first)
            return WalkOnOneCore(*file.Duplicate(), stream);
    // Once the slices' first frame numbers are known, their indexes are built on every core too.
    std::vector<std::int64_t> firstFrames(count, 0);
    for (std::size_t p = 1; p < count; ++p)
        firstFrames[p] = firstFrames[p - 1] + static_cast<std::int64_t>(slices[p - 1].Frames());
    std::vector<FrameIndex> indexes(count);
    OnEverySlice(count, [&](std::size_t p) {
        indexes[p] = IndexOf(slices[p], firstFrames[p], stream);
        slices[p] = {};
    });
    auto index = std::make_shared<FrameIndex>();
    for (const FrameIndex& slice : indexes)
        index->AppendPart(slice);
    return index;
}

} // namespace Corvane::Tessellon::Presentation
