#include "app/join/JoinArguments.h"

#include "platform/framework/TimeFormat.h"

#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

bool IsValueOption(const QString& argument) {
    return argument == "-o" || argument == "--start" || argument == "--end";
}

} // namespace

JoinArguments JoinArguments::Parse(const QStringList& arguments) {
    JoinArguments result;
    result.help_ = arguments.isEmpty();
    JoinInput pending;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith('-')) {
            pending.Path = argument;
            result.inputs_.append(std::exchange(pending, {}));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            result.help_ = true;
            return result;
        } else if (argument == "-f") {
            result.force_ = true;
        } else if (argument == "-q") {
            result.quiet_ = true;
        } else if (argument == "--gapless") {
            result.gapless_ = true;
        } else if (IsValueOption(argument)) {
            if (i + 1 == arguments.size())
                throw UsageError(QString("%1 needs a value").arg(argument).toStdString());
            const QString& value = arguments[++i];
            if (argument != "-o")
                result.TakeTime(argument, value, pending);
            else if (!result.output_.isEmpty())
                throw UsageError("-o is given more than once");
            else if (value.isEmpty())
                throw UsageError("-o needs a file name");
            else
                result.output_ = value;
        } else {
            throw UsageError(QString("unknown option %1").arg(argument).toStdString());
        }
    }
    if (result.help_)
        return result;
    if (pending.Start || pending.End)
        throw UsageError("--start and --end must be followed by the input they apply to");
    if (result.output_.isEmpty())
        throw UsageError("no output file given (-o OUT.mp3)");
    if (result.inputs_.isEmpty())
        throw UsageError("no input file given");
    return result;
}

void JoinArguments::TakeTime(const QString& option, const QString& text, JoinInput& pending) {
    const bool start = option == "--start";
    std::optional<TimeSpan>& time = start ? pending.Start : pending.End;
    if (time)
        throw UsageError(QString("%1 is given twice for one input").arg(option).toStdString());
    time = TimeFormat::ParseTime(text);
    if (!time)
        throw UsageError(QString("%1: '%2' is not a valid time (h:m:s or h:m:s.fff, e.g. 0:01:30)")
                             .arg(option, text)
                             .toStdString());
    (start ? pending.StartText : pending.EndText) = text;
}

QString JoinArguments::HelpText() {
    return QStringLiteral(
        "Usage: tessellon-join -o OUT.mp3 [-f] [-q] [--gapless] [--start TIME] [--end TIME] "
        "IN.mp3\n"
        "                      [[--start TIME] [--end TIME] IN.mp3]...\n"
        "\n"
        "Joins the MP3 files IN.mp3 into OUT.mp3, in the order given, by copying their MPEG\n"
        "audio frames without decoding them. OUT.mp3 keeps the leading tag of the first input;\n"
        "its Xing/Info header is rewritten to count the frames of the joined file.\n"
        "When the inputs differ in bitrate or sample rate, those off the common format (the\n"
        "highest bitrate, at most 160 kbps, at the highest sample rate) are first re-encoded\n"
        "to it with lame; the join fails when lame is missing or cannot convert an input.\n"
        "\n"
        "Options:\n"
        "  -o OUT.mp3    the file to write; it must not be one of the inputs\n"
        "  -f            replace OUT.mp3 when it exists (without -f that is an error)\n"
        "  -q            print no progress\n"
        "  --gapless     leave out the Xing/Info header frames of the inputs after the first,\n"
        "                which players would otherwise play as 26 ms of silence at each join\n"
        "  --start TIME  start the input that follows at TIME\n"
        "  --end TIME    end the input that follows at TIME\n"
        "  --            take every later argument as an input file\n"
        "  -h, --help    print this help\n"
        "\n"
        "TIME is h:m:s with optional fractional seconds, e.g. 0:01:30 or 0:01:30.250 (1:30 is\n"
        "one hour and thirty minutes); it lies between 0 and the input's length. An input\n"
        "without --start and --end is joined whole.\n"
        "\n"
        "Progress goes to standard error once per input, as a bar on a terminal. Ctrl-C (or\n"
        "SIGTERM, SIGHUP) stops the join within a few megabytes, also while lame converts;\n"
        "OUT.mp3 is written beside itself and renamed into place only once complete, so a stop\n"
        "or a failure leaves no OUT.mp3, and an existing one as it was.\n"
        "\n"
        "Exit status: 0 joined, 1 failed (the message names the file), 2 wrong usage,\n"
        "130 stopped by Ctrl-C. Without arguments, prints this help.\n");
}

} // namespace Corvane::Tessellon::Presentation
