// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks how SoundServer::MayBeReachable judges, from an environment and a list of configuration
// folders, whether a sound server can be expected. Each row of the table gets a temporary folder
// of its own, at most one variable that points to it and at most one file inside it. The
// environment starts empty, so the variables of the machine that runs the test play no part.
void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(SoundServer, IsLookedForWhereTheClientLibraryLooks) {
    // These paths are absolute, so a temporary folder cannot hide them, and a server there could
    // turn the rows that expect false.
    if (QFileInfo::exists("/run/pulse/native") || QFileInfo::exists("/var/run/pulse/native"))
        GTEST_SKIP() << "this machine runs a system-wide sound server";
    struct Case {
        const char* what;
        const char* variable; // set to a path in the case's folder
        const char* file;     // made in the case's folder
        QByteArray content;
        bool reachable;
    };
    const Case cases[] = {
        {"nothing", nullptr, nullptr, {}, false},
        {"a server named", "PULSE_SERVER", nullptr, {}, true},
        {"a socket in the runtime folder", "XDG_RUNTIME_DIR", "pulse/native", {}, true},
        {"another runtime folder", "PULSE_RUNTIME_PATH", "native", {}, true},
        {"a runtime folder without a socket", "XDG_RUNTIME_DIR", "pulse/cookie", {}, false},
        {"a configured server", nullptr, "config/pulse/client.conf",
         "; a comment\ndefault-server = tcp:host\n", true},
        {"a configured server in a part", nullptr, "config/pulse/client.conf.d/01.conf",
         "  default-server=unix:/tmp/s\n", true},
        {"a commented one", nullptr, "config/pulse/client.conf", "; default-server = host\n",
         false},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        QProcessEnvironment environment;
        if (c.variable)
            environment.insert(c.variable, folder.path());
        // The rows for a socket make an ordinary empty file, and that is enough for them to expect
        // true.
        if (c.file)
            Write(folder.filePath(c.file), c.content);
        // The configuration folder is passed for each row but exists only where the row's file
        // lies in it.
        EXPECT_EQ(SoundServer::MayBeReachable(environment, {folder.filePath("config")}),
                  c.reachable)
            << c.what;
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
