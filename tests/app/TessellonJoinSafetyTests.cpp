// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/OutputTagReader.h"
#include "tests/support/Mp3Builder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tableofcontentsframe.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

const FrameFormat Other{.bitRate = 192000, .sampleRate = 48000};

// Every event that tells that a file in a folder was opened for writing, changed, moved or
// removed, by the file's name.
class WriteWatch {
public:
    explicit WriteWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                          IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_DELETE);
    }
    ~WriteWatch() { ::close(fd_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    QStringList Touched() {
        QStringList names;
        alignas(inotify_event) char buffer[64 << 10];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names.append(QString::fromUtf8(event->name));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_;
};

// Runs the built tessellon-join with a temporary folder of its own and, where a test installs
// one, a fake lame ahead of the real one.
class TessellonJoinSafetyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Inputs()));
        ASSERT_TRUE(QDir().mkpath(Temp()));
        ASSERT_TRUE(QDir().mkpath(Tools()));
    }

    void TearDown() override {
        for (const QString& mount : mounts_)
            ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
    }

    QString Inputs() const { return dir_.filePath("inputs"); }
    QString Temp() const { return dir_.filePath("temp"); }
    QString Tools() const { return dir_.filePath("tools"); }
    QString Input(const QString& name) const { return Inputs() + '/' + name; }

    QString Track(const QString& name, int frames = 100, const FrameFormat& format = {}) const {
        Mp3Builder().Frames(frames, format).WriteTo(Input(name));
        return Input(name);
    }

    void InstallLame(const QString& body) const {
        QFile script(Tools() + "/lame");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body.toUtf8() + "\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    // A small file system of its own, or none where the test may not mount one.
    bool Mount(const QString& folder, const char* options) {
        if (!QDir().mkpath(folder) ||
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
            return false;
        mounts_.append(folder);
        return true;
    }

    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    std::map<QString, QByteArray> Contents(const QString& folder) const {
        std::map<QString, QByteArray> contents;
        for (const QString& name : Entries(folder)) {
            QFile file(folder + '/' + name);
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(dir)");
        }
        return contents;
    }

    void Start(QProcess& process, const QStringList& arguments,
               const QString& program = TESSELLON_JOIN_EXE) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", Temp());
        environment.insert("PATH", Tools() + ':' + environment.value("PATH"));
        // The messages compared are the English ones.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", "C.UTF-8");
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    struct Result {
        int exitCode = -1;
        QString err;
    };

    Result Run(const QStringList& arguments) const {
        QProcess process;
        Start(process, arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    // Waits for a file that a fake lame writes.
    static QByteArray Await(const QString& path) {
        for (int i = 0; i < 1000 && !QFile::exists(path); ++i)
            QThread::msleep(10);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    static bool Alive(pid_t pid) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype state = line.lastIndexOf(')') + 2;
        return state < line.size() && line[state] != 'Z';
    }

    // A running child of parent with that command name, else 0.
    static pid_t ChildNamed(pid_t parent, const QByteArray& name) {
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile stat("/proc/" + entry + "/stat");
            if (entry.toInt() == 0 || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
            const QList<QByteArray> rest = line.mid(close + 2).split(' ');
            if (line.mid(open + 1, close - open - 1) == name && rest.size() > 1 && rest[0] != "Z" &&
                rest[1].toInt() == parent)
                return static_cast<pid_t>(entry.toInt());
        }
        return 0;
    }

    static bool EndsSoon(pid_t pid) {
        for (int i = 0; i < 200 && Alive(pid); ++i)
            QThread::msleep(10);
        return !Alive(pid);
    }

    QTemporaryDir dir_;
    QStringList mounts_;
};

// Whatever goes wrong, the inputs are never opened for writing, and nothing but the named output
// or the old file as it was is left behind, in the output's folder or in the temporary one.
TEST_F(TessellonJoinSafetyTest, BadInputLeavesEveryFileAsItWas) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message; // none: the join succeeds
        const char* lame = nullptr;
    };
    const QString a = Track("a.mp3"), b = Track("b.mp3", 50), other = Track("c.mp3", 50, Other);
    {
        QFile notes(Input("notes.mp3"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not audio at all\n");
    }
    const QString old = Input("old.mp3"), folder = Input("folder.mp3");
    Mp3Builder().Frames(7).WriteTo(old);
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    const QString fresh = Input("new.mp3");
    const Case cases[] = {
        {"joined", {"-o", fresh, a, b}, nullptr},
        {"joined with a conversion", {"-o", fresh, a, other}, nullptr},
        {"a missing input",
         {"-o", fresh, a, Input("missing.mp3")},
         "missing.mp3: the file does not exist"},
        {"an input that is no MP3 file", {"-o", fresh, a, Input("notes.mp3")}, "notes.mp3"},
        {"a trim outside the track", {"-o", fresh, "--start", "1:0:0", a}, "a.mp3: --start 1:0:0"},
        {"an output that exists", {"-o", old, a}, "old.mp3: already exists; give -f to replace it"},
        {"a folder to replace", {"-f", "-o", folder, a}, "folder.mp3: it is a folder"},
        {"lame fails",
         {"-o", fresh, a, other},
         "c.mp3: lame could not convert it to 160 kbit/s, 44.1 kHz (exit code 3); lame said:\n"
         "lame: the disk is on fire",
         "echo 'lame: the disk is on fire' >&2; exit 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(fresh);
        QFile::remove(Tools() + "/lame");
        if (c.lame)
            InstallLame(c.lame);
        auto before = Contents(Inputs());
        WriteWatch watch(Inputs());
        const Result result = Run(QStringList{"-q"} + c.arguments);
        for (const QString& name : watch.Touched())
            EXPECT_FALSE(before.contains(name)) << name.toStdString() << " opened for writing";
        if (c.message) {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            ASSERT_TRUE(QFile::exists(fresh));
            before.emplace("new.mp3", Contents(Inputs()).at("new.mp3"));
        }
        for (const QString& line : result.err.split('\n', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(line.startsWith("tessellon-join: ") || line.startsWith("lame: "))
                << line.toStdString();
        }
        EXPECT_FALSE(result.err.contains("/proc/") || result.err.contains("/.new.mp3"))
            << result.err.toStdString();
        EXPECT_EQ(Contents(Inputs()), before);
        EXPECT_EQ(Entries(Temp()), QStringList());
    }
}

// Killed while lame converts, the join takes lame with it; stopped, it takes lame's own children
// too. The converted copy has no name in the temporary folder, so nothing is left there.
TEST_F(TessellonJoinSafetyTest, TheEncoderEndsWithTheJoin) {
    for (const int signal : {SIGKILL, SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Both tracks are converted: the files are the first lame's, and named for this round,
        // since the other lame of a round before may still write its own.
        const QString pidsFile = QString("%1/pids-%2").arg(Tools()).arg(signal);
        const QString listing = QString("%1/listing-%2").arg(Tools()).arg(signal);
        InstallLame(
            QString("ls -A \"$TMPDIR\" > '%2'; mkdir '%1.lock' 2>/dev/null || exec sleep 30; "
                    "sleep 30 & echo $$ $! > '%1.part'; mv '%1.part' '%1'; wait")
                .arg(pidsFile, listing));
        const QString a = Track("a.mp3"), other = Track("c.mp3", 50, Other);
        QProcess process;
        Start(process, {"-q", "-o", Input("out.mp3"), a, other});
        const QList<QByteArray> pids = Await(pidsFile).split(' ');
        ASSERT_EQ(pids.size(), 2);
        const auto lame = static_cast<pid_t>(pids[0].toInt());
        const auto child = static_cast<pid_t>(pids[1].toInt());
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(10'000));
        EXPECT_TRUE(EndsSoon(lame)) << "lame outlived the join";
        if (signal != SIGKILL) {
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 128 + signal);
            EXPECT_TRUE(EndsSoon(child)) << "lame's child outlived the stop";
        }
        ::kill(child, SIGKILL);
        EXPECT_EQ(Await(listing), QByteArray());
        EXPECT_EQ(Entries(Temp()), QStringList());
        EXPECT_EQ(Entries(Inputs()), (QStringList{"a.mp3", "c.mp3"}));
    }
}

// The real lame, whichever of the join's threads started it, is gone 1 s after the join is
// killed. This process takes in the orphans meanwhile, so that it sees where lame went.
TEST_F(TessellonJoinSafetyTest, NoEncoderOutlivesAKilledJoin) {
    if (QStandardPaths::findExecutable("lame").isEmpty())
        GTEST_SKIP() << "lame is needed";
    const QString a = Track("a.mp3", 30'000), other = Track("c.mp3", 20'000, Other);
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const auto reaper = qScopeGuard([] { ::prctl(PR_SET_CHILD_SUBREAPER, 0); });
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess process;
        Start(process, {"-q", "-f", "-o", Input("out.mp3"), a, other});
        const auto join = static_cast<pid_t>(process.processId());
        pid_t lame = 0;
        for (int i = 0; i < 1000 && lame == 0; ++i, QThread::msleep(10))
            lame = ChildNamed(join, "lame");
        ASSERT_NE(lame, 0) << "lame never started";
        QThread::msleep(50 * round);
        ::kill(join, SIGKILL);
        ASSERT_TRUE(process.waitForFinished(10'000));
        QThread::msleep(1000);
        EXPECT_FALSE(Alive(lame)) << "lame outlived the killed join";
        ::kill(lame, SIGKILL);
        ::waitpid(lame, nullptr, 0);
    }
}

// A sanitizer slows the program's start and end many times over.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int SeenWithinMs = 5000;
#else
constexpr int SeenWithinMs = 1000;
#endif

// Loading a huge input takes long; a stop then ends the program at once, as stopped.
TEST_F(TessellonJoinSafetyTest, AStopWhileInputsLoadEndsAtOnce) {
    const QString huge = Input("huge.mp3");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(64) << 30)); // sparse: zeros that take no room
    }
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QProcess process;
        Start(process, {"-o", Input("out.mp3"), Track("a.mp3"), huge});
        // Loading has begun once the program holds the huge input open.
        const auto pid = static_cast<pid_t>(process.processId());
        const auto reading = [&] {
            const QString fds = QString("/proc/%1/fd").arg(pid);
            for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System))
                if (QFile::symLinkTarget(fds + '/' + fd) == huge)
                    return true;
            return false;
        };
        for (int i = 0; i < 3000 && !reading(); ++i)
            QThread::msleep(5);
        ASSERT_TRUE(reading());
        QThread::msleep(100);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid, signal);
        ASSERT_TRUE(process.waitForFinished(10'000));
        EXPECT_LT(clock.elapsed(), SeenWithinMs);
        EXPECT_EQ(process.exitCode(), 128 + signal);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                  "tessellon-join: stopped; " + Input("out.mp3") + " was not written\n");
        EXPECT_FALSE(QFile::exists(Input("out.mp3")));
    }
}

// While lame converts, the progress says which track; a full temporary folder is named as such.
TEST_F(TessellonJoinSafetyTest, TheProgressTellsOfConversionsAndAFullTemporaryFolder) {
    const QString a = Track("a.mp3", 20), b = Track("b.mp3", 20, Other);
    const Result joined = Run({"--same-bitrate", "-o", Input("out.mp3"), a, b});
    ASSERT_EQ(joined.exitCode, 0) << joined.err.toStdString();
    // Both differ from the one constant bitrate asked for, 160 kbit/s at 44.1 kHz.
    EXPECT_EQ(joined.err.toStdString(), "  0% 1/2 a.mp3\n  0% converting a.mp3 (1 of 2)\n"
                                        " 50% 2/2 b.mp3\n 50% converting b.mp3 (2 of 2)\n"
                                        "100% done\n");

    if (!Mount(Temp(), "size=64k"))
        GTEST_SKIP() << "no tmpfs can be mounted here";
    {
        QFile filler(Temp() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
        }
    }
    const Result full = Run({"--same-bitrate", "-f", "-o", Input("out.mp3"), a, b});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains("the temporary folder " + Temp() + " is full"))
        << full.err.toStdString();
    EXPECT_EQ(Entries(Temp()), QStringList{"filler"});
}

