// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/WriteBytes.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

void WriteBytes(QIODevice& stream, std::span<const std::uint8_t> bytes) {
    // A short write leaves the device without an error; the write of the rest that fails gives
    // the system's reason.
    while (!bytes.empty()) {
        const qint64 written =
            stream.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
            continue;
        }
        throw std::runtime_error(QCoreApplication::translate("WriteBytes", "%1: cannot write: %2")
                                     .arg(StreamName(stream), stream.errorString())
                                     .toStdString());
    }
}

void SeekStream(QIODevice& stream, std::int64_t position) {
    if (!stream.seek(position))
        throw std::runtime_error(QCoreApplication::translate("WriteBytes", "%1: cannot seek: %2")
                                     .arg(StreamName(stream), stream.errorString())
                                     .toStdString());
}

QString StreamName(const QIODevice& stream) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&stream);
        file && !file->fileName().isEmpty())
        return file->fileName();
    //: Names in messages an output that is no file.
    return QCoreApplication::translate("WriteBytes", "output");
}

} // namespace Corvane::Tessellon::Presentation
