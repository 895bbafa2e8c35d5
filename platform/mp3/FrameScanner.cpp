// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameScanner.h"

#include "platform/mp3/Id3v2Header.h"

#include <algorithm>
#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

// How much a scan for a frame header looks at in one go.
constexpr std::int64_t ScanChunk = 128 << 10;
// Lyrics3 v1 keeps at most 5100 bytes of lyrics between its markers.
constexpr std::int64_t Lyrics3v1MaxSize = 5100 + 11 + 9;

std::uint32_t LittleEndian32(const std::uint8_t* b) {
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

} // namespace

FrameScanner::FrameScanner(FileWindow& file) : file_(file) {
    audioEnd_ = FindAudioEnd();
}

FrameScanner::FrameScanner(FileWindow& file, std::int64_t audioEnd,
                           const Mp3FrameHeader& firstHeader)
    : file_(file), audioEnd_(audioEnd), firstHeader_(firstHeader) {}

std::optional<FrameScanner::Located> FrameScanner::FindFirstFrame(std::int64_t from) {
    const auto first = FindFrame(from, audioEnd_, false);
    if (first)
        firstHeader_ = first->header;
    return first;
}

bool FrameScanner::Matches(std::int64_t position, const char* text) const {
    const auto length = static_cast<std::int64_t>(std::strlen(text));
    if (position < 0)
        return false;
    const auto bytes = file_.View(position, length);
    return static_cast<std::int64_t>(bytes.size()) == length &&
           std::memcmp(bytes.data(), text, bytes.size()) == 0;
}

std::int64_t FrameScanner::FindAudioEnd() const {
    std::int64_t end = file_.Size();
    for (;;) {
        if (const auto start = TrailingTagStart(end); start && *start < end)
            end = *start;
        else
            return end;
    }
}

// Where a tag that ends at end begins: ID3v1, APEv2, Lyrics3 v1 or v2, or an appended ID3v2 tag.
std::optional<std::int64_t> FrameScanner::TrailingTagStart(std::int64_t end) const {
    if (Matches(end - 128, "TAG"))
        return end - 128;
    if (Matches(end - 32, "APETAGEX")) {
        const auto footer = file_.View(end - 32, 32);
        const std::int64_t size = LittleEndian32(&footer[12]);
        const bool hasHeader = (LittleEndian32(&footer[20]) & 0x80000000u) != 0;
        const std::int64_t start = end - size - (hasHeader ? 32 : 0);
        if (size >= 32 && start >= 0)
            return start;
    }
    if (Matches(end - 9, "LYRICS200")) {
        const auto digits = file_.View(end - 15, 6);
        bool ok = digits.size() == 6;
        std::int64_t size = 0;
        for (const auto d : digits) {
            ok = ok && d >= '0' && d <= '9';
            size = size * 10 + (d - '0');
        }
        if (ok && Matches(end - 15 - size, "LYRICSBEGIN"))
            return end - 15 - size;
    }
    if (Matches(end - 9, "LYRICSEND")) {
        for (std::int64_t p = end - 9 - 11; p >= 0 && p >= end - Lyrics3v1MaxSize; --p)
            if (Matches(p, "LYRICSBEGIN"))
                return p;
    }
    if (end >= Id3v2Header::Size) {
        if (const auto footer =
                Id3v2Header::Parse(file_.View(end - Id3v2Header::Size, Id3v2Header::Size), "3DI")) {
            const std::int64_t start = end - 2 * Id3v2Header::Size - footer->BodySize;
            if (start >= 0 && Matches(start, "ID3"))
                return start;
        }
    }
    return std::nullopt;
}

std::int64_t FrameScanner::SkipId3v2Tags(std::int64_t position) const {
    while (const auto end = Id3v2TagEnd(position))
        position = *end;
    return position;
}

// The end of a well-formed ID3v2 tag at position. A size that points past the audio is not
// believed: the bytes are then searched like any other.
std::optional<std::int64_t> FrameScanner::Id3v2TagEnd(std::int64_t position) const {
    const auto tag = Id3v2Header::Parse(file_.View(position, Id3v2Header::Size));
    if (!tag || tag->Version < 2 || tag->Version > 4 || tag->Revision == 0xFF)
        return std::nullopt;
    // Only version 4 has a footer.
    const bool footer = tag->Version == 4 && tag->FooterFlag();
    const std::int64_t end =
        position + Id3v2Header::Size + tag->BodySize + (footer ? Id3v2Header::Size : 0);
    if (end > audioEnd_)
        return std::nullopt;
    return end;
}

