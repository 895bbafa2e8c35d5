// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// Whether a PulseAudio-protocol sound server (PulseAudio itself, or PipeWire's) may be reached,
// told without connecting to it. Qt's sound backend connects once per process and never tries
// again after a first failure, so a server started after the window would stay unseen until a
// restart: Qt is asked for a device only once a server may be there.
class SoundServer {
public:
    SoundServer() = delete;

    // False only when no server is configured and no socket of one exists.
    static bool MayBeReachable();
    // The same for the given environment and configuration folders (tests).
    static bool MayBeReachable(const QProcessEnvironment& environment,
                               const QStringList& configFolders);
};

} // namespace Corvane::Tessellon::Presentation
