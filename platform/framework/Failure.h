#pragma once

#include <QString>

namespace Corvane::Tessellon::Presentation {

// Throws the failure "<path>: <what>", the path in the system's own separators.
[[noreturn]] void Fail(const QString& path, const QString& what);

} // namespace Corvane::Tessellon::Presentation
