// SPDX-License-Identifier: GPL-3.0-or-later
// The files installed beside the programs: desktop entry, AppStream metainfo and the shell
// completions of tessellon-join, checked with the tools that read them, and the release that the
// Debian changelog and the metainfo name.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

using Names = std::set<std::string>;

const QString Source = QStringLiteral(TESSELLON_SOURCE_DIR);
const QString Completions = Source + "/app/completions/";

struct Result {
    int exitCode = -1;
    QString out;
};

Result RunTool(const QString& program, const QStringList& arguments, const QString& folder = {}) {
    QProcess process;
    // In the C locale, as the manual pages are made: --help is then the English one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LANGUAGE");
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Standard error is left out: bash's compopt, for one, complains outside a real completion.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

Names Lines(const QString& text) {
    Names lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        lines.insert(line.toStdString());
    return lines;
}

// Every long option that tessellon-join --help lists in its tables, where a line starts with
// options; the texts name others by example, as --out for --output.
Names HelpOptions() {
    static const QRegularExpression line(QStringLiteral("^ {2,6}(?:-[a-z], )?--.*$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    Names options;
    for (const auto& listed : line.globalMatch(RunTool(TESSELLON_JOIN_EXE, {"--help"}).out))
        for (const auto& match : option.globalMatch(listed.captured()))
            options.insert(match.captured().toStdString());
    return options;
}

TEST(ShippedFiles, DesktopEntryAndMetainfoPassTheirValidators) {
    const Result desktop =
        RunTool("desktop-file-validate", {Source + "/app/desktop/com.corvane.tessellon.desktop"});
    EXPECT_EQ(desktop.exitCode, 0);
    EXPECT_TRUE(desktop.out.isEmpty()) << desktop.out.toStdString();
    const Result metainfo =
        RunTool("appstreamcli", {"validate", "--no-net", "--pedantic",
                                 Source + "/app/desktop/com.corvane.tessellon.metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();
    EXPECT_FALSE(
        metainfo.out.contains(QRegularExpression("^[EWIP]: ", QRegularExpression::MultilineOption)))
        << metainfo.out.toStdString();
}

struct Release {
    QString version;
    QDate date;
};

// The metainfo's releases in the order listed.
std::vector<Release> MetainfoReleases() {
    QFile file(Source + "/app/desktop/com.corvane.tessellon.metainfo.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Release> releases;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release")
            releases.push_back({xml.attributes().value("version").toString(),
                                QDate::fromString(xml.attributes().value("date"), Qt::ISODate)});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return releases;
}

// The version is set once, in CMake's project(); the changelog's top entry and the metainfo's
// newest release must name it, on the same day, when it changes.
TEST(ShippedFiles, ChangelogAndMetainfoNameTheProjectsVersion) {
    const QString changelog = Source + "/cmake/debian/changelog";
    const QString version =
        RunTool("dpkg-parsechangelog", {"-l", changelog, "-S", "Version"}).out.trimmed();
    const QDate date =
        QDateTime::fromString(
            RunTool("dpkg-parsechangelog", {"-l", changelog, "-S", "Date"}).out.trimmed(),
            Qt::RFC2822Date)
            .date();
    EXPECT_EQ(version.toStdString(), TESSELLON_VERSION)
        << "the top entry of " << changelog.toStdString();

    const std::vector<Release> releases = MetainfoReleases();
    ASSERT_FALSE(releases.empty());
    const auto newest = std::max_element(releases.begin(), releases.end(), [](auto& a, auto& b) {
        return QVersionNumber::fromString(a.version) < QVersionNumber::fromString(b.version);
    });
    EXPECT_EQ(newest, releases.begin()) << "the newest release is listed first";
    EXPECT_EQ(newest->version.toStdString(), TESSELLON_VERSION);
    EXPECT_TRUE(date.isValid());
    EXPECT_EQ(newest->date.toString(Qt::ISODate).toStdString(),
              date.toString(Qt::ISODate).toStdString())
        << "the metainfo's release and the changelog entry";
}

// The MPEG-1 bitrates, which every shell offers after --bitrate.
const Names Bitrates{"32",  "40",  "48",  "56",  "64",  "80",  "96",
                     "112", "128", "160", "192", "224", "256", "320"};

class CompletionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
        for (const char* name : {"a.mp3", "b.txt", "C.MP3"}) {
            QFile file(dir_.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // What bash-completion offers for the words given, the last being the one completed; line
    // is the command line as typed (bash splits words at '=' too).
    Names Bash(const QString& line, const QStringList& words) const {
        const QString script =
            QStringLiteral("source /usr/share/bash-completion/bash_completion\n"
                           "source \"$1\"; shift\n"
                           "COMP_LINE=$1; COMP_POINT=${#COMP_LINE}; shift\n"
                           "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=()\n"
                           "_tessellon_join tessellon-join \"${COMP_WORDS[COMP_CWORD]}\" "
                           "\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                           "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
        const Result result = RunTool(
            "bash",
            QStringList{"-c", script, "bash", Completions + "tessellon-join.bash", line} + words,
            dir_.path());
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
        return Lines(result.out);
    }

    // What fish offers for the command line given, without the descriptions.
    Names Fish(const QString& line) const {
        const QString script =
            QString("source '%1'; complete -C '%2'").arg(Completions + "tessellon-join.fish", line);
        const Result result = RunTool("fish", {"--no-config", "-c", script}, dir_.path());
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
        Names offered;
        for (const std::string& entry : Lines(result.out))
            offered.insert(entry.substr(0, entry.find('\t')));
        return offered;
    }

    QTemporaryDir dir_;
};

TEST_F(CompletionTest, BashOffersEveryOptionAndMp3FilesWhereAFileGoes) {
    Names options;
    for (std::string offered : Bash("tessellon-join --", {"tessellon-join", "--"})) {
        if (offered.ends_with('='))
            offered.pop_back();
        options.insert(offered);
    }
    options.erase("--");
    EXPECT_EQ(options, HelpOptions());
    EXPECT_EQ(Bash("tessellon-join --out", {"tessellon-join", "--out"}), Names{"--output="});
    const Names mp3AndFolders{"a.mp3", "C.MP3", "sub"};
    EXPECT_EQ(Bash("tessellon-join -o ", {"tessellon-join", "-o", ""}), mp3AndFolders);
    EXPECT_EQ(Bash("tessellon-join --output=", {"tessellon-join", "--output", "=", ""}),
              mp3AndFolders);
    EXPECT_EQ(Bash("tessellon-join -f ", {"tessellon-join", "-f", ""}), mp3AndFolders);
    EXPECT_EQ(Bash("tessellon-join -- -", {"tessellon-join", "--", "-"}), Names{})
        << "after --, no options";
    EXPECT_EQ(Bash("tessellon-join --start ", {"tessellon-join", "--start", ""}), Names{})
        << "a time, not a file";
    EXPECT_EQ(Bash("tessellon-join --bitrate ", {"tessellon-join", "--bitrate", ""}), Bitrates);
    EXPECT_EQ(Bash("tessellon-join --bitrate=1", {"tessellon-join", "--bitrate", "=", "1"}),
              (Names{"112", "128", "160", "192"}));
}

TEST_F(CompletionTest, FishOffersEveryOptionAndMp3FilesWhereAFileGoes) {
    EXPECT_EQ(Fish("tessellon-join --"), HelpOptions());
    const Names mp3AndFolders{"a.mp3", "C.MP3", "sub/"};
    EXPECT_EQ(Fish("tessellon-join "), mp3AndFolders);
    EXPECT_EQ(Fish("tessellon-join -o "), mp3AndFolders);
    EXPECT_TRUE(Fish("tessellon-join --start ").empty()) << "a time, not a file";
    EXPECT_EQ(Fish("tessellon-join --bitrate "), Bitrates);
}

TEST(ZshCompletion, ReadsAndNamesEveryOptionAndTheBitrates) {
    const QString path = Completions + "_tessellon-join";
    EXPECT_EQ(RunTool("zsh", {"-n", path}).exitCode, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(file.readAll());
    // An option is named as --name[, --name=[ or --name} in a brace pair.
    for (const std::string& option : HelpOptions())
        EXPECT_TRUE(script.contains(QRegularExpression(
            QRegularExpression::escape(QString::fromStdString(option)) + "[=\\[}]")))
            << option;
    std::string list;
    for (int bitRate : {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320})
        list += (list.empty() ? "" : " ") + std::to_string(bitRate);
    EXPECT_TRUE(script.contains(QString::fromStdString("(" + list + ")")));
    EXPECT_TRUE(script.contains(R"(*.(mp3|MP3)(-.))")) << "upper-case names too";
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