std::optional<Mp3FrameHeader> FrameScanner::HeaderAt(std::int64_t position) const {
    if (position < 0 || position + Mp3FrameHeader::Size > audioEnd_)
        return std::nullopt;
    const auto bytes = file_.View(position, Mp3FrameHeader::Size);
    if (bytes[0] != 0xFF)
        return std::nullopt;
    const std::uint32_t word = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                               (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
    // A stream repeats few header words (padding on and off); parse each only once.
    for (std::size_t i = 0; i < cachedWords_.size(); ++i)
        if (cachedWords_[i] == word)
            return cachedHeaders_[i];
    auto header = Mp3FrameHeader::Parse(bytes.data());
    if (header) {
        cachedWords_[nextCacheSlot_] = word;
        cachedHeaders_[nextCacheSlot_] = *header;
        nextCacheSlot_ = (nextCacheSlot_ + 1) % cachedWords_.size();
    } else if (Mp3FrameHeader::IsFreeFormat(bytes.data())) {
        sawFreeFormat_ = true;
    }
    return header;
}

bool FrameScanner::Fits(std::int64_t position, const Mp3FrameHeader& header) const {
    return position + header.FrameLength() <= audioEnd_;
}

// The header found after the frame is kept: a walk reads it next.
bool FrameScanner::IsFollowedByAgreeingHeader(std::int64_t position,
                                              const Mp3FrameHeader& header) const {
    const std::int64_t next = position + header.FrameLength();
    const auto following = HeaderAt(next);
    if (!following || !following->Agrees(header))
        return false;
    lookedAhead_ = Located{next, *following};
    return true;
}

// A frame is taken where the header that follows it agrees. After lost sync it must also agree
// with the stream's first frame, and may instead end exactly where the audio ends.
bool FrameScanner::IsConfirmedFrame(std::int64_t position, const Mp3FrameHeader& header,
                                    bool resync) const {
    if (!Fits(position, header) || (resync && !header.Agrees(firstHeader_)))
        return false;
    if (resync && position + header.FrameLength() == audioEnd_)
        return true;
    return IsFollowedByAgreeingHeader(position, header);
}

// The first confirmed frame that starts in [from, to).
std::optional<FrameScanner::Located> FrameScanner::FindFrame(std::int64_t from, std::int64_t to,
                                                             bool resync) const {
    std::int64_t position = from;
    to = std::min(to, audioEnd_ - Mp3FrameHeader::Size + 1);
    while (position < to) {
        const auto chunk = file_.ViewUpTo(position, std::min(ScanChunk, to - position + 3));
        if (chunk.size() < Mp3FrameHeader::Size)
            break;
        const auto searched = chunk.size() - (Mp3FrameHeader::Size - 1);
        const auto* hit =
            static_cast<const std::uint8_t*>(std::memchr(chunk.data(), 0xFF, searched));
        if (hit == nullptr) {
            position += static_cast<std::int64_t>(searched);
            continue;
        }
        position += hit - chunk.data();
        if (const auto header = HeaderAt(position);
            header && IsConfirmedFrame(position, *header, resync))
            return Located{position, *header};
        ++position;
    }
    return std::nullopt;
}

// In sync, a frame is taken as it stands unless the header after it disagrees and a frame found
// again starts inside it: then it was cut short. A last frame before junk is kept.
std::optional<FrameScanner::Located> FrameScanner::NextFrame(std::int64_t position) const {
    if (position + Mp3FrameHeader::Size > audioEnd_)
        return std::nullopt;
    const auto header = lookedAhead_ && lookedAhead_->offset == position
                            ? std::optional<Mp3FrameHeader>(lookedAhead_->header)
                            : HeaderAt(position);
    if (header && Fits(position, *header)) {
        const std::int64_t end = position + header->FrameLength();
        if (end == audioEnd_ || IsFollowedByAgreeingHeader(position, *header))
            return Located{position, *header};
        if (const auto inside = FindFrame(position + 1, end, true))
            return inside;
        return Located{position, *header};
    }
    if (const auto afterTags = SkipId3v2Tags(position); afterTags != position)
        return NextFrame(afterTags);
    return FindFrame(position + 1, audioEnd_, true);
}

} // namespace Corvane::Tessellon::Presentation
