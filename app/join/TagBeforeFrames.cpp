/*
 * Gives the first track a temporary MP3 copy that already carries the output tag, unless the tag
 * fits in the file as it is.
 */
#include "app/join/TagBeforeFrames.h"

#include "model/TrackItem.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/tags/OutputTagWriter.h"

#include <QFile>
#include <filesystem>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

void PrepareTagBeforeFrames(TrackItem& first, const OutputTag& tag) {
    if (OutputTagWriter::FitsInPlace(first.FullName(), tag))
        return;
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(QStringLiteral("mp3"));
    std::error_code error;
    // The temporary file may already exist, hence overwriting; the error code lets the message
    // name the track.
    std::filesystem::copy_file(QFile::encodeName(first.FullName()).toStdString(),
                               QFile::encodeName(copy->FileName()).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw std::runtime_error(QStringLiteral("%1: cannot copy to write its tag: %2")
                                     .arg(first.FullName(), QString::fromStdString(error.message()))
                                     .toStdString());
    OutputTagWriter::Write(copy->FileName(), tag);
    // Handed over last, so that an exception from copying or tagging leaves the track without a
    // half-made copy.
    first.SetTempFile(std::move(copy));
}

} // namespace Corvane::Tessellon::Presentation
