// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <span>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

// Writes all of bytes at the stream's current position; throws std::runtime_error naming the
// stream when it cannot.
void WriteBytes(QIODevice& stream, std::span<const std::uint8_t> bytes);

// Moves the stream to position; throws std::runtime_error naming the stream when it cannot.
void SeekStream(QIODevice& stream, std::int64_t position);

// The stream's file name where it has one, for messages.
QString StreamName(const QIODevice& stream);

} // namespace Corvane::Tessellon::Presentation
