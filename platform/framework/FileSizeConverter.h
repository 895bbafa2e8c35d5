// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace Corvane::Tessellon::Presentation {

// File sizes as the user reads them.
class FileSizeConverter {
public:
    FileSizeConverter() = delete;

    // The size in the units of the user's locale, e.g. "1.46 MiB".
    static QString FormatSize(qint64 bytes);
};

} // namespace Corvane::Tessellon::Presentation
