// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ArgumentTemplate.h"
#include "platform/framework/ExternalProcess.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

// Runs small shell scripts through RunProcess and checks both what the program received and what
// the ProcessRun says about its end. WriteScript puts a script into the test's temporary folder,
// and scripts that have more to tell leave it in files there, which the test reads back. The
// callback given to RunProcess decides whether the program is stopped; a test that lets the
// program end by itself passes Never or nothing.
class ExternalProcessTest : public testing::Test {
protected:
    // A shell script in a folder whose own name needs quoting; argv goes to a file beside it.
    QString WriteScript(const QString& body) {
        const QString folder = dir_.filePath(QStringLiteral("fake tools $x"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/encoder");
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body.toUtf8() + "\n");
        // Closed before the script is run: its content must have left the buffer, and Linux can
        // refuse to execute a file that is open for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Must agree with RecordArgv, which finds the same folder through dirname of $0.
    QString ArgvFile(const QString& script) const { return QFileInfo(script).path() + "/argv"; }

    static QStringList ReadArgv(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // A marker instead of an empty list, so that a script that never ran is not taken for
            // one without arguments.
            return {QStringLiteral("<no argv file>")};
        }
        QStringList arguments;
        for (const QByteArray& argument : file.readAll().split('\0')) {
            arguments.append(QString::fromUtf8(argument));
        }
        arguments.removeLast(); // after the last terminator
        return arguments;
    }

    // Written aside and moved into place, so that a reader never sees half of it.
    static constexpr const char* RecordArgv =
        R"(d=$(dirname "$0"); printf '%s\0' "$@" > "$d/argv.part" && mv "$d/argv.part" "$d/argv")";

    QTemporaryDir dir_;
};

TEST_F(ExternalProcessTest, NastyPathsReachTheProgramUnchanged) {
    const QString script = WriteScript(RecordArgv);
    // This folder is never made: the script only records its arguments and opens none of them.
    const QString folder = dir_.path() + QStringLiteral("/Mü sic");
    const QStringList tracks = {
        folder + QStringLiteral("/two  blanks .mp3"),
        folder + QStringLiteral("/it's \"quoted\".mp3"),
        folder + QStringLiteral("/$HOME;rm -rf *.mp3"),
        folder + QStringLiteral("/-b 320 --help.mp3"),
        folder + QStringLiteral("/Björk – Jóga 日本.mp3"),
        folder + QStringLiteral("/{2} `id` \\n.mp3"),
    };
    // {3} stands before {1} and {2}, so values go by number and not by position. The {2} in a
    // track's name and the {1} in the output's name must survive, which they would not if
    // filled-in text were searched again.
    const ArgumentTemplate line(QStringLiteral("--quiet -b {0} --resample {3} {1} {2}"));
    for (const QString& track : tracks) {
        // Otherwise a run that recorded nothing would be judged by the previous track's arguments.
        QFile::remove(ArgvFile(script));
        const QString output = dir_.path() + QStringLiteral("/out {1}.mp3");
        const QStringList values = {QStringLiteral("160"), track, output, QStringLiteral("48000")};
        const ProcessRun run = RunProcess(script, line.Expand(values), {});
        EXPECT_TRUE(run.Started);
        EXPECT_EQ(run.ExitCode, 0);
        const QStringList expected = {QStringLiteral("--quiet"),
                                      QStringLiteral("-b"),
                                      QStringLiteral("160"),
                                      QStringLiteral("--resample"),
                                      QStringLiteral("48000"),
                                      track,
                                      output};
        EXPECT_EQ(ReadArgv(ArgvFile(script)), expected) << track.toStdString();
    }
}

TEST_F(ExternalProcessTest, ReportsExitCodeCrashAndMissingProgram) {
    struct Case {
        const char* body;
        bool started;
        std::optional<int> exitCode;
    };
    // The shell in the last case kills itself with a signal, so it has started but has no exit
    // code. A missing program has no exit code either; only Started tells the two apart.
    const Case cases[] = {
        {"exit 0", true, 0},
        {"exit 3", true, 3},
        {"kill -SEGV $$", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunProcess(WriteScript(QString::fromUtf8(c.body)), {}, {});
        EXPECT_EQ(run.Started, c.started) << c.body;
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.body;
    }
    const ProcessRun missing = RunProcess(dir_.filePath(QStringLiteral("no-such-program")), {}, {});
    EXPECT_FALSE(missing.Started);
    EXPECT_EQ(missing.ExitCode, std::nullopt);
}

TEST_F(ExternalProcessTest, MuchOutputNeverBlocksTheProgram) {
    const QString script = WriteScript(
        QStringLiteral("head -c 4000000 /dev/zero; head -c 4000000 /dev/zero >&2; exit 7"));
    // 4 MB on each stream is far more than a pipe holds. If either were left unread, the program
    // would block in its write and never reach exit 7.
    EXPECT_EQ(RunProcess(script, {}, {}).ExitCode, 7);
}

// The stop test for programs that are to end by themselves.
const std::function<bool()> Never = [] { return false; };

// Whether a process runs; a zombie that nobody reaps has ended.
bool Alive(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The line reads like "42 (sh) Z 1", and the name in parentheses may itself hold blanks or
    // parentheses, so the last one counts. Here it is at 6 and the state at 8. An empty line gives
    // 1, which is past its end, and counts as ended.
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] != 'Z';
}

// A stop ends the program's whole process group: a wrapper's own children go with it.
TEST_F(ExternalProcessTest, AStopEndsTheProgramAndItsChildren) {
    const QString pids = dir_.filePath(QStringLiteral("pids"));
    // $$ is the shell and $! the sleep it started; wait keeps the shell alive until the stop. The
    // file is moved into place whole, so the callback finds both numbers or no file.
    const QString script = WriteScript(
        QStringLiteral("sleep 30 & echo $$ $! > '%1.part'; mv '%1.part' '%1'; wait").arg(pids));
    std::vector<pid_t> started;
    // Asks for the stop as soon as the file is there. A further call after that would append the
    // numbers again and fail the size check below.
    const ProcessRun run = RunProcess(script, {}, [&] {
        QFile file(pids);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& pid : file.readAll().trimmed().split(' '))
            started.push_back(static_cast<pid_t>(pid.toInt()));
        return true;
    });
    EXPECT_TRUE(run.Stopped);
    ASSERT_EQ(started.size(), 2u);
    // Killed processes may take a moment to disappear, so this allows up to 100 times 10 ms, one
    // second.
    for (int i = 0; i < 100 && (Alive(started[0]) || Alive(started[1])); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(Alive(started[0]));
    EXPECT_FALSE(Alive(started[1])) << "the program's child outlived the stop";
}

// The program's error output is kept for the failure message, its end only when it is long.
TEST_F(ExternalProcessTest, KeepsTheEndOfTheErrorOutput) {
    // A million x and a line end come before the last words. The line on standard output must not
    // be mixed in, and the final line end is not part of the kept text.
    const ProcessRun run = RunProcess(
        WriteScript(QStringLiteral("head -c 1000000 /dev/zero | tr '\\0' x >&2; echo >&2; "
                                   "echo 'the last words' >&2; echo 'not these' ; exit 4")),
        {}, Never);
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_TRUE(run.ErrorOutput.endsWith(QStringLiteral("x\nthe last words")));
    EXPECT_LE(run.ErrorOutput.size(), 16 << 10);
}

// A handle given stays open in the program under its number: it can write an unnamed file by
// the name /proc/self/fd/N.
TEST_F(ExternalProcessTest, AnInheritedHandleReachesTheProgram) {
    // O_TMPFILE makes a file without a name, so the program can reach it only through the handle.
    // O_CLOEXEC would close the handle when the program starts, unless RunProcess keeps it open as
    // asked.
    const int handle =
        ::open(QFile::encodeName(dir_.path()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(handle, 0);
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(handle);
    const ProcessRun run =
        RunProcess(WriteScript(QStringLiteral("printf written > \"$1\"")), {name}, Never, {handle});
    EXPECT_EQ(run.ExitCode, 0);
    char bytes[16] = {};
    // Reads from offset 0 wherever the handle stands. "written" has 7 bytes, and the zeroed array
    // ends the string.
    EXPECT_EQ(::pread(handle, bytes, sizeof bytes, 0), 7);
    EXPECT_STREQ(bytes, "written");
    ::close(handle);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