// The reason given is the system's, not a guess: a read-only file system, a name too long.
TEST_F(TessellonJoinSafetyTest, FailuresGiveTheTrueReason) {
    const QString a = Track("a.mp3");
    const QString longName = Inputs() + '/' + QString(5000, 'n') + ".mp3";
    const Result tooLong = Run({"-o", Input("out.mp3"), a, longName});
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_TRUE(tooLong.err.contains(".mp3: File name too long")) << tooLong.err.toStdString();

    const QString mounted = dir_.filePath("readonly");
    if (!Mount(mounted, "size=1m"))
        GTEST_SKIP() << "no tmpfs can be mounted here";
    Mp3Builder().Frames(3).WriteTo(mounted + "/old.mp3");
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(mounted).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    const Result readOnly = Run({"-f", "-o", mounted + "/old.mp3", a});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.err, "tessellon-join: " + mounted +
                                "/old.mp3: could not be replaced: its folder cannot be changed "
                                "(Read-only file system); choose another output file\n");
}

// A read the system refuses and a full file system behind standard output are named as what they
// are, an old output surviving; an input changed meanwhile is told in the command line's words.
TEST_F(TessellonJoinSafetyTest, MessagesSayWhatHappened) {
    const QString a = Track("a.mp3", 400), b = Track("b.mp3", 400);
    const QString old = Input("old.mp3");
    Mp3Builder().Frames(3).WriteTo(old);
    const auto before = Contents(Inputs());
    const bool traced = QProcess::execute("strace", {"-o", "/dev/null", "true"}) == 0;
    const QString full = dir_.filePath("full");
    const bool mounted = Mount(full, "size=16k");
    // The first splice reads an input. The shell's $0 is the join, $1 the old output, $2 and $3
    // the inputs, $4 the full folder.
    // LeakSanitizer cannot run under ptrace.
    const QString readFails =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace "
        "-f -o /dev/null -e trace=splice -e inject=splice:error=EIO:when=1 ";
    const QString readError = "tessellon-join: " + a + ": cannot read: Input/output error\n";
    const QString noSpace =
        "tessellon-join: standard output: cannot write: No space left on device\n";
    struct Case {
        QString command;
        QString message;
        bool runs;
    };
    for (const Case& c : {
             Case{readFails + "\"$0\" -q -f -o \"$1\" \"$2\" \"$3\"", readError, traced},
             Case{readFails + "\"$0\" -q -o - \"$2\" \"$3\" | cat >/dev/null", readError, traced},
             Case{"\"$0\" -q -o - \"$2\" \"$3\" >/dev/full", noSpace, true},
             Case{"\"$0\" -q -o - \"$2\" \"$3\" >\"$4/out.mp3\"", noSpace, mounted},
         }) {
        SCOPED_TRACE(c.command.toStdString());
        if (!c.runs)
            continue;
        QProcess shell;
        Start(shell, {"-c", "set -o pipefail; " + c.command, TESSELLON_JOIN_EXE, old, a, b, full},
              "bash");
        ASSERT_TRUE(shell.waitForFinished(60'000));
        EXPECT_EQ(shell.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()).toStdString(),
                  c.message.toStdString());
        EXPECT_EQ(Contents(Inputs()), before);
    }

    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty())
        GTEST_SKIP() << "lame is needed";
    const QString other = Track("c.mp3", 20, Other);
    InstallLame(QString("echo >> '%1'; exec '%2' \"$@\"").arg(b, lame));
    const Result changed = Run({"-q", "-o", Input("out.mp3"), other, b});
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_EQ(changed.err.toStdString(),
              ("tessellon-join: " + b + ": changed while it was being joined\n").toStdString());
    if (!traced)
        GTEST_SKIP() << "strace cannot trace here (ptrace is not allowed)";
    if (!mounted)
        GTEST_SKIP() << "no tmpfs can be mounted here";
}

