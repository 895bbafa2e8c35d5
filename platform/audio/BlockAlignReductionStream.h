// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveStream.h"

#include <vector>

namespace Corvane::Tessellon::Presentation {

// Serves reads of any length over a stream that takes whole blocks: each read is filled in full
// until the source ends, the part of a block left over kept for the next read.
class BlockAlignReductionStream final : public WaveStream {
public:
    // The source must outlive the stream.
    explicit BlockAlignReductionStream(WaveStream& source);

    const WaveFormat& Format() const override { return source_.Format(); }
    std::int64_t Read(char* buffer, std::int64_t count) override;

private:
    WaveStream& source_;
    std::vector<char> block_;
    std::size_t blockUsed_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
