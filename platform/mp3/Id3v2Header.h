// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Corvane::Tessellon::Presentation {

// The ten bytes that begin an ID3v2 tag ("ID3"), or end one as its footer ("3DI").
struct Id3v2Header {
    static constexpr std::int64_t Size = 10;

    int Version = 0; // the major version: 2, 3 or 4 in a tag that follows the standard
    int Revision = 0;
    std::uint8_t Flags = 0;
    std::uint32_t BodySize = 0; // the bytes between the header and the footer or the tag's end

    bool FooterFlag() const { return (Flags & 0x10) != 0; }
    // Header, body and, where the flag says so, footer.
    std::int64_t TagSize() const { return Size + BodySize + (FooterFlag() ? Size : 0); }

    // None unless bytes begin with id and a size whose four bytes each keep their top bit clear.
    static std::optional<Id3v2Header> Parse(std::span<const std::uint8_t> bytes,
                                            const char* id = "ID3");
    // Stores size, below 2^28, in the size field of the header that header begins with.
    static void WriteBodySize(std::uint32_t size, std::span<std::uint8_t> header);
};

} // namespace Corvane::Tessellon::Presentation
