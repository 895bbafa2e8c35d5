#include "platform/mp3/VbriHeader.h"

#include <algorithm>
#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int BytesAt = 10;
constexpr int FramesAt = 14;
constexpr int EntriesAt = 18;
constexpr int ScaleAt = 20;
constexpr int EntrySizeAt = 22;
constexpr int FramesPerEntryAt = 24;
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
    const std::int64_t tableEnd = Offset + TableAt + std::int64_t(vbri.TocEntries()) * entrySize;
    if (entrySize < 1 || entrySize > 4 || tableEnd > static_cast<std::int64_t>(vbri.data_.size()))
        return std::nullopt;
    return vbri;
}

VbriHeader::VbriHeader(const Presentation::Mp3Frame& frame)
    : header_(frame.Header()), fileOffset_(frame.FileOffset()),
      data_(frame.RawData().begin(), frame.RawData().end()) {}

std::uint32_t VbriHeader::Read(int at, int size) const {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | data_[Offset + at + i];
    return value;
}

void VbriHeader::Write(int at, int size, std::uint32_t value) {
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        data_[Offset + at + i] = static_cast<std::uint8_t>(value & 0xFF);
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

int VbriHeader::FramesPerEntry() const {
    return static_cast<int>(Read(FramesPerEntryAt, 2));
}

void VbriHeader::Describe(std::uint32_t frames, std::uint32_t bytes,
                          const std::function<std::int64_t(std::int64_t)>& positionOfFrame) {
    Write(FramesAt, 4, frames);
    Write(BytesAt, 4, bytes);
    const int entries = TocEntries();
    if (entries == 0)
        return;
    // The table keeps its size; its groups grow or shrink to cover the joined frames.
    const std::int64_t perEntry =
        std::clamp<std::int64_t>((std::int64_t(frames) + entries - 1) / entries, 1, 0xFFFF);
    std::vector<std::int64_t> sizes(entries);
    for (int i = 0; i < entries; ++i) {
        const std::int64_t from = std::min<std::int64_t>(i * perEntry, frames);
        const std::int64_t to = std::min<std::int64_t>(from + perEntry, frames);
        sizes[i] = positionOfFrame(to) - positionOfFrame(from);
    }
    const int entrySize = static_cast<int>(Read(EntrySizeAt, 2));
    const std::int64_t largest = entrySize == 4 ? 0xFFFFFFFFll : (1ll << (8 * entrySize)) - 1;
    const std::int64_t widest = *std::max_element(sizes.begin(), sizes.end());
    const std::int64_t scale =
        std::clamp<std::int64_t>((widest + largest - 1) / largest, 1, 0xFFFF);
    Write(ScaleAt, 2, static_cast<std::uint32_t>(scale));
    Write(FramesPerEntryAt, 2, static_cast<std::uint32_t>(perEntry));
    for (int i = 0; i < entries; ++i)
        Write(TableAt + i * entrySize, entrySize,
              static_cast<std::uint32_t>(std::min(largest, (sizes[i] + scale / 2) / scale)));
}

std::vector<std::int64_t> VbriHeader::TocBytes() const {
    const int entrySize = static_cast<int>(Read(EntrySizeAt, 2));
    const std::int64_t scale = Read(ScaleAt, 2);
    std::vector<std::int64_t> sizes(TocEntries());
    for (int i = 0; i < TocEntries(); ++i)
        sizes[i] = std::int64_t(Read(TableAt + i * entrySize, entrySize)) * scale;
    return sizes;
}

Presentation::Mp3Frame VbriHeader::Mp3Frame() const {
    return Presentation::Mp3Frame(header_, fileOffset_, data_);
}

} // namespace Corvane::Tessellon::Presentation
