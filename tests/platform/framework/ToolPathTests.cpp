// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ToolPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks where ResolveToolPath looks for a program: beside the running executable first, then in
// the absolute folders of PATH, and not in the current folder or a relative one. The fixture
// plants copies of a small script in the current folder and its "bin", so a lookup that went there
// would find something. Each test then sets PATH, adds copies where needed and compares the
// returned path; an empty string means not found.
QString WriteTool(const QString& folder, const QString& name) {
    const QString path = folder + '/' + name;
    QFile tool(path);
    EXPECT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    // A newly written file has no execute permission, so the owner's bit is added to the ones it
    // has.
    tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Sets PATH and the current folder for one test and puts both back afterwards.
class ToolPathTest : public testing::Test {
protected:
    void SetUp() override {
        // Both old values are saved before anything can fail, because TearDown runs even when an
        // ASSERT ends SetUp early.
        oldPath_ = qgetenv("PATH");
        oldCurrent_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(music_.path()));
        WriteTool(music_.path(), name_);
        QDir(music_.path()).mkdir(QStringLiteral("bin"));
        WriteTool(music_.filePath(QStringLiteral("bin")), name_);
    }
    void TearDown() override {
        qputenv("PATH", oldPath_);
        // The fixture's members are destroyed after TearDown, so the process has left music_
        // before that folder is deleted.
        QDir::setCurrent(oldCurrent_);
    }

    // A name no real program has, so that only the test's own copies can be found.
    const QString name_ =
        QStringLiteral("tessellon-test-tool-%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir music_;
    QTemporaryDir onPath_;
    QByteArray oldPath_;
    QString oldCurrent_;
};

TEST_F(ToolPathTest, NeverFindsTheToolInTheCurrentFolder) {
    // By Unix convention an empty element of PATH means the current folder, so "", ":" and the
    // "::" in the last entry try it without naming it; "." and "bin" are relative names for places
    // that do hold a copy.
    for (const char* path : {"", ":", ".", "bin", ":/nonexistent", "/nonexistent::.:bin"}) {
        qputenv("PATH", path);
        EXPECT_EQ(ResolveToolPath(name_), QString()) << "PATH=" << path;
    }
}

TEST_F(ToolPathTest, FindsTheToolInAnAbsolutePathFolder) {
    const QString tool = WriteTool(onPath_.path(), name_);
    // The elements before the good one are skipped and do not end the search.
    qputenv("PATH", ("::.:/nonexistent:" + onPath_.path()).toLocal8Bit());
    EXPECT_EQ(ResolveToolPath(name_), tool);
}

TEST_F(ToolPathTest, PrefersTheToolBesideTheExecutable) {
    WriteTool(onPath_.path(), name_);
    qputenv("PATH", onPath_.path().toLocal8Bit());
    // The link leads to the running test program, and canonicalPath gives the folder of the file
    // behind it.
    const QString exeFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString beside = WriteTool(exeFolder, name_);
    EXPECT_EQ(ResolveToolPath(name_), beside);
    // This folder is not a temporary one, so the copy is removed by hand; the EXPECT above does
    // not return, so this line is reached even when it fails.
    QFile::remove(beside);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
