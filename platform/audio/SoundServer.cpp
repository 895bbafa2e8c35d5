// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Corvane::Tessellon::Presentation {

namespace {

// A client.conf that names a server, such as one on another machine.
bool NamesAServer(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only whitespace may precede the key, so a commented line such as "; default-server = host"
    // does not count.
    static const QRegularExpression setting(QStringLiteral("^\\s*default-server\\s*="));
    while (!file.atEnd())
        if (setting.match(QString::fromUtf8(file.readLine())).hasMatch())
            return true;
    return false;
}

// Looks at client.conf and the client.conf.d fragments of each folder. Missing ones need no check:
// the file fails to open and the folder lists no entries.
bool ConfigNamesAServer(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QDir pulse(folder + QStringLiteral("/pulse"));
        if (NamesAServer(pulse.filePath(QStringLiteral("client.conf"))))
            return true;
        const QDir parts(pulse.filePath(QStringLiteral("client.conf.d")));
        for (const QString& part : parts.entryList({QStringLiteral("*.conf")}, QDir::Files))
            if (NamesAServer(parts.filePath(part)))
                return true;
    }
    return false;
}

} // namespace

bool SoundServer::MayBeReachable() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The generic locations cover folders such as ~/.config and /etc/xdg, but not /etc itself,
    // where the system-wide pulse folder lies.
    folders << QStringLiteral("/etc");
    return MayBeReachable(QProcessEnvironment::systemEnvironment(), folders);
}

bool SoundServer::MayBeReachable(const QProcessEnvironment& environment,
                                 const QStringList& configFolders) {
    // Any non-empty value is enough, whether or not that server answers.
    if (!environment.value(QStringLiteral("PULSE_SERVER")).isEmpty())
        return true;
    // Where the client library looks for a local server's socket.
    QStringList sockets{QStringLiteral("/run/pulse/native"), QStringLiteral("/var/run/pulse/native")};
    if (const QString runtime = environment.value(QStringLiteral("PULSE_RUNTIME_PATH"));
        !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/native");
    // PULSE_RUNTIME_PATH is the folder of the socket itself, while this one is its parent:
    // /run/user/1000 gives /run/user/1000/pulse/native.
    if (const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/pulse/native");
    // A socket left behind by a server that has ended also counts, so true means only that asking
    // Qt is worthwhile. The configuration files are read last, when no socket exists.
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket))
            return true;
    return ConfigNamesAServer(configFolders);
}

} // namespace Corvane::Tessellon::Presentation
