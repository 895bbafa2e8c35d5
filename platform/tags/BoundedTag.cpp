// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/BoundedTag.h"

#include "platform/mp3/Id3v2Header.h"

#include <algorithm>
#include <taglib/id3v2synchdata.h>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::uint8_t Unsynchronised = 0x80, Extended = 0x40, Footer = 0x10;

std::uint32_t BigEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// As TagLib reads it: version 4 sizes are synchsafe unless a byte says they cannot be.
std::uint32_t FrameSize(const std::uint8_t* field, int version) {
    if (version == 2)
        return BigEndian(field, 3);
    if (version == 3 || ((field[0] | field[1] | field[2] | field[3]) & 0x80) != 0)
        return BigEndian(field, 4);
    return std::uint32_t(field[0]) << 21 | std::uint32_t(field[1]) << 14 |
           std::uint32_t(field[2]) << 7 | field[3];
}

// Where the frames begin: after the extended header, whose size version 3 counts without its
// own size field and version 4 with it.
std::size_t FirstFrame(std::span<const std::uint8_t> body, int version, std::uint8_t flags) {
    if ((flags & Extended) == 0 || version == 2 || body.size() < 4)
        return 0;
    const std::uint32_t size =
        version == 3 ? BigEndian(body.data(), 4) + 4 : FrameSize(body.data(), 4);
    return std::min<std::size_t>(size, body.size());
}

} // namespace

bool BoundedTag::MayNeedRewrite(std::uint32_t bodySize, std::uint8_t flags) {
    return std::int64_t(bodySize) >= FewestBytesOfTooMany || (flags & Extended) != 0;
}

std::optional<BoundedTag> BoundedTag::Of(std::span<const std::uint8_t> bytes) {
    const auto header = Id3v2Header::Parse(bytes);
    if (!header || header->Version < 2 || header->Version > 4 ||
        std::size_t(Id3v2Header::Size) + header->BodySize > bytes.size())
        return std::nullopt;
    const int version = header->Version;
    const auto stored = bytes.subspan(Id3v2Header::Size, header->BodySize);
    // Before version 4 the sizes count the frames as they are once the whole tag is decoded.
    TagLib::ByteVector decoded;
    std::span<const std::uint8_t> body = stored;
    if (version < 4 && (header->Flags & Unsynchronised) != 0) {
        decoded = TagLib::ID3v2::SynchData::decode(TagLib::ByteVector(
            reinterpret_cast<const char*>(stored.data()), unsigned(stored.size())));
        body = {reinterpret_cast<const std::uint8_t*>(decoded.data()), decoded.size()};
    }
    const std::size_t headerSize = version == 2 ? 6 : 10;
    const int sizeField = version == 2 ? 3 : 4;
    const std::size_t first = FirstFrame(body, version, header->Flags);
    std::size_t at = first, keptEnd = first;
    std::int64_t frames = 0, bytesLeftOut = 0;
    std::optional<std::int64_t> damagedAt;
    while (at + headerSize <= body.size() && body[at] != 0) {
        const std::size_t size = FrameSize(&body[at + sizeField], version);
        if (size > body.size() - at - headerSize) {
            damagedAt = std::int64_t(at - first);
            break;
        }
        at += headerSize + size;
        if (++frames <= MaxFrames)
            keptEnd = at;
        else
            bytesLeftOut += std::int64_t(headerSize + size);
    }
    if (frames <= MaxFrames && first == 0 && !damagedAt)
        return std::nullopt;
    // The kept frames as they stand, without the extended header (its CRC and restrictions
    // told of the whole tag), the footer and the tag-wide unsynchronisation undone above.
    BoundedTag bounded{.Bytes = {},
                       .FramesLeftOut = std::max<std::int64_t>(frames - MaxFrames, 0),
                       .BytesLeftOut = bytesLeftOut,
                       .DamagedAt = damagedAt};
    bounded.Bytes.assign(bytes.begin(), bytes.begin() + Id3v2Header::Size);
    bounded.Bytes[5] = header->Flags & ~(Extended | Footer | (version < 4 ? Unsynchronised : 0));
    bounded.Bytes.insert(bounded.Bytes.end(), body.begin() + first, body.begin() + keptEnd);
    Id3v2Header::WriteBodySize(std::uint32_t(keptEnd - first), bounded.Bytes);
    const std::size_t end = Id3v2Header::Size + header->BodySize +
                            (version == 4 && (header->Flags & Footer) != 0 ? Id3v2Header::Size : 0);
    if (end < bytes.size())
        bounded.Bytes.insert(bounded.Bytes.end(), bytes.begin() + std::ptrdiff_t(end), bytes.end());
    return bounded;
}

} // namespace Corvane::Tessellon::Presentation
