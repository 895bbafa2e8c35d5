#include "app/join/JoinArguments.h"

#include "engine/FormatTarget.h"
#include "platform/framework/TimeFormat.h"

#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

const QStringList TagFieldOptions = {"--title", "--artist", "--album",  "--year",
                                     "--track", "--genre",  "--comment"};

bool IsValueOption(const QString& argument) {
    return argument == "-o" || argument == "--start" || argument == "--end" ||
           argument == "--bitrate" || TagFieldOptions.contains(argument);
}

quint32 TagNumber(const QString& option, const QString& text) {
    bool ok = false;
    const quint32 value = text.toUInt(&ok);
    if (!ok)
        throw JoinArguments::UsageError(QString("%1: '%2' is not a number from 0 to 4294967295")
                                            .arg(option, text)
                                            .toStdString());
    return value;
}

// MPEG-1 or MPEG-2 layer III has it; the join checks it against the sample rate it converts to.
int BitRateOption(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || !(FormatTarget::IsBitRate(value, 48000) || FormatTarget::IsBitRate(value, 24000)))
        throw JoinArguments::UsageError(
            QString("--bitrate: '%1' is no MP3 bitrate (8 to 320 kbps, e.g. 128)")
                .arg(text)
                .toStdString());
    return value;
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
        } else if (argument == "--chapters") {
            result.chapters_ = true;
        } else if (argument == "--replaygain") {
            result.replayGain_ = true;
        } else if (argument == "--cue") {
            result.cueSheet_ = true;
        } else if (argument == "--no-convert") {
            result.noConvert_ = true;
        } else if (argument == "-r") {
            result.recursive_ = true;
        } else if (argument == "--gapless") {
            result.gapless_ = true;
        } else if (argument == "--no-tag") {
            result.tag_.NoTag = true;
        } else if (IsValueOption(argument)) {
            if (i + 1 == arguments.size())
                throw UsageError(QString("%1 needs a value").arg(argument).toStdString());
            const QString& value = arguments[++i];
            if (result.TakeTagField(argument, value))
                continue;
            if (argument == "--bitrate")
                result.bitRate_ = BitRateOption(value);
            else if (argument != "-o")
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
    if ((result.chapters_ || result.replayGain_) && result.tag_.NoTag)
        throw UsageError(QString("%1 go into the tag, which --no-tag leaves out")
                             .arg(result.chapters_ ? "--chapters" : "--replaygain")
                             .toStdString());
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

bool JoinArguments::TakeTagField(const QString& option, const QString& value) {
    if (!TagFieldOptions.contains(option))
        return false;
    if (option == "--year")
        tag_.Year = TagNumber(option, value);
    else if (option == "--track")
        tag_.Track = TagNumber(option, value);
    else
        (option == "--title"    ? tag_.Title
         : option == "--artist" ? tag_.Artist
         : option == "--album"  ? tag_.Album
         : option == "--genre"  ? tag_.Genre
                                : tag_.Comment) = value;
    return true;
}

QString JoinArguments::HelpText() {
    return QStringLiteral(
        "Usage: tessellon-join -o OUT.mp3 [-f] [-q] [-r] [--gapless] [--bitrate N | --no-convert]\n"
        "                      [--chapters] [--cue] [--replaygain] [TAG OPTIONS]\n"
        "                      [--start TIME] [--end TIME]\n"
        "                      IN.mp3 [[--start TIME] [--end TIME] IN.mp3]...\n"
        "\n"
        "Joins the MP3 files IN.mp3 into OUT.mp3, in the order given, by copying their MPEG\n"
        "audio frames without decoding them. Its Xing/Info header is rewritten to count the\n"
        "frames of the joined file. An input that is a folder stands for its .mp3 files in\n"
        "natural order of their names (track2 before track10, case ignored).\n"
        "When the inputs differ in bitrate or sample rate, those off the common format (the\n"
        "highest bitrate, at most 160 kbps, at the highest sample rate) are first re-encoded\n"
        "to it with lame; the join fails when lame is missing or cannot convert an input.\n"
        "\n"
        "Options:\n"
        "  -o OUT.mp3    the file to write; it must not be one of the inputs\n"
        "  -f            replace OUT.mp3 when it exists (without -f that is an error)\n"
        "  -q            print no progress\n"
        "  -r            a folder given as input: its subfolders too, after its own files,\n"
        "                one after the other in natural order\n"
        "  --gapless     leave out the Xing/Info header frames of the inputs after the first,\n"
        "                which players would otherwise play as 26 ms of silence at each join\n"
        "  --bitrate N   convert to N kbps instead of the highest bitrate (N is an MP3\n"
        "                bitrate: 32 to 320 at 32 kHz and more, 8 to 160 below)\n"
        "  --no-convert  fail instead of converting, naming each input that would need it\n"
        "  --chapters    one chapter per input in the tag (ID3v2 CHAP and CTOC), named by its\n"
        "                title, or by its file name when it has none\n"
        "  --cue         write OUT.cue beside OUT.mp3, a cue sheet with a track per input\n"
        "  --replaygain  measure the joined audio (EBU R128, every input decoded on every core)\n"
        "                and write its ReplayGain 2.0 track gain, to -18 LUFS, and peak\n"
        "  --start TIME  start the input that follows at TIME\n"
        "  --end TIME    end the input that follows at TIME\n"
        "  --            take every later argument as an input file\n"
        "  -h, --help    print this help\n"
        "\n"
        "Tag options: OUT.mp3 gets the first input's tag (title, artist, album, year, track,\n"
        "genre, comment), written as ID3v2.4 with UTF-8 text; its picture and other frames\n"
        "stay, but not its length, ReplayGain or chapters, which held for the first input alone.\n"
        "  --title TEXT, --artist TEXT, --album TEXT, --genre TEXT, --comment TEXT\n"
        "                replace that field; an empty TEXT removes it. Artist and genre are\n"
        "                cut at every comma into several performers or genres, the blanks\n"
        "                around each dropped; the first input's own values stay whole\n"
        "  --year N, --track N\n"
        "                replace that number; 0 removes it\n"
        "  --no-tag      write no tag: OUT.mp3 keeps the first input's leading bytes as they are\n"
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
