// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// The failure "<path>: <what>", the path in the system's own separators.
std::runtime_error Failure(const QString& path, const QString& what);
// Throws Failure(path, what).
[[noreturn]] void Fail(const QString& path, const QString& what);

} // namespace Corvane::Tessellon::Presentation
