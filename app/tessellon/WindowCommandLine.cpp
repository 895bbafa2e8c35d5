// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tessellon/WindowCommandLine.h"

#include "app/ProgramVersion.h"
#include "platform/framework/Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int ExitNoDisplay = 1;
constexpr int ExitUsage = 2;

QtMessageHandler previousHandler = nullptr;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// All this runs before the application object, which installs the translators, exists: the
// texts are looked up in the catalog of the system's language here.
QString Translated(const char* text) {
    return Translations::Text(QStringLiteral("tessellon-desktop"), Translations::SystemLanguage(),
                              "WindowCommandLine", text);
}

void SayNoSession(const char* text) {
    Print(stderr, Translated(text) + QLatin1Char('\n'));
}

// The platform Qt will use: -platform NAME wins over QT_QPA_PLATFORM, as in Qt.
QByteArray PlatformName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return argv[i + 1];
    }
    return qgetenv("QT_QPA_PLATFORM");
}

bool HasArgument(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

// Only the platforms that want a display server are checked; offscreen, vnc and the rest need
// none. A display named but not running is caught when Qt fails to open it.
bool DisplayMissing(int argc, char** argv) {
    const QByteArray platform = PlatformName(argc, argv).split(':').first();
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY") || HasArgument(argc, argv, "-display");
    if (platform.isEmpty())
        return !x11 && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return platform == "xcb" && !x11;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> heldMessages;

void PassOnHeldMessages() {
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

// Qt's warnings of a failed start say the same at length; a fatal error of another kind is
// passed on with them, and ends the program as Qt means it to.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.category, text});
        return;
    }
    if (text.contains(QLatin1StringView("platform plugin"))) {
        SayNoSession(QT_TRANSLATE_NOOP("WindowCommandLine",
                                       "tessellon: the window needs a graphical session, and the "
                                       "display could not be opened; tessellon-join joins MP3 "
                                       "files without one"));
        std::_Exit(ExitNoDisplay);
    }
    qInstallMessageHandler(previousHandler);
    PassOnHeldMessages();
    qt_message_output(type, context, text);
}

// Qt's own options, as its platform and style code take them (with one dash or two, the value
// after a blank or an '='), and whether each takes a value.
std::optional<bool> QtOptionTakesValue(const QByteArray& name) {
    static const QList<QByteArray> valued = {
        "platform",     "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
        "qwindowtitle", "qwindowicon",        "style",         "stylesheet", "session",
        "display",      "geometry",           "title",         "name",       "icon",
        "visual",       "qmljsdebugger"};
    static const QList<QByteArray> flags = {"reverse", "widgetcount", "testability", "nograb",
                                            "dograb"};
    if (valued.contains(name))
        return true;
    if (flags.contains(name))
        return false;
    return std::nullopt;
}

struct Parsed {
    QStringList paths;
    QByteArray unknown; // the first option that is neither ours nor Qt's
    bool help = false;
    bool version = false;
};

Parsed Parse(int argc, char** argv) {
    Parsed parsed;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!options || !argument.startsWith('-') || argument == "-") {
            parsed.paths << QFile::decodeName(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "-h" || argument == "--help") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else {
            const QByteArray name =
                argument.mid(argument.startsWith("--") ? 2 : 1).split('=').first();
            const std::optional<bool> valued = QtOptionTakesValue(name);
            if (!valued && parsed.unknown.isEmpty())
                parsed.unknown = argument;
            if (valued.value_or(false) && !argument.contains('='))
                ++i;
        }
    }
    return parsed;
}

} // namespace

std::optional<int> WindowCommandLine::Handle(int argc, char** argv) {
    const Parsed parsed = Parse(argc, argv);
    if (parsed.help) {
        Print(stdout, HelpText());
        return EXIT_SUCCESS;
    }
    if (parsed.version) {
        Print(stdout, ProgramVersionText(QStringLiteral("tessellon")));
        return EXIT_SUCCESS;
    }
    // As GNU programs do, before anything else: no window opens on a typing error.
    if (!parsed.unknown.isEmpty()) {
        //: %1 is the option as given.
        Print(stderr,
              QStringLiteral("tessellon: %1\n%2\n")
                  .arg(Translated(QT_TRANSLATE_NOOP("WindowCommandLine", "unknown option %1"))
                           .arg(QString::fromLocal8Bit(parsed.unknown)),
                       Translated(QT_TRANSLATE_NOOP(
                           "WindowCommandLine", "Try 'tessellon --help' for more information."))));
        return ExitUsage;
    }
    if (DisplayMissing(argc, argv)) {
        SayNoSession(QT_TRANSLATE_NOOP("WindowCommandLine",
                                       "tessellon: the window needs a graphical session, and none "
                                       "was found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                       "tessellon-join joins MP3 files without one"));
        return ExitNoDisplay;
    }
    return std::nullopt;
}

QStringList WindowCommandLine::Paths(int argc, char** argv) {
    return Parse(argc, argv).paths;
}

void WindowCommandLine::WatchDisplayOpening() {
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void WindowCommandLine::DisplayOpened() {
    qInstallMessageHandler(previousHandler);
    PassOnHeldMessages();
}

QString WindowCommandLine::HelpText() {
    // In the form help2man reads: the manual page is made from it (in English).
    return Translated(QT_TRANSLATE_NOOP(
        "WindowCommandLine",
        "Usage: tessellon [OPTION]... [FILE OR FOLDER]...\n"
        "Open the Tessellon window, which joins MP3 files into one without re-encoding\n"
        "them, with a start and an end time for each and a new tag. The MP3 files given,\n"
        "those found in the folders given and those named in the playlists given\n"
        "(.m3u, .m3u8) are added to its track list; one message names what could not be\n"
        "added.\n"
        "\n"
        "The window needs a graphical session (X11 or Wayland); without one it says so\n"
        "and exits. tessellon-join joins MP3 files on the command line and needs none.\n"
        "\n"
        "Options:\n"
        "  -h, --help     print this help and exit\n"
        "      --version  print the version and exit\n"
        "      --         take every later argument as a file or folder\n"
        "\n"
        "Qt's own options, such as -platform NAME and -display DISPLAY, are taken too.\n"
        "\n"
        "Exit status:\n"
        "  0 when the window is closed, 1 without a graphical session, 2 for an unknown\n"
        "  option.\n"));
}

} // namespace Corvane::Tessellon::Presentation