// A first input whose tag holds a picture of 150 MB: the output's tag leaves the picture out and
// says so, and memory stays under twice the tag's size and 32 MB.
TEST_F(TessellonJoinSafetyTest, AHugePictureInTheFirstTagKeepsMemoryBounded) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory hides the program's";
#endif
    constexpr qint64 PictureSize = qint64(150) << 20;
    // Written piece by piece: a child's peak memory counts what this process held when it
    // started the child.
    const auto frameHeader = [](const char* id, qint64 size) {
        QByteArray bytes(id);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((size >> shift) & 0xFF));
        return bytes + QByteArray(2, '\0');
    };
    const QByteArray title = QByteArray(1, '\0') + "Huge";
    const QByteArray pictureHead("\0image/jpeg\0\3\0", 14);
    const qint64 frames = 2 * 10 + title.size() + pictureHead.size() + PictureSize;
    const QString a = Input("a.mp3");
    {
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray tag("ID3\3\0\0", 6);
        for (int shift = 21; shift >= 0; shift -= 7)
            tag.append(char((frames >> shift) & 0x7F));
        file.write(tag + frameHeader("TIT2", title.size()) + title +
                   frameHeader("APIC", pictureHead.size() + PictureSize) + pictureHead);
        const QByteArray chunk(1 << 20, 'p');
        for (qint64 written = 0; written < PictureSize; written += chunk.size())
            file.write(chunk);
        const auto audio = Mp3Builder().Frames(100).Build();
        file.write(reinterpret_cast<const char*>(audio.data()), qint64(audio.size()));
    }
    const Result result = Run({"-q", "-o", Input("out.mp3"), a, Track("b.mp3")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "tessellon-join: " + a +
                              ": its tag cannot be copied whole; the output's tag leaves out a "
                              "picture of 150.00 MiB\n");
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(qint64(usage.ru_maxrss) << 10, 2 * PictureSize + (qint64(32) << 20));
    QFile out(Input("out.mp3"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_LT(out.size(), qint64(1) << 20);
    EXPECT_TRUE(out.read(4096).contains("Huge"));
}

// A first input whose tag holds 3.2 million tiny TXXX frames: the output's tag keeps the first
// frames, says in one line how many it left out, and the join stays fast and small.
TEST_F(TessellonJoinSafetyTest, AFirstTagOfMillionsOfFramesCostsLittle) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory and time hide the program's";
#endif
    const QString a = Input("a.mp3");
    constexpr int Frames = 3'200'000;
    {
        const QByteArray frame("TXXX\0\0\0\3\0\0\0\0x", 13);
        QByteArray tag("ID3\3\0\0", 6);
        const qint64 body = qint64(Frames) * frame.size() + 5 + 10;
        for (int shift = 21; shift >= 0; shift -= 7)
            tag.append(char((body >> shift) & 0x7F));
        tag += QByteArray("TIT2\0\0\0\5\0\0\0Many", 15);
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tag);
        file.write(frame.repeated(Frames));
        const auto audio = Mp3Builder().Frames(100).Build();
        file.write(reinterpret_cast<const char*>(audio.data()), qint64(audio.size()));
    }
    QElapsedTimer clock;
    clock.start();
    const Result result = Run({"-q", "-o", Input("out.mp3"), a, Track("b.mp3")});
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "tessellon-join: " + a +
                              ": its tag cannot be copied whole; the output's tag leaves out "
                              "3,195,905 frames of 39.62 MiB past its first 4,096\n");
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(qint64(usage.ru_maxrss) << 10, qint64(128) << 20);
    QFile out(Input("out.mp3"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_LT(out.size(), qint64(1) << 20);
    EXPECT_TRUE(out.readAll().contains("Many"));
}

// A first tag whose size runs past the end of the file is no tag to copy: the join leaves it
// out and says what it claims.
TEST_F(TessellonJoinSafetyTest, AFirstTagThatClaimsMoreThanTheFileIsLeftOut) {
    const QString a = Input("a.mp3");
    {
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("ID3\3\0\0\x04\x25\x28\x40TIT2\0\0\0\5\0\0\0Lost", 25));
        const auto audio = Mp3Builder().Frames(100).Build();
        file.write(reinterpret_cast<const char*>(audio.data()), qint64(audio.size()));
    }
    const Result result = Run({"-q", "-o", Input("out.mp3"), a, Track("b.mp3")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.toStdString(),
              ("tessellon-join: " + a +
               ": its tag cannot be copied whole; the output's tag leaves out "
               "all of it, since it claims 9000010 bytes, past the end of the "
               "file\n")
                  .toStdString());
    EXPECT_TRUE(QFile::exists(Input("out.mp3")));
}

// A first tag that TagLib misreads as it stands comes through, and what no reader can take from
// it is named in a warning with the file.
TEST_F(TessellonJoinSafetyTest, AFirstTagComesThroughOrIsNamed) {
    const QByteArray title("TIT2\0\0\0\5\0\0\0Kept", 15);
    struct Case {
        const char* what;
        QByteArray tag; // version, flags and body
        const char* leftOut;
        const char* title = "Kept";
    };
    const std::vector<Case> cases = {
        {"2.3 with an extended header",
         QByteArray("\3\0\x40", 3) + QByteArray("\0\0\0\6\0\0\0\0\0\0", 10) + title, nullptr},
        {"2.4 with an extended header",
         QByteArray("\4\0\x40", 3) + QByteArray("\0\0\0\6\1\0", 6) + title, nullptr},
        {"a frame that runs past the tag",
         QByteArray("\3\0\0", 3) + title + QByteArray("TXXX\0\0\x10\0\0\0\0x", 13),
         "what follows byte 15 of its frames, where a frame claims more bytes than the tag "
         "holds"},
        {"no frame that can be read",
         QByteArray("\3\0\0", 3) + QByteArray("\1\2\3\4\0\0\0\5\0\0\0Lost", 15),
         "all of it, since its frames cannot be read", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString a = Input("a.mp3");
        {
            QFile file(a);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const qint64 body = c.tag.size() - 3;
            QByteArray tag = "ID3" + c.tag.left(3);
            for (int shift = 21; shift >= 0; shift -= 7)
                tag.append(char((body >> shift) & 0x7F));
            file.write(tag + c.tag.mid(3));
            const auto audio = Mp3Builder().Frames(100).Build();
            file.write(reinterpret_cast<const char*>(audio.data()), qint64(audio.size()));
        }
        const QString out = Input("out.mp3");
        QFile::remove(out);
        const Result result = Run({"-q", "-o", out, a, Track("b.mp3")});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err.toStdString(),
                  c.leftOut ? ("tessellon-join: " + a +
                               ": its tag cannot be copied whole; the output's tag leaves out " +
                               c.leftOut + "\n")
                                  .toStdString()
                            : std::string());
        EXPECT_EQ(OutputTagReader::Read(out).Title, c.title);
    }
}

// A first input with a damaged header or tag joins into a file whose header frame tells the
// truth about the frames after it, or is refused by its name.
TEST_F(TessellonJoinSafetyTest, ADamagedFirstInputJoinsTrueOrIsRefusedByName) {
    const auto bytes = [](const Mp3Builder& builder) {
        const auto built = builder.Build();
        return QByteArray(reinterpret_cast<const char*>(built.data()), qsizetype(built.size()));
    };
    const Testing::XingFields lame{.frames = 5, .lameTag = true};
    QByteArray badCrc = bytes(Mp3Builder().XingFrame(lame).Frames(5));
    badCrc[*Testing::LayoutOf(lame).lameCrc] ^= 0x5A;
    // A CTOC whose one child is its own ID, before a title.
    const QByteArray ctoc = QByteArray("toc\0\3\1toc\0", 10);
    const QByteArray loop =
        QByteArray("CTOC\0\0\0\x0A\0\0", 10) + ctoc + QByteArray("TIT2\0\0\0\5\0\0\0Loop", 15);
    QByteArray looped("ID3\3\0\0\0\0\0", 9);
    looped.append(char(loop.size()));
    looped += loop + bytes(Mp3Builder().Frames(5));
    struct Case {
        const char* what;
        QByteArray file;
        QStringList options;
        bool refused = false;
    };
    const std::vector<Case> cases = {
        {"a LAME tag whose delay and padding outlast the audio",
         bytes(Mp3Builder()
                   .XingFrame({.frames = 5, .lameTag = true, .delay = 4000, .padding = 4000})
                   .Frames(5)),
         {}},
        {"a LAME tag whose checksum is wrong", badCrc, {}},
        {"a tag cut short by the end of the file",
         QByteArray("ID3\3\0\0\0\0\x10\0TIT2\0\0", 16),
         {},
         true},
        {"a chapter table that lists itself", looped, {"--chapters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString a = Input("a.mp3");
        {
            QFile file(a);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        const QString out = Input("out.mp3");
        QFile::remove(out);
        const Result result =
            Run(QStringList{"-q", "-o", out} + c.options + QStringList{a, Track("b.mp3")});
        EXPECT_EQ(result.exitCode != 0, c.refused) << result.err.toStdString();
        if (result.exitCode != 0) {
            EXPECT_TRUE(result.err.contains(a)) << result.err.toStdString();
            EXPECT_FALSE(QFile::exists(out));
            continue;
        }
        // The output's own chapter table, of one chapter per input, takes the first one's place.
        TagLib::MPEG::File tagged(QFile::encodeName(out).constData());
        const auto tables = tagged.ID3v2Tag()->frameList("CTOC");
        EXPECT_EQ(tables.size(), c.options.contains("--chapters") ? 1u : 0u);
        if (!tables.isEmpty()) {
            const auto* table = dynamic_cast<TagLib::ID3v2::TableOfContentsFrame*>(tables.front());
            EXPECT_EQ(table->entryCount(), 2u);
        }
        Mp3FileReader reader(out);
        ASSERT_TRUE(reader.XingHeader());
        const auto xing = *reader.XingHeader();
        std::uint32_t frames = 0;
        while (reader.ReadNextFrame())
            ++frames;
        EXPECT_EQ(xing.Frames(), frames - 1); // after the header frame
        EXPECT_EQ(xing.LameTagCrc(), xing.ComputeLameTagCrc());
        EXPECT_LT(xing.EncoderDelay().value_or(0) + xing.Padding().value_or(0),
                  int(frames - 1) * 1152);
    }
}

// A reader of standard output that goes away, before the first byte, after some or while lame
// converts, ends the join as SIGPIPE ends a program in a pipeline: no message, lame ended and
// nothing left in the temporary folder.
TEST_F(TessellonJoinSafetyTest, AClosedPipeEndsTheJoinAsSigpipeWould) {
    const QString copied = Track("copied.mp3", 4000, {.bitRate = 160000, .sampleRate = 48000});
    const QString converted = Track("converted.mp3", 50);
    const auto before = Contents(Inputs());
    const QString pidFile = Tools() + "/lame.pid";
    struct Case {
        const char* reader;
        bool lameHangs;
    };
    for (const Case& c :
         {Case{"head -c 100 >/dev/null", false}, Case{"true", false}, Case{"sleep 0.5", true}}) {
        SCOPED_TRACE(c.reader);
        QFile::remove(Tools() + "/lame");
        if (c.lameHangs)
            InstallLame(
                QString("echo $$ > '%1.part'; mv '%1.part' '%1'; exec sleep 30").arg(pidFile));
        QProcess shell;
        Start(shell,
              {"-c", QString("\"$0\" -q -o - \"$@\" | %1; echo \"$PIPESTATUS\" >&2").arg(c.reader),
               TESSELLON_JOIN_EXE, converted, copied},
              "bash");
        ASSERT_TRUE(shell.waitForFinished(20'000)) << "the join outlived its reader";
        EXPECT_EQ(shell.readAllStandardError().toStdString(), "141\n");
        if (c.lameHangs) {
            EXPECT_TRUE(EndsSoon(static_cast<pid_t>(Await(pidFile).toInt())))
                << "lame outlived the join";
        }
        EXPECT_EQ(Entries(Temp()), QStringList());
        EXPECT_EQ(Contents(Inputs()), before);
    }
}

// Every input is read and converted before the first byte: a failure there leaves standard
// output empty, and a stop while the bytes go out says that part of them went.
TEST_F(TessellonJoinSafetyTest, StandardOutputGetsNothingOfAFailedJoinAndIsToldOfAStop) {
    const QString a = Track("a.mp3"), other = Track("c.mp3", 50, Other);
    InstallLame("echo 'lame: the disk is on fire' >&2; exit 3");
    QProcess failed;
    Start(failed, {"-q", "-o", "-", a, other});
    ASSERT_TRUE(failed.waitForFinished(60'000));
    EXPECT_EQ(failed.exitCode(), 1);
    EXPECT_TRUE(failed.readAllStandardError().contains("c.mp3: lame could not convert it"));
    EXPECT_TRUE(failed.readAllStandardOutput().isEmpty());
    EXPECT_EQ(Entries(Temp()), QStringList());

    // Standard output is a pipe of one page that fills at once: the stop comes once the bytes
    // began to go out, while the join waits for room in it.
    const QString big = Track("big.mp3", 20000);
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const int pageSize = static_cast<int>(sysconf(_SC_PAGESIZE));
    ASSERT_EQ(fcntl(pipeEnds[1], F_SETPIPE_SZ, pageSize), pageSize);
    QProcess stopped;
    stopped.setStandardOutputFile(QProcess::nullDevice());
    stopped.setChildProcessModifier([end = pipeEnds[1]] { dup2(end, STDOUT_FILENO); });
    Start(stopped, {"-q", "-o", "-", a, big});
    ::close(pipeEnds[1]);
    int pending = 0;
    for (int wait = 0; wait < 3000 && pending == 0; ++wait) {
        QThread::msleep(10);
        ioctl(pipeEnds[0], FIONREAD, &pending);
    }
    ASSERT_GT(pending, 0) << "the join never wrote";
    QThread::msleep(100);
    ::kill(static_cast<pid_t>(stopped.processId()), SIGINT);
    qint64 streamed = 0;
    char chunk[1 << 16];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        streamed += n;
    ::close(pipeEnds[0]);
    ASSERT_TRUE(stopped.waitForFinished(60'000));
    EXPECT_EQ(stopped.exitCode(), 130);
    EXPECT_EQ(QString::fromUtf8(stopped.readAllStandardError()),
              "tessellon-join: stopped; standard output got part of the joined file\n");
    EXPECT_LT(streamed, QFileInfo(big).size());
}

// A file given as standard output gets the join at its position, as -o FILE would write it, and
// a failed join takes back what it wrote there; a file opened to append gets the join as a stream.
TEST_F(TessellonJoinSafetyTest, AFileAsStandardOutputGetsTheJoinAtItsPositionOrNothing) {
    const QString a = Track("a.mp3"), b = Track("b.mp3", 50), other = Track("c.mp3", 50, Other);
    const QString joined = dir_.filePath("joined.mp3");
    ASSERT_EQ(Run({"-q", "-o", joined, a, b}).exitCode, 0);
    QFile file(joined);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray join = file.readAll();
    InstallLame("echo 'lame: the disk is on fire' >&2; exit 3");
    struct Case {
        const char* what;
        int flags;
        QStringList inputs;
        QByteArray after; // what follows the bytes the file held
    };
    const Case cases[] = {
        {"written at its position", O_WRONLY, {a, b}, join},
        {"appended to", O_WRONLY | O_APPEND, {a, b}, join},
        {"failed while written at its position", O_WRONLY, {a, b, other}, {}},
        {"failed while appended to", O_WRONLY | O_APPEND, {a, b, other}, {}},
    };
    const QByteArray held = "held before\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray out = QFile::encodeName(dir_.filePath("out.mp3"));
        QFile::remove(dir_.filePath("out.mp3"));
        QFile before(dir_.filePath("out.mp3"));
        ASSERT_TRUE(before.open(QIODevice::WriteOnly) && before.write(held) == held.size());
        before.close();
        QProcess process;
        process.setChildProcessModifier([&out, flags = c.flags] {
            const int fd = ::open(out.constData(), flags);
            ::lseek(fd, 0, SEEK_END);
            ::dup2(fd, STDOUT_FILENO);
        });
        Start(process, QStringList{"-q", "-o", "-"} + c.inputs);
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitCode(), c.after.isEmpty() ? 1 : 0)
            << process.readAllStandardError().toStdString();
        QFile written(dir_.filePath("out.mp3"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll() == held + c.after);
    }
}

// As gzip does, the join writes no MP3 file onto a terminal, and says so before it reads any.
TEST_F(TessellonJoinSafetyTest, StandardOutputOnATerminalIsRefused) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    QProcess process;
    process.setStandardOutputFile(QString::fromLocal8Bit(::ptsname(terminal)));
    Start(process, {"-o", "-", Input("missing.mp3")});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "tessellon-join: standard output is a terminal; redirect it to a file or a pipe, or "
              "give -o FILE\n");
    char byte = 0;
    EXPECT_EQ(::read(terminal, &byte, 1), -1) << "something reached the terminal";
    ::close(terminal);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
