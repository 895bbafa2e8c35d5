// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/BlockAlignReductionStream.h"

#include <algorithm>
#include <cstring>

namespace Corvane::Tessellon::Presentation {

namespace {

// What is read from the source at a time beyond the caller's buffer, in blocks.
constexpr int ChunkBlocks = 1152;

} // namespace

BlockAlignReductionStream::BlockAlignReductionStream(WaveStream& source) : source_(source) {}

std::int64_t BlockAlignReductionStream::Read(char* buffer, std::int64_t count) {
    const std::int64_t align = std::max(1, Format().BlockAlign());
    std::int64_t served = 0;
    while (served < count) {
        if (blockUsed_ < block_.size()) {
            const auto take =
                std::min<std::int64_t>(count - served, std::int64_t(block_.size() - blockUsed_));
            std::memcpy(buffer + served, block_.data() + blockUsed_, std::size_t(take));
            blockUsed_ += std::size_t(take);
            served += take;
            continue;
        }
        // Whole blocks go straight into the caller's buffer; the rest through our own.
        const std::int64_t whole = (count - served) / align * align;
        if (whole > 0) {
            const std::int64_t read = source_.Read(buffer + served, whole);
            if (read == 0)
                break;
            served += read;
            continue;
        }
        block_.resize(std::size_t(align * ChunkBlocks));
        block_.resize(std::size_t(source_.Read(block_.data(), std::int64_t(block_.size()))));
        blockUsed_ = 0;
        if (block_.empty())
            break;
    }
    return served;
}

} // namespace Corvane::Tessellon::Presentation
