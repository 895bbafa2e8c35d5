// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinArguments.h"

#include "app/ProgramVersion.h"
#include "engine/FormatTarget.h"
#include "platform/framework/TimeFormat.h"

#include <QSet>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

// What an option takes: nothing, one value, a value each time it is given (one more artist),
// one value per input (a trim, for the input that follows), or a value only as --name=VALUE.
enum class Takes { Nothing, Value, Values, ValuePerInput, OptionalValue };

struct KnownOption {
    QLatin1StringView name; // the long name, without its dashes
    char letter;            // the short name, or 0
    Takes takes;
    // Whether the next argument is its value when none follows an =.
    bool TakesValue() const { return takes != Takes::Nothing && takes != Takes::OptionalValue; }
};

using namespace Qt::Literals::StringLiterals;

constexpr KnownOption Options[] = {
    {"output"_L1, 'o', Takes::Value},       {"force"_L1, 'f', Takes::Nothing},
    {"quiet"_L1, 'q', Takes::Nothing},      {"verbose"_L1, 'v', Takes::Nothing},
    {"gapless"_L1, 0, Takes::Nothing},      {"keep-headers"_L1, 0, Takes::Nothing},
    {"close-gaps"_L1, 0, Takes::Nothing},   {"start"_L1, 0, Takes::ValuePerInput},
    {"end"_L1, 0, Takes::ValuePerInput},    {"title"_L1, 0, Takes::Value},
    {"artist"_L1, 0, Takes::Values},        {"album"_L1, 0, Takes::Value},
    {"year"_L1, 0, Takes::Value},           {"track"_L1, 0, Takes::Value},
    {"genre"_L1, 0, Takes::Values},         {"comment"_L1, 0, Takes::Value},
    {"no-tag"_L1, 0, Takes::Nothing},       {"help"_L1, 'h', Takes::Nothing},
    {"version"_L1, 0, Takes::Nothing},      {"recursive"_L1, 'r', Takes::Nothing},
    {"bitrate"_L1, 0, Takes::Value},        {"no-convert"_L1, 0, Takes::Nothing},
    {"chapters"_L1, 0, Takes::Nothing},     {"cue"_L1, 0, Takes::Nothing},
    {"replaygain"_L1, 0, Takes::Nothing},   {"dry-run"_L1, 'n', Takes::Nothing},
    {"same-bitrate"_L1, 0, Takes::Nothing}, {"match-loudness"_L1, 0, Takes::OptionalValue},
};

// One option with its value, or an input (no option).
struct Token {
    const KnownOption* option = nullptr;
    QString typed; // the option as given, for messages; the path for an input
    QString value;
};

JoinArguments::UsageError Usage(const QString& message) {
    return JoinArguments::UsageError(message.toStdString());
}

const KnownOption& FindShortOption(const QString& typed, QChar letter) {
    for (const KnownOption& option : Options) {
        if (option.letter && letter == QLatin1Char(option.letter))
            return option;
    }
    //: %1 is the option as typed, as --frob or -x.
    throw Usage(JoinArguments::tr("unknown option %1").arg(typed));
}

// --help and --version act where they stand, as in GNU tools: what follows them is not read.
bool EndsParse(const Token& token) {
    return token.option && (token.option->name == "help"_L1 || token.option->name == "version"_L1);
}

// A value given apart from its option is the next argument, whatever it looks like.
QString NextValue(const QStringList& arguments, qsizetype& i, const QString& typed) {
    if (i + 1 == arguments.size())
        //: %1 is the option as typed, as --output or -o.
        throw Usage(JoinArguments::tr("%1 needs a value").arg(typed));
    return arguments[++i];
}

// The option named in full, or else the one option whose name starts so (--out), as getopt_long
// takes it; more than one is ambiguous.
const KnownOption& FindLongOption(const QString& typed) {
    const QStringView name = QStringView(typed).mid(2);
    QList<const KnownOption*> candidates;
    for (const KnownOption& option : Options) {
        if (option.name == name)
            return option;
        if (!name.isEmpty() && option.name.startsWith(name))
            candidates.append(&option);
    }
    if (candidates.size() > 1) {
        QStringList names;
        for (const KnownOption* option : candidates)
            names.append("--"_L1 + option->name);
        //: %1 is the option as typed, as --re; %2 the options it may stand for, as
        //: "--recursive, --replaygain".
        throw Usage(JoinArguments::tr("option %1 is ambiguous: it may be %2")
                        .arg(typed, names.join(", "_L1)));
    }
    if (candidates.isEmpty())
        //: %1 is the option as typed, as --frob or -x.
        throw Usage(JoinArguments::tr("unknown option %1").arg(typed));
    return *candidates.front();
}

