// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "platform/framework/TemporaryFile.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// Re-encoding one track with lame into the format that the other tracks of its join share.
class Conversion {
    Q_DECLARE_TR_FUNCTIONS(Conversion)

public:
    Conversion() = delete;

    // Re-encodes the file at path into a new temporary file at target's bitrate and sample rate,
    // in stereo unless target is mono (a mono file becomes stereo). Fails, naming path, when the
    // encoder is missing or fails or its copy is not in the format asked for; throws JoinStopped
    // once stopRequested returns true, after killing the encoder.
    static std::unique_ptr<TemporaryFile> ToTemporary(const QString& path,
                                                      const FormatTarget& target,
                                                      const std::function<bool()>& stopRequested);
};

} // namespace Corvane::Tessellon::Presentation
