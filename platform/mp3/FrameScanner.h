// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FileWindow.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace Corvane::Tessellon::Presentation {

// Finds the tags and the MPEG audio frames of a mapped file.
class FrameScanner {
public:
    struct Located {
        std::int64_t offset;
        Mp3FrameHeader header;
    };

    // Finds where the audio ends: before any trailing ID3v1, APEv2, Lyrics3 or ID3v2 tags.
    explicit FrameScanner(FileWindow& file);
    // For a stream whose end and first frame are known already.
    FrameScanner(FileWindow& file, std::int64_t audioEnd, const Mp3FrameHeader& firstHeader);

    std::int64_t AudioEnd() const { return audioEnd_; }
    // Past every well-formed ID3v2 tag that starts at position.
    std::int64_t SkipId3v2Tags(std::int64_t position) const;
    // The first frame from position whose following header agrees with it; it becomes the
    // stream's first frame, which frames found after lost sync must agree with.
    std::optional<Located> FindFirstFrame(std::int64_t from);
    // The first frame from position that a walk which lost sync would take.
    std::optional<Located> Resync(std::int64_t position) const {
        return FindFrame(position, audioEnd_, true);
    }
    // The frame at position when the stream is in sync there, else the next one found again.
    std::optional<Located> NextFrame(std::int64_t position) const;
    // Whether the scan met free-format headers, which it does not take for frames.
    bool SawFreeFormat() const { return sawFreeFormat_; }

private:
    bool Matches(std::int64_t position, const char* text) const;
    std::int64_t FindAudioEnd() const;
    std::optional<std::int64_t> TrailingTagStart(std::int64_t end) const;
    std::optional<std::int64_t> Id3v2TagEnd(std::int64_t position) const;
    std::optional<Mp3FrameHeader> HeaderAt(std::int64_t position) const;
    bool Fits(std::int64_t position, const Mp3FrameHeader& header) const;
    bool IsFollowedByAgreeingHeader(std::int64_t position, const Mp3FrameHeader& header) const;
    bool IsConfirmedFrame(std::int64_t position, const Mp3FrameHeader& header, bool resync) const;
    std::optional<Located> FindFrame(std::int64_t from, std::int64_t to, bool resync) const;

    FileWindow& file_;
    std::int64_t audioEnd_ = 0;
    Mp3FrameHeader firstHeader_;
    mutable bool sawFreeFormat_ = false;
    // A stream repeats few header words (padding on and off): each is parsed only once.
    // Word 0 marks an empty slot: a header word starts with the sync byte 0xFF.
    mutable std::array<std::uint32_t, 4> cachedWords_{};
    mutable std::array<Mp3FrameHeader, 4> cachedHeaders_{};
    mutable std::size_t nextCacheSlot_ = 0;
    mutable std::optional<Located> lookedAhead_;
};

} // namespace Corvane::Tessellon::Presentation
