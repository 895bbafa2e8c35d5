// SPDX-License-Identifier: GPL-3.0-or-later
// tessellon-join loads the join, with TagLib and libmpg123, only to join; without its module it
// still answers --help and says what is missing when asked to join.
#include "tests/support/Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

struct Result {
    int exitCode = -1;
    QString err;
};

// Runs program with the dynamic loader reporting each library it loads on standard error.
Result RunProgram(const QString& program, const QStringList& arguments,
                  bool reportLibraries = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    if (reportLibraries)
        environment.insert("LD_DEBUG", "libs");
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(JoinModuleTest, OnlyAJoinLoadsTagLibAndTheDecoder) {
    QTemporaryDir dir;
    const QString track = dir.filePath("a.mp3");
    Mp3Builder().Frames(20, FrameFormat{}).WriteTo(track);
    const struct {
        QStringList arguments;
        bool joins;
    } cases[] = {
        {{"--help"}, false},
        {{"--version"}, false},
        {{"--no-such-option", track}, false},
        {{"-n", track}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = RunProgram(TESSELLON_JOIN_EXE, c.arguments, true);
        EXPECT_EQ(result.err.contains("libtag.so"), c.joins);
        EXPECT_EQ(result.err.contains("libmpg123.so"), c.joins);
    }
}

// A program copied away from its module, as a broken installation leaves it.
TEST(JoinModuleTest, WithoutItsModuleTheProgramHelpsAndRefusesToJoinByName) {
    QTemporaryDir dir;
    const QString program = dir.filePath("tessellon-join");
    ASSERT_TRUE(QFile::copy(TESSELLON_JOIN_EXE, program));
    const QString track = dir.filePath("a.mp3");
    Mp3Builder().Frames(20, FrameFormat{}).WriteTo(track);
    const QString output = dir.filePath("out.mp3");

    EXPECT_EQ(RunProgram(program, {"--help"}).exitCode, 0);
    const Result join = RunProgram(program, {"-o", output, track});
    EXPECT_EQ(join.exitCode, 1);
    EXPECT_TRUE(join.err.startsWith("tessellon-join: cannot load the join's module: "))
        << join.err.toStdString();
    EXPECT_TRUE(join.err.contains(QDir::cleanPath(dir.path() + "/" TESSELLON_JOIN_MODULE)))
        << join.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
