// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A file's leading ID3v2 tag rewritten so that TagLib reads what it holds, walking the frame
// headers (a few milliseconds): cut to at most MaxFrames frames, since TagLib makes an object of
// every frame and a tag of millions of tiny frames would cost it gigabytes and minutes; without
// its extended header, whose version 3 size TagLib misreads, losing every frame; and ending
// before a frame whose size runs past the tag, where TagLib would stop reading anyway.
struct BoundedTag {
    static constexpr std::int64_t MaxFrames = 4096;
    // The fewest bytes a tag of more than MaxFrames frames takes: the headers of version 2.2.
    static constexpr std::int64_t FewestBytesOfTooMany = (MaxFrames + 1) * 6;

    // The bytes to read in place of the given ones: a tag of the frames kept and whatever
    // followed the tag.
    std::vector<std::uint8_t> Bytes;
    std::int64_t FramesLeftOut = 0; // past the first MaxFrames
    std::int64_t BytesLeftOut = 0;
    // Where the damaged frame starts, from the start of the tag's (decoded) frames.
    std::optional<std::int64_t> DamagedAt;

    // Whether a tag with this header may need rewriting; the others can be read as they are
    // unless damaged.
    static bool MayNeedRewrite(std::uint32_t bodySize, std::uint8_t flags);
    // bytes begin with the tag. None when they begin with no whole ID3v2 tag or one that TagLib
    // reads as it is.
    static std::optional<BoundedTag> Of(std::span<const std::uint8_t> bytes);
};

} // namespace Corvane::Tessellon::Presentation
