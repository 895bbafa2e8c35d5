// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/VbriHeader.h"

#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

// Reads a VBRI header out of a Layer III frame, as big-endian fields at fixed places counted from
// the tag. Load has IsTagged check the tag and the room for the fixed fields, copies the frame,
// and lets the object out only if the seek table fits. The getters then read the copy through
// Read, with no bounds check of their own.
constexpr int BytesAt = 10;
constexpr int FramesAt = 14;
constexpr int EntriesAt = 18;
constexpr int EntrySizeAt = 22;
constexpr int TableAt = 26;

} // namespace

bool VbriHeader::IsTagged(const Presentation::Mp3Frame& frame) {
    const auto raw = frame.RawData();
    return frame.Header().Layer() == 3 && static_cast<int>(raw.size()) >= Offset + TableAt &&
           std::memcmp(&raw[Offset], "VBRI", 4) == 0;
}

std::optional<VbriHeader> VbriHeader::Load(const Presentation::Mp3Frame& frame) {
    if (!IsTagged(frame))
        return std::nullopt;
    VbriHeader vbri(frame);
    const int entrySize = static_cast<int>(vbri.Read(EntrySizeAt, 2));
    // The product is 64-bit because two 16-bit fields can multiply past an int. With 100 entries
    // of 2 bytes, the table ends at 36 + 26 + 200 = 262, so the frame needs at least 262 bytes.
    const std::int64_t tableEnd = Offset + TableAt + std::int64_t(vbri.TocEntries()) * entrySize;
    if (entrySize < 1 || entrySize > 4 || tableEnd > static_cast<std::int64_t>(vbri.data_.size()))
        return std::nullopt;
    return vbri;
}

VbriHeader::VbriHeader(const Presentation::Mp3Frame& frame)
    : header_(frame.Header()), fileOffset_(frame.FileOffset()),
      data_(frame.RawData().begin(), frame.RawData().end()) {}

// Bytes 0x01 0x02 give 258; size must not pass 4, or the first bytes are shifted out.
std::uint32_t VbriHeader::Read(int at, int size) const {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | data_[Offset + at + i];
    return value;
}

std::uint32_t VbriHeader::Frames() const {
    return Read(FramesAt, 4);
}

std::uint32_t VbriHeader::Bytes() const {
    return Read(BytesAt, 4);
}

int VbriHeader::TocEntries() const {
    return static_cast<int>(Read(EntriesAt, 2));
}

Presentation::Mp3Frame VbriHeader::Mp3Frame() const {
    return Presentation::Mp3Frame(header_, fileOffset_, data_);
}

} // namespace Corvane::Tessellon::Presentation
