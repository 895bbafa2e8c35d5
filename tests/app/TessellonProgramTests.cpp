// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built window program, started as from a text console: no display of any kind and no
// language (so English), unless the test names them.
Result RunWithoutSession(const QStringList& arguments,
                         const QList<std::pair<QString, QString>>& variables = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
        environment.remove(name);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TESSELLON_EXE, arguments);
    EXPECT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "Qt's abort";
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(TessellonProgram, HelpAndVersionNeedNoDisplay) {
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"a.mp3", "--help"}}) {
        const Result result = RunWithoutSession(arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.out.startsWith("Usage: tessellon [OPTION]... [FILE OR FOLDER]...\n"))
            << result.out.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    }
    const Result version = RunWithoutSession({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("tessellon (Tessellon) " TESSELLON_VERSION "\n"));
}

// A terminal of 80 columns shows every line of the help whole, in either language.
TEST(TessellonProgram, TheHelpFitsEightyColumns) {
    for (const auto& language :
         {QList<std::pair<QString, QString>>{}, {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}}) {
        const Result help = RunWithoutSession({"--help"}, language);
        ASSERT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(language.isEmpty() ? "Usage: " : "Aufruf: "));
        for (const QString& line : help.out.split(u'\n'))
            EXPECT_LE(line.toUcs4().size(), 80) << line.toStdString();
    }
}

// One line that says why and what works instead, and exit 1, whether no display is set or the
// one set cannot be opened.
TEST(TessellonProgram, WithoutAGraphicalSessionSaysSoInOneLine) {
    const QList<std::pair<QString, QString>> noServer = {{"DISPLAY", ":4242"}};
    const QList<std::pair<QString, QString>> forcedX11 = {{"QT_QPA_PLATFORM", "xcb"},
                                                          {"DISPLAY", ":4242"}};
    for (const auto& [arguments, variables] :
         {std::pair{QStringList{}, QList<std::pair<QString, QString>>{}},
          std::pair{QStringList{"--", "--help"}, QList<std::pair<QString, QString>>{}},
          std::pair{QStringList{"a.mp3"}, noServer}, std::pair{QStringList{}, forcedX11}}) {
        const Result result = RunWithoutSession(arguments, variables);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("tessellon: the window needs a graphical session"))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("tessellon-join joins MP3 files without one"));
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// As GNU programs do: an unknown option is a usage error before any display is looked for,
// while Qt's own options, with their values, pass.
TEST(TessellonProgram, AnUnknownOptionIsAUsageError) {
    for (const QStringList& arguments : {QStringList{"--bogus"}, QStringList{"a.mp3", "-x"},
                                         QStringList{"-platform", "xcb", "--frobnicate=1"}}) {
        const Result result = RunWithoutSession(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.toStdString(), "tessellon: unknown option " +
                                                arguments.last().toStdString() +
                                                "\nTry 'tessellon --help' for more information.\n");
        EXPECT_TRUE(result.out.isEmpty());
    }
    for (const QStringList& arguments :
         {QStringList{"-style", "fusion", "--", "--bogus"}, QStringList{"--reverse", "-"}}) {
        const Result result = RunWithoutSession(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("tessellon: the window needs a graphical session"));
    }
}

// Before the application object exists, and so before its translators: the help and the word
// about the missing session are in the user's language all the same.
TEST(TessellonProgram, SpeaksTheUsersLanguageBeforeItsWindow) {
    const QList<std::pair<QString, QString>> german = {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}};
    const Result help = RunWithoutSession({"--help"}, german);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Aufruf: tessellon [OPTION]... [DATEI ODER ORDNER]...\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  -h, --help     diese Hilfe ausgeben und beenden\n"));
    const Result c = RunWithoutSession({"--help"}, {{"LANGUAGE", "de"}, {"LC_ALL", "C"}});
    EXPECT_TRUE(c.out.startsWith("Usage: tessellon ")) << "LANGUAGE is not read in the C locale";
    QList<std::pair<QString, QString>> noServer = german;
    noServer.append(std::pair<QString, QString>("DISPLAY", ":4242"));
    const Result unopened = RunWithoutSession({}, noServer);
    EXPECT_EQ(unopened.exitCode, 1);
    EXPECT_EQ(unopened.err, "tessellon: Das Fenster braucht eine grafische Sitzung, und die "
                            "Anzeige konnte nicht geöffnet werden; tessellon-join fügt "
                            "MP3-Dateien auch ohne eine zusammen\n");
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
