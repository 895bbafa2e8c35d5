// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tags/OutputTag.h"

#include <QCoreApplication>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// Reads a file's tag into the output tag's fields, performers and genres value by value: the one
// reader of tags, for the track items and for a tag copied from a file.
class OutputTagReader {
    Q_DECLARE_TR_FUNCTIONS(OutputTagReader)

public:
    OutputTagReader() = delete;

    // Fails with a std::runtime_error naming the file when its tag cannot be read.
    static OutputTag Read(const QString& path);
};

} // namespace Corvane::Tessellon::Presentation
