// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation::Testing {

// Files and folders of a temporary folder named in bytes that are not valid UTF-8. QTemporaryDir
// cannot remove them, as Qt cannot name them: the folder's contents go when this does.
class UndecodableNames {
public:
    explicit UndecodableNames(const QString& folder) : folder_(QFile::encodeName(folder)) {}
    ~UndecodableNames() {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.toStdString(), error))
            std::filesystem::remove_all(entry.path(), error);
    }
    UndecodableNames(const UndecodableNames&) = delete;
    UndecodableNames& operator=(const UndecodableNames&) = delete;

    // Moves the file made at path to name, in the folder; the name as Qt shows it.
    QString Place(const QString& path, const QByteArray& name) const {
        const QByteArray target = folder_ + '/' + name;
        EXPECT_EQ(std::rename(QFile::encodeName(path).constData(), target.constData()), 0)
            << target.constData();
        return QFile::decodeName(target);
    }
    void MakeFolder(const QByteArray& name) const {
        EXPECT_EQ(::mkdir((folder_ + '/' + name).constData(), 0700), 0) << name.constData();
    }

private:
    QByteArray folder_;
};

} // namespace Corvane::Tessellon::Presentation::Testing