// --name, --name=VALUE or --name VALUE.
Token LongOption(const QStringList& arguments, qsizetype& i) {
    const QString& argument = arguments[i];
    const qsizetype equals = argument.indexOf(u'=');
    Token token{nullptr, argument.left(equals), {}};
    token.option = &FindLongOption(token.typed);
    if (equals >= 0) {
        if (token.option->takes == Takes::Nothing)
            //: %1 is the option as typed, as --quiet.
            throw Usage(JoinArguments::tr("%1 takes no value").arg(token.typed));
        token.value = argument.mid(equals + 1);
    } else if (token.option->TakesValue()) {
        token.value = NextValue(arguments, i, token.typed);
    }
    return token;
}

// -abc are three flags; the first letter that takes a value takes the rest, or the next argument.
void ShortOptions(const QStringList& arguments, qsizetype& i, QList<Token>& tokens) {
    const QString argument = arguments[i];
    for (qsizetype j = 1; j < argument.size(); ++j) {
        Token token{nullptr, QStringLiteral("-") + argument[j], {}};
        token.option = &FindShortOption(token.typed, argument[j]);
        const bool takesValue = token.option->TakesValue();
        if (takesValue)
            token.value = j + 1 < argument.size() ? argument.mid(j + 1)
                                                  : NextValue(arguments, i, token.typed);
        tokens.append(std::move(token));
        if (takesValue || EndsParse(tokens.last()))
            return;
    }
}

// In order, up to the end or to the first --help or --version.
QList<Token> Tokens(const QStringList& arguments) {
    QList<Token> tokens;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == u'-' || !argument.startsWith(u'-'))
            tokens.append({nullptr, argument, {}});
        else if (argument == "--"_L1)
            optionsEnded = true;
        else if (argument.startsWith("--"_L1))
            tokens.append(LongOption(arguments, i));
        else
            ShortOptions(arguments, i, tokens);
        if (!tokens.isEmpty() && EndsParse(tokens.last()))
            break;
    }
    return tokens;
}

quint32 TagNumber(const QString& typed, const QString& text) {
    bool ok = false;
    const quint32 value = text.toUInt(&ok);
    //: %1 is the option, --year or --track; %2 the value given.
    if (!ok)
        throw Usage(
            JoinArguments::tr("%1: '%2' is not a number from 0 to 4294967295").arg(typed, text));
    return value;
}

// MPEG-1 or MPEG-2 layer III has it; the join checks it against the sample rate it converts to.
int BitRateOption(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || !(FormatTarget::IsBitRate(value, 48000) || FormatTarget::IsBitRate(value, 24000)))
        throw JoinArguments::UsageError(
            JoinArguments::tr("--bitrate: '%1' is no MP3 bitrate (8 to 320 kbps, e.g. 128)")
                .arg(text)
                .toStdString());
    return value;
}

// Quieter than the absolute gate is silence to the meter; above 0 nothing can be.
double LoudnessOption(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= -70 && value <= 0))
        throw JoinArguments::UsageError(
            JoinArguments::tr("--match-loudness: '%1' is no loudness from -70 to 0 LUFS (e.g. -18)")
                .arg(text)
                .toStdString());
    return value;
}

} // namespace

const JoinTrim& JoinInput::Trim() const {
    static const JoinTrim none;
    return Trims ? *Trims : none;
}

