// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/CoverImage.h"

#include "platform/framework/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

namespace {

[[noreturn]] void FailTooLarge(const QString& path, qint64 size) {
    // In bytes: a size just past the limit would read as the limit itself.
    //: %1 and %2 count bytes, as "16,777,217".
    Fail(path, CoverImage::tr("the picture has %1 bytes, more than the %2 (16 MiB) a cover may have")
                   .arg(QLocale().toString(size), QLocale().toString(CoverImage::MaxBytes)));
}

// By the content alone: a text file named cover.jpg is no picture. The kinds players show.
QString ImageType(const QString& path, const QMimeType& type) {
    static const QStringList Shown{"image/jpeg", "image/png", "image/gif", "image/bmp",
                                   "image/webp"};
    if (!Shown.contains(type.name()))
        //: %1 describes what the file holds, as "plain text document".
        Fail(path, CoverImage::tr("not an image in JPEG, PNG, GIF, BMP or WebP (it holds %1)")
                       .arg(type.comment()));
    return type.name();
}

} // namespace

QString CoverImage::Check(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        Fail(path, info.exists() ? tr("not a file") : tr("the file does not exist"));
    if (info.size() > MaxBytes)
        FailTooLarge(path, info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, tr("cannot read: %1").arg(file.errorString()));
    return ImageType(path, QMimeDatabase().mimeTypeForData(&file));
}

CoverImage CoverImage::Read(const QString& path) {
    Check(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, tr("cannot read: %1").arg(file.errorString()));
    const QByteArray data = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(path, tr("cannot read: %1").arg(file.errorString()));
    // It may have changed since the check.
    if (data.size() > MaxBytes)
        FailTooLarge(path, data.size());
    return {.Data = data, .MimeType = ImageType(path, QMimeDatabase().mimeTypeForData(data))};
}

} // namespace Corvane::Tessellon::Presentation
