// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// An image file to put into a tag as its front cover.
struct CoverImage {
    Q_DECLARE_TR_FUNCTIONS(CoverImage)

public:
    // Players read a picture of this size; a larger one would crowd out the tag's other frames.
    static constexpr qint64 MaxBytes = 16 << 20;

    QByteArray Data;
    QString MimeType; // as the content says, never the name: "image/jpeg"

    // Fails with a Failure naming the file when it cannot be read, is larger than MaxBytes or
    // its content is no image. Check reads only the head, and gives the image's type.
    static QString Check(const QString& path);
    static CoverImage Read(const QString& path);
};

} // namespace Corvane::Tessellon::Presentation
