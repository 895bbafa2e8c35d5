// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A file's leading ID3v2 tag cut to at most MaxFrames frames before TagLib reads it. TagLib
// makes an object of every frame, so a tag of millions of tiny frames would cost it gigabytes
// and minutes; walking the frame headers costs a few milliseconds.
struct BoundedTag {
    static constexpr std::int64_t MaxFrames = 4096;
    // The fewest bytes a tag of more than MaxFrames frames takes: the headers of version 2.2.
    static constexpr std::int64_t FewestBytesOfTooMany = (MaxFrames + 1) * 6;

    // The bytes to read in place of the given ones: a tag of the first MaxFrames frames and
    // whatever followed the tag.
    std::vector<std::uint8_t> Bytes;
    std::int64_t FramesLeftOut = 0;
    std::int64_t BytesLeftOut = 0;

    // bytes begin with the tag. None when they begin with no whole ID3v2 tag or one that needs
    // no cut.
    static std::optional<BoundedTag> Of(std::span<const std::uint8_t> bytes);
};

} // namespace Corvane::Tessellon::Presentation
