// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TemporaryFile.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// A stereo WAV copy of a mono MP3 file's audio, for the encoder to make a stereo MP3 of it: lame
// keeps a mono input mono whatever channel mode it is given. lame decodes the file, and every
// sample goes to both channels.
class StereoCopy {
    Q_DECLARE_TR_FUNCTIONS(StereoCopy)

public:
    StereoCopy() = delete;

    // Fails, naming path, when lame cannot decode it into 16-bit PCM; throws JoinStopped once
    // stopRequested returns true, after killing lame.
    static std::unique_ptr<TemporaryFile> Make(const QString& lame, const QString& path,
                                               const std::function<bool()>& stopRequested);
};

} // namespace Corvane::Tessellon::Presentation
