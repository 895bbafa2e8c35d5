// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace Corvane::Tessellon::Presentation {

class WaveformPeaks;

// Fills a track's peaks by decoding its file once, coarsely (one channel at a quarter of the
// rate). Plain values only: it runs on a worker thread.
class PeakDecoder {
    Q_DECLARE_TR_FUNCTIONS(PeakDecoder)

public:
    PeakDecoder() = delete;

    // Decodes until the end, a failure or a stop request, and finishes the peaks accordingly;
    // never throws. fileSize and modifiedNs are the file's identity when its track was made: a
    // file changed since is not decoded, as its frames are no longer the track's.
    static void Run(const QString& path, std::int64_t fileSize, std::int64_t modifiedNs,
                    WaveformPeaks& peaks);
};

} // namespace Corvane::Tessellon::Presentation
