// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every test process keeps its settings in a folder of its own, made before any test runs: the
// tests run side by side, and none may read what another wrote, nor touch the user's own.
struct UserFolders {
    UserFolders() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
    QTemporaryDir config;
};

const UserFolders folders;

} // namespace
