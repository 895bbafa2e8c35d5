// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/ReadOnlyTagFile.h"

#include <QFile>

namespace Corvane::Tessellon::Presentation {

ReadOnlyTagFile::ReadOnlyTagFile(const QString& path, bool readAudioProperties)
    : stream_(QFile::encodeName(path).constData(), true),
      ref_(stream_.isOpen() ? TagLib::FileRef(&stream_, readAudioProperties) : TagLib::FileRef()) {}

} // namespace Corvane::Tessellon::Presentation
