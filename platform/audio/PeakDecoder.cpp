// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/PeakDecoder.h"

#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/audio/WaveformPeaks.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFile>
#include <exception>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Decodes one track's file into peaks on the calling thread. Run first compares the file's size
// and modification time with the given ones, then pulls coarse PCM block by block through a
// conversion stream over the MP3 reader and adds it to the peaks. Its ways out each call Finish,
// with Done, Failed or Stopped, and a std::exception from decoding becomes Failed.
bool Unchanged(const QString& path, std::int64_t fileSize, std::int64_t modifiedNs) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return st.st_size == fileSize &&
           std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec == modifiedNs;
}

} // namespace

void PeakDecoder::Run(const QString& path, std::int64_t fileSize, std::int64_t modifiedNs,
                      WaveformPeaks& peaks) {
    using State = WaveformPeaks::State;
    try {
        if (!Unchanged(path, fileSize, modifiedNs)) {
            peaks.Finish(State::Failed,
                         tr("%1: the file has changed or is gone since it was added").arg(path));
            return;
        }
        Mp3FileReader reader(path);
        const auto stream =
            WaveFormatConversionStream::CreatePcmStream(reader, PcmRange::WholeOverview());
        const int rate = stream->Format().SampleRate;
        std::int16_t samples[8192];
        // Polled between blocks, so a stop request takes effect after at most one more read.
        while (!peaks.StopRequested()) {
            const std::int64_t bytes =
                stream->Read(reinterpret_cast<char*>(samples), sizeof samples);
            if (bytes == 0) {
                // The end and a decoding failure both arrive as zero bytes; only the failure text
                // tells them apart.
                if (stream->Failure().isEmpty())
                    peaks.Finish(State::Done);
                else
                    peaks.Finish(State::Failed, stream->Failure());
                return;
            }
            // Add takes a count of samples, not bytes: a full buffer of 16384 bytes is 8192
            // samples.
            peaks.Add(samples, bytes / static_cast<std::int64_t>(sizeof *samples), rate);
        }
        peaks.Finish(State::Stopped);
    } catch (const std::exception& failure) {
        peaks.Finish(State::Failed, QString::fromUtf8(failure.what()));
    }
}

} // namespace Corvane::Tessellon::Presentation
