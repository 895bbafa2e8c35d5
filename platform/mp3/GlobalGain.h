// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The global_gain of each granule and channel of a Layer III frame: the scale of its audio in
// steps of 2^(1/4), 1.5 dB. Changing it, and the CRC that covers it, changes nothing else:
// the loudness of a frame changes without decoding it.
class GlobalGain {
public:
    static constexpr double StepDb = 1.5051499783199060; // 20 log10(2^(1/4))

    enum class Shift {
        Done,
        Clamped,    // a gain would have left 0 to 255 and stopped there
        Unreadable, // no Layer III frame, too short for its side information, or a wrong CRC
    };

    GlobalGain() = delete;

    // Adds steps to the global_gain of every granule that carries audio (granules without any
    // are left as they are, so are the header frames), and writes the CRC anew where the frame
    // has one. frame is the whole frame, header first; an unreadable one is left unchanged.
    static Shift Add(std::span<std::uint8_t> frame, int steps);
    // The global_gain of each granule and channel in stream order; none where unreadable.
    static std::optional<std::vector<int>> Read(std::span<const std::uint8_t> frame);
    // The CRC-16 of a protected Layer III frame: over the header's last two bytes and the side
    // information.
    static std::uint16_t Crc(std::span<const std::uint8_t> frame, int sideInfoEnd);
};

} // namespace Corvane::Tessellon::Presentation
