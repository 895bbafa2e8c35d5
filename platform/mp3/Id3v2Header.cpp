// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Id3v2Header.h"

#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

// Converts between a number and the four-byte size of an ID3v2 header, which carries seven bits in
// each byte.
constexpr std::size_t SizeField = 6;

} // namespace

std::optional<Id3v2Header> Id3v2Header::Parse(std::span<const std::uint8_t> bytes, const char* id) {
    // The length test comes first, so the comparison and the field reads stay inside bytes.
    if (bytes.size() < Size || std::memcmp(bytes.data(), id, 3) != 0)
        return std::nullopt;
    const auto field = bytes.subspan(SizeField, 4);
    if (((field[0] | field[1] | field[2] | field[3]) & 0x80) != 0)
        return std::nullopt;
    // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
    return Id3v2Header{.Version = bytes[3],
                       .Revision = bytes[4],
                       .Flags = bytes[5],
                       .BodySize = std::uint32_t(field[0]) << 21 | std::uint32_t(field[1]) << 14 |
                                   std::uint32_t(field[2]) << 7 | std::uint32_t(field[3])};
}

void Id3v2Header::WriteBodySize(std::uint32_t size, std::span<std::uint8_t> header) {
    // Most significant seven bits first; the mask keeps each top bit clear, as Parse demands.
    for (std::size_t i = 0; i < 4; ++i)
        header[SizeField + i] = static_cast<std::uint8_t>((size >> (21 - 7 * i)) & 0x7F);
}

} // namespace Corvane::Tessellon::Presentation