JoinArguments JoinArguments::Parse(const QStringList& arguments) {
    if (arguments.isEmpty())
        throw Usage(tr("no arguments; give -o OUT.mp3 and the input files"));
    JoinArguments result;
    result.inputs_.reserve(arguments.size());
    JoinTrim pending;
    // A second value would silently replace the first.
    QSet<const KnownOption*> given;
    for (const Token& token : Tokens(arguments)) {
        if (!token.option) {
            result.TakeInput(token.typed, pending);
            continue;
        }
        if ((token.option->takes == Takes::Value || token.option->takes == Takes::OptionalValue) &&
            given.contains(token.option))
            //: %1 is the option as typed, as --output or -o.
            throw Usage(tr("%1 is given more than once").arg(token.typed));
        given.insert(token.option);
        result.Take(token.option->name, token.typed, token.value, pending);
    }
    if (result.help_ || result.version_)
        return result;
    if (pending.Start || pending.End)
        throw Usage(tr("--start and --end must be followed by the input they apply to"));
    if (result.output_.isEmpty() && !result.dryRun_)
        throw Usage(tr("no output file given (-o OUT.mp3)"));
    if ((result.chapters_ || result.replayGain_) && result.tag_.NoTag)
        //: %1 is the option --chapters or --replaygain.
        throw Usage(tr("%1 go into the tag, which --no-tag leaves out")
                        .arg(result.chapters_ ? "--chapters" : "--replaygain"));
    if (result.inputs_.isEmpty())
        throw Usage(tr("no input file given"));
    // Both need the output's name: the cue sheet goes beside it, and the loudness is read back
    // from it before the tag is finished.
    if (result.ToStandardOutput() && result.matchLoudness_)
        throw Usage(tr("--match-loudness needs an output file: the frames are measured and "
                       "changed once written; -o - writes to standard output"));
    if (result.ToStandardOutput() && (result.cueSheet_ || result.replayGain_))
        //: %1 is the option --cue or --replaygain.
        throw Usage(tr("%1 needs an output file; -o - writes to standard output")
                        .arg(result.cueSheet_ ? "--cue" : "--replaygain"));
    return result;
}

void JoinArguments::Take(const QString& name, const QString& typed, const QString& value,
                         JoinTrim& pending) {
    if (name == "help"_L1) {
        help_ = true;
    } else if (name == "version"_L1) {
        version_ = true;
    } else if (name == "force"_L1) {
        force_ = true;
    } else if (name == "quiet"_L1) {
        quiet_ = true;
    } else if (name == "verbose"_L1) {
        verbose_ = true;
    } else if (name == "gapless"_L1 || name == "keep-headers"_L1) {
        // --gapless names the default; the later of the two wins.
        keepHeaders_ = name == "keep-headers"_L1;
    } else if (name == "close-gaps"_L1) {
        closeGaps_ = true;
    } else if (name == "no-tag"_L1) {
        tag_.NoTag = true;
    } else if (name == "recursive"_L1) {
        recursive_ = true;
    } else if (name == "no-convert"_L1) {
        noConvert_ = true;
    } else if (name == "same-bitrate"_L1) {
        sameBitRate_ = true;
    } else if (name == "dry-run"_L1) {
        dryRun_ = true;
    } else if (name == "chapters"_L1) {
        chapters_ = true;
    } else if (name == "cue"_L1) {
        cueSheet_ = true;
    } else if (name == "replaygain"_L1) {
        replayGain_ = true;
    } else if (name == "match-loudness"_L1) {
        matchLoudness_ = true;
        matchTarget_ = value.isEmpty() ? std::nullopt : std::optional(LoudnessOption(value));
    } else if (name == "bitrate"_L1) {
        bitRate_ = BitRateOption(value);
    } else if (name == "start"_L1 || name == "end"_L1) {
        TakeTime(typed, name == "start"_L1, value, pending);
    } else if (name == "output"_L1) {
        if (value.isEmpty())
            //: %1 is the option as typed, as --output or -o.
            throw Usage(tr("%1 needs a file name").arg(typed));
        output_ = value;
    } else {
        TakeTagField(name, typed, value);
    }
}

// Standard input cannot be an input: the join reads each input twice, and in any order.
void JoinArguments::TakeInput(const QString& path, JoinTrim& pending) {
    if (path == u'-')
        throw Usage(tr("-: inputs must be files; standard input is not read (name a file called - "
                       "as ./-)"));
    const bool trimmed = pending.Start || pending.End;
    inputs_.append(
        {path, trimmed ? std::make_shared<const JoinTrim>(std::exchange(pending, {})) : nullptr});
}

void JoinArguments::TakeTime(const QString& typed, bool start, const QString& text,
                             JoinTrim& pending) {
    std::optional<TimeSpan>& time = start ? pending.Start : pending.End;
    if (time)
        //: %1 is the option as typed, --start or --end.
        throw Usage(tr("%1 is given twice for one input").arg(typed));
    // A leading - counts back from the end, as in sox; what follows it is a time as any other.
    const QString trimmed = text.trimmed();
    const bool fromEnd = trimmed.startsWith(u'-');
    time = TimeFormat::ParseTime(fromEnd ? trimmed.mid(1) : trimmed);
    if (!time || *time < TimeSpan::Zero())
        //: %1 is the option as typed, --start or --end; %2 the value given.
        throw Usage(tr("%1: '%2' is not a valid time ([-][[h:]m:]s[.frac], e.g. 90, 1:30, "
                       "1500ms or -0:10)")
                        .arg(typed, text));
    (start ? pending.StartFromEnd : pending.EndFromEnd) = fromEnd;
    (start ? pending.StartText : pending.EndText) = text;
}

void JoinArguments::TakeTagField(const QString& name, const QString& typed, const QString& value) {
    if (name == "year"_L1) {
        tag_.Year = TagNumber(typed, value);
    } else if (name == "track"_L1) {
        tag_.Track = TagNumber(typed, value);
    } else if (name == "artist"_L1 || name == "genre"_L1) {
        std::optional<QStringList>& values = name == "artist"_L1 ? tag_.Artists : tag_.Genres;
        if (!values)
            values.emplace();
        if (!value.isEmpty())
            values->append(value);
    } else {
        (name == "title"_L1 ? tag_.Title : name == "album"_L1 ? tag_.Album : tag_.Comment) = value;
    }
}

QString JoinArguments::VersionText() {
    return ProgramVersionText(QStringLiteral("tessellon-join"));
}

QString JoinArguments::HelpText() {
    // In the form help2man reads: the manual page is made from it. One text per paragraph or
    // section, the blank lines between them.
    return QStringList{
        tr("Usage: tessellon-join [OPTION]... -o OUT.mp3 [TRIM]... IN.mp3...\n"
           "Join the MP3 files IN.mp3 into OUT.mp3, in the order given, by copying their\n"
           "MPEG audio frames without decoding them. OUT.mp3 starts with a Xing/Info header\n"
           "that describes the joined file. TRIM is --start TIME or --end TIME, for the\n"
           "input that follows it; each input may have its own. An input that is a folder\n"
           "stands for its .mp3 files in natural order of their names (track2 before\n"
           "track10, case ignored).\n"),
        tr("Inputs are copied frame by frame, whatever their bitrates. An input that cannot\n"
           "stand in one stream with the others (another sample rate or MPEG layer, mono\n"
           "among stereo, or frames that change format partway) is first re-encoded with\n"
           "lame: to the sample rate of most of the audio, in stereo when any input is, at\n"
           "the highest bitrate of the inputs (at most 160 kbit/s). The join fails when\n"
           "lame is missing or cannot convert an input. -n shows what would be re-encoded\n"
           "and why.\n"
           "Trim times count on the audio as players play it; the output's LAME tag makes\n"
           "gapless players start and end on the samples asked.\n"),
        tr("Progress goes to standard error once per input, as a bar on a terminal. Ctrl-C\n"
           "(or SIGTERM, SIGHUP) stops the join within a few megabytes, also while lame\n"
           "converts; OUT.mp3 is written beside itself and renamed into place only once\n"
           "complete, so a stop or a failure leaves no OUT.mp3, and an existing one as it\n"
           "was.\n"),
        tr("With -o - the joined file goes to standard output, byte for byte as into a\n"
           "file. A file given by > is written at its position, and a stop or a failure\n"
           "cuts it back to what it held. Into a pipe, or a file given by >>, every input\n"
           "is read, and converted where needed, before the first byte is written; a stop\n"
           "or a failure then leaves what was written so far, and the exit status says so.\n"
           "When the reader of a pipe goes away, the join ends as SIGPIPE ends a program\n"
           "(141), with no message.\n"),
        //: The descriptions start in one column, at least two blanks after the
        //: longest option; a longer option has its description on the next line. No line
        //: is longer than 80 characters.
        tr("Options:\n"
           "  -o, --output=FILE  the file to write; it must not be one of the inputs. -o -\n"
           "                     writes to standard output, which must not be a terminal\n"
           "  -f, --force        replace OUT.mp3 when it exists (an error without -f)\n"
           "  -q, --quiet        print no progress\n"
           "  -v, --verbose      print what is re-encoded and why before the join, and the\n"
           "                     frames copied of each input as it ends\n"
           "      --gapless      leave out the Xing/Info/VBRI header frames of the inputs\n"
           "                     after the first, which players would otherwise play as\n"
           "                     26 ms of silence at each join (the default)\n"
           // Two blanks at least between an option and its text, or help2man takes both as the
           // option.
           "      --keep-headers\n"
           "                     keep those header frames, copied as they are\n"
           "      --close-gaps   re-encode the few frames at each join (at the best quality)\n"
           "                     so that the first input's padding and the next one's\n"
           "                     encoder delay are not heard, for albums meant to play\n"
           "                     without gaps; up to 26 ms where the two overlap are\n"
           "                     cross-faded. A join that cannot be closed stays as\n"
           "                     without it, with a warning\n"
           "  -r, --recursive    a folder given as input: its subfolders too, after its own\n"
           "                     files, one after the other in natural order\n"
           "      --bitrate=N    re-encode to N kbit/s instead of the highest bitrate (N is\n"
           "                     an MP3 bitrate: 32 to 320 at 32 kHz and more, 8 to 160\n"
           "                     below)\n"
           "      --same-bitrate\n"
           "                     also re-encode inputs of constant bitrate at another\n"
           "                     bitrate, so that the output has one constant bitrate\n"
           "      --no-convert   fail instead of re-encoding, naming each input that would\n"
           "                     need it and why\n"
           "  -n, --dry-run      print the plan (each input, what it is re-encoded to and\n"
           "                     why, the output's length, chapters and cue sheet) and\n"
           "                     write nothing; exit 0 when the join could run, else 1\n"
           "      --chapters     mark each input as a chapter in OUT.mp3's tag, titled by\n"
           "                     the input's title or else its file name\n"
           "      --cue          write OUT.cue beside OUT.mp3 too, a track per input\n"
           "      --replaygain   measure the joined file's loudness and write its ReplayGain\n"
           "                     (gain to -18 LUFS, sample peak) into the tag\n"
           "      --match-loudness[=LUFS]\n"
           "                     bring each input to the loudness of the whole (or to\n"
           "                     LUFS, e.g. -18) in steps of 1.5 dB, by the frames' gain\n"
           "                     alone, without re-encoding; an input is raised only as far\n"
           "                     as its peak stays below full scale\n"
           "      --start=TIME   start the input that follows at TIME (-TIME: that long\n"
           "                     before its end)\n"
           "      --end=TIME     end the input that follows at TIME (-TIME: that long\n"
           "                     before its end)\n"
           "      --             take every later argument as an input file\n"
           "  -h, --help         print this help and exit\n"
           "      --version      print the version and exit\n"),
        tr("Short options may be grouped (-fq), and a value may follow its option at once\n"
           "(-oOUT.mp3, --output=OUT.mp3) or come as the next argument. A long option may\n"
           "be shortened while it names no other (--out for --output). An option that\n"
           "takes a value is given once, --start and --end once per input, --artist and\n"
           "--genre as often as they have values. An input cannot be - (standard input):\n"
           "inputs must be files.\n"),
        tr("Tag options:\n"
           "  OUT.mp3 gets the first input's tag (title, artist, album, year, track, genre,\n"
           "  comment), written as ID3v2.4 with UTF-8 text; its picture and other frames\n"
           "  stay, but not its length, ReplayGain or chapters, which held for the first\n"
           "  input alone.\n"
           "      --title=TEXT, --artist=TEXT, --album=TEXT, --genre=TEXT, --comment=TEXT\n"
           "                     replace that field; an empty TEXT removes it. TEXT is\n"
           "                     kept whole, commas and all: give --artist or --genre\n"
           "                     again for several performers or genres (--artist A\n"
           "                     --artist B)\n"
           "      --year=N, --track=N\n"
           "                     replace that number; 0 removes it\n"
           "      --no-tag       write no tag at all: OUT.mp3 holds the joined frames alone\n"),
        tr("Times:\n"
           "  TIME is seconds, m:s or h:m:s, each with optional fractional seconds: 90,\n"
           "  1:30, 0:01:30 and 90.0 all mean ninety seconds, and 5.5 five and a half;\n"
           "  seconds alone may end in s or ms (90s, 1500ms). After a colon, minutes and\n"
           "  seconds run from 0 to 59. A leading - counts back from the input's end:\n"
           "  --end -0:10 ends ten seconds before it, --start -30 starts thirty seconds\n"
           "  before it. TIME lies within the input's length; an input without --start\n"
           "  and --end is joined whole.\n"),
        tr("Exit status:\n"
           "  0 joined, 1 failed (the message names the file), 2 wrong usage (also without\n"
           "  any argument), 128 + N stopped by signal N: 130 by Ctrl-C, 143 by SIGTERM.\n")}
        .join(u'\n');
}

} // namespace Corvane::Tessellon::Presentation
