// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinArguments.h"

#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks how JoinArguments::Parse turns a command line into output, flags, inputs with their
// times, and tag fields, and which command lines it refuses. Two tables carry most of it: each
// good case runs through one test body that compares the whole result, and each usage case through
// another that looks for a piece of the error message. Separate tests cover what does not fit the
// tables, such as tag fields, times counted from the end, and help or version. The helper here
// builds the expected times from milliseconds.
TimeSpan Ms(std::int64_t ms) {
    return TimeSpan::FromMilliseconds(ms);
}

// The input a case expects. A missing time means the option was not given, which differs from a
// time of zero: ZeroStartIsGiven expects Ms(0), not an empty optional.
struct Expected {
    // The defaults let a case write just the path in braces when the input has no times.
    Expected(QString path, std::optional<TimeSpan> start = {}, std::optional<TimeSpan> end = {})
        : path(std::move(path)), start(start), end(end) {}
    QString path;
    std::optional<TimeSpan> start;
    std::optional<TimeSpan> end;
};

// One accepted command line and its result. Cases fill the fields by position, so a new field or
// another order affects every entry of the table.
struct GoodCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    QStringList arguments;
    QString output;
    // This and the next field are neighbouring bools that the compiler cannot tell apart: force
    // comes first, then quiet.
    bool force;
    bool quiet;
    // In the order of the command line, which the test compares index by index.
    QList<Expected> inputs;
};

// ctest -N and the test's output show the case by its name.
void PrintTo(const GoodCase& c, std::ostream* out) {
    *out << c.name;
}

class JoinArgumentsGood : public testing::TestWithParam<GoodCase> {};

// Some expectations are read from the arguments and not from the case. indexOf gives -1 for a
// missing option, so with neither --gapless nor --keep-headers the comparison is -1 > -1, and
// headers are not kept.
TEST_P(JoinArgumentsGood, Parses) {
    const GoodCase& c = GetParam();
    const JoinArguments parsed = JoinArguments::Parse(c.arguments);
    EXPECT_FALSE(parsed.Help());
    EXPECT_EQ(parsed.Output(), c.output);
    // Only the exact name - means standard output; the case with ./- expects an ordinary file.
    EXPECT_EQ(parsed.ToStandardOutput(), c.output == "-");
    EXPECT_EQ(parsed.Force(), c.force);
    EXPECT_EQ(parsed.Quiet(), c.quiet);
    // The later of --gapless and --keep-headers wins.
    EXPECT_EQ(parsed.KeepHeaders(),
              c.arguments.indexOf("--keep-headers") > c.arguments.indexOf("--gapless"));
    // These lookups match whole arguments only. A new case has to spell the options exactly so:
    // --recursive, or r inside a group such as -fr, would set the option while the test expects it
    // unset.
    EXPECT_EQ(parsed.CloseGaps(), c.arguments.contains("--close-gaps"));
    EXPECT_EQ(parsed.Recursive(), c.arguments.contains("-r"));
    EXPECT_EQ(parsed.NoConvert(), c.arguments.contains("--no-convert"));
    // A case that uses --bitrate has to pass 96 as a separate argument, since the number is fixed
    // here; without the option the expected value is 0.
    EXPECT_EQ(parsed.BitRate(), c.arguments.contains("--bitrate") ? 96 : 0);
    // An assertion and not an expectation: with a differing count the loop below would index past
    // the end of the parsed list.
    ASSERT_EQ(parsed.Inputs().size(), c.inputs.size());
    for (qsizetype i = 0; i < c.inputs.size(); ++i) {
        EXPECT_EQ(parsed.Inputs()[i].Path, c.inputs[i].path) << i;
        // Called for inputs without times as well, so Trim() has to work when Trims is null and
        // then give an empty start and end.
        EXPECT_EQ(parsed.Inputs()[i].Trim().Start, c.inputs[i].start) << i;
        EXPECT_EQ(parsed.Inputs()[i].Trim().End, c.inputs[i].end) << i;
        // Times are kept only for an input that has them.
        EXPECT_EQ(parsed.Inputs()[i].Trims != nullptr,
                  c.inputs[i].start.has_value() || c.inputs[i].end.has_value())
            << i;
    }
}

// The level is optional, and only given after an equals sign: a following argument is an input.
TEST(JoinArgumentsMatchTest, TheLevelFollowsAnEqualsSign) {
    // Without an equals sign, matching is on but has no target, and a.mp3 stays an input instead
    // of being taken as the level.
    const JoinArguments whole = JoinArguments::Parse({"-o", "o", "--match-loudness", "a.mp3"});
    EXPECT_TRUE(whole.MatchLoudness());
    EXPECT_FALSE(whole.MatchTarget());
    EXPECT_EQ(whole.Inputs().size(), 1);
    // After the equals sign a leading dash belongs to the value, so -18 is not read as a group of
    // short options.
    const JoinArguments given = JoinArguments::Parse({"-o", "o", "--match-loudness=-18", "a.mp3"});
    EXPECT_EQ(given.MatchTarget(), -18);
    EXPECT_FALSE(JoinArguments::Parse({"-o", "o", "a.mp3"}).MatchLoudness());
}

// Each entry pins one rule of the syntax. In a group, the first letter that takes a value ends it:
// -fofq.mp3 is -f, then -o with fq.mp3, so the q sets no quiet flag. A value option takes the next
// argument whatever it looks like, so -o followed by -- writes to a file named --. A long option
// splits at its first equals sign, so --output=o=1.mp3 gives o=1.mp3. Times go to the next input
// and are then used up, which leaves c.mp3 without any.
INSTANTIATE_TEST_SUITE_P(
    Forms, JoinArgumentsGood,
    testing::Values(
        GoodCase{"OneInput", {"-o", "out.mp3", "a.mp3"}, "out.mp3", false, false, {{"a.mp3"}}},
        GoodCase{"Flags",
                 {"-f", "-q", "--gapless", "-r", "--no-convert", "--bitrate", "96", "-o", "out.mp3",
                  "a.mp3", "b.mp3"},
                 "out.mp3",
                 true,
                 true,
                 {{"a.mp3"}, {"b.mp3"}}},
        GoodCase{"KeepHeaders",
                 {"--keep-headers", "-o", "out.mp3", "a.mp3"},
                 "out.mp3",
                 false,
                 false,
                 {{"a.mp3"}}},
        GoodCase{"CloseGaps",
                 {"--close-gaps", "-o", "out.mp3", "a.mp3", "b.mp3"},
                 "out.mp3",
                 false,
                 false,
                 {{"a.mp3"}, {"b.mp3"}}},
        GoodCase{"TheLaterOfGaplessAndKeepHeadersWins",
                 {"--keep-headers", "--gapless", "-o", "out.mp3", "a.mp3"},
                 "out.mp3",
                 false,
                 false,
                 {{"a.mp3"}}},
        GoodCase{"OptionsAfterInputs",
                 {"a.mp3", "b.mp3", "-o", "out.mp3", "-f"},
                 "out.mp3",
                 true,
                 false,
                 {{"a.mp3"}, {"b.mp3"}}},
        GoodCase{"TrimsApplyToTheNextInputOnly",
                 {"-o", "o.mp3", "--start", "0:01:30", "a.mp3", "--end", "0:02:00.250", "b.mp3",
                  "c.mp3"},
                 "o.mp3",
                 false,
                 false,
                 {{"a.mp3", Ms(90'000), {}}, {"b.mp3", {}, Ms(120'250)}, {"c.mp3"}}},
        GoodCase{"BothTrimsInEitherOrder",
                 {"--end", "0:0:2", "--start", "0:0:1", "a.mp3", "-o", "o.mp3"},
                 "o.mp3",
                 false,
                 false,
                 {{"a.mp3", Ms(1000), Ms(2000)}}},
        GoodCase{"ZeroStartIsGiven",
                 {"-o", "o.mp3", "--start", "0:00", "a.mp3"},
                 "o.mp3",
                 false,
                 false,
                 {{"a.mp3", Ms(0), {}}}},
        GoodCase{"DashDashEndsOptions",
                 {"-o", "o.mp3", "--", "-f", "--start"},
                 "o.mp3",
                 false,
                 false,
                 {{"-f"}, {"--start"}}},
        GoodCase{"OutputMayStartWithADash",
                 {"-o", "-out.mp3", "a.mp3"},
                 "-out.mp3",
                 false,
                 false,
                 {{"a.mp3"}}},
        GoodCase{"LongOptionsWithEquals",
                 {"--output=o=1.mp3", "--force", "--quiet", "--start=1:30", "a.mp3", "--end", "5.5",
                  "b.mp3"},
                 "o=1.mp3",
                 true,
                 true,
                 {{"a.mp3", Ms(90'000), {}}, {"b.mp3", {}, Ms(5'500)}}},
        GoodCase{"ValueJoinedToItsShortOption",
                 {"-oout.mp3", "a.mp3"},
                 "out.mp3",
                 false,
                 false,
                 {{"a.mp3"}}},
        GoodCase{"GroupedFlags", {"-fq", "-o", "o", "a.mp3"}, "o", true, true, {{"a.mp3"}}},
        GoodCase{"GroupEndingInAValueOption",
                 {"-qfo", "o.mp3", "a.mp3"},
                 "o.mp3",
                 true,
                 true,
                 {{"a.mp3"}}},
        GoodCase{
            "GroupWithItsValueJoined", {"a.mp3", "-fofq.mp3"}, "fq.mp3", true, false, {{"a.mp3"}}},
        GoodCase{"StandardOutput", {"-qo-", "--chapters", "a.mp3"}, "-", false, true, {{"a.mp3"}}},
        GoodCase{"AFileNamedDash", {"--output=./-", "a.mp3"}, "./-", false, false, {{"a.mp3"}}},
        GoodCase{"ValueThatLooksLikeAnOption",
                 {"-o", "--", "--start", "-1", "a.mp3"},
                 "--",
                 false,
                 false,
                 {{"a.mp3", Ms(1000), {}}}},
        GoodCase{"UniquePrefixesOfLongOptions",
                 {"--out", "o.mp3", "--fo", "--qu", "--st=1", "a.mp3"},
                 "o.mp3",
                 true,
                 true,
                 {{"a.mp3", Ms(1000), {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinArguments, TagFieldsAreKeptAsGivenAndOthersLeftToTheFirstInput) {
    // The options stand before, between and after the other arguments, to show that --no-tag
    // counts even behind the last input. The artist holds a comma and an ampersand and must still
    // come out as one entry.
    const JoinArguments parsed = JoinArguments::Parse(
        {"--title", "<T> \"q\"", "--artist", "Lark, Wren & Finch", "--year", "2024", "--comment",
         "", "-o", "o.mp3", "--track", "0", "a.mp3", "--no-tag"});
    const TagOverrides& tag = parsed.Tag();
    EXPECT_EQ(tag.Title, "<T> \"q\"");
    EXPECT_EQ(tag.Artists, QStringList{"Lark, Wren & Finch"});
    // True only for a field that was given: an empty comment is a value of its own, unlike Album
    // and Genres below, which stay unset.
    EXPECT_EQ(tag.Comment, "");
    EXPECT_EQ(tag.Year, 2024u);
    // Zero is kept as a given number and must not be mistaken for a missing one.
    EXPECT_EQ(tag.Track, 0u);
    EXPECT_FALSE(tag.Album || tag.Genres);
    EXPECT_TRUE(tag.NoTag);
    // A higher count would mean that an option's value had been taken for an input.
    ASSERT_EQ(parsed.Inputs().size(), 1);
    EXPECT_FALSE(JoinArguments::Parse({"-o", "o.mp3", "a.mp3"}).Tag().NoTag);
}

TEST(JoinArguments, TagFieldsTakeTheirValueAfterAnEqualsSign) {
    // Held by value, because the parsed arguments are a temporary that is gone after this
    // statement.
    const TagOverrides tag =
        JoinArguments::Parse({"--title=a=b", "--comment=", "--year=1999", "-o", "o", "a.mp3"})
            .Tag();
    // Only the first equals sign separates name and value, so the second one stays in the title.
    EXPECT_EQ(tag.Title, "a=b");
    EXPECT_EQ(tag.Comment, "");
    EXPECT_EQ(tag.Year, 1999u);
}

// Each --artist or --genre adds a value; an empty one adds none, so that alone it clears the field.
TEST(JoinArguments, ArtistAndGenreCollectOneValuePerOption) {
    // Gives the artist three times: "A, B" is added whole, the empty one adds nothing, and --art,
    // a unique prefix of --artist, adds C. The empty genre before Folk Rock leaves no trace
    // either.
    const TagOverrides tag =
        JoinArguments::Parse({"--artist", "A, B", "--genre", "", "-o", "o", "--artist=", "a.mp3",
                              "--art", "C", "--genre=Folk Rock"})
            .Tag();
    EXPECT_EQ(tag.Artists, (QStringList{"A, B", "C"}));
    EXPECT_EQ(tag.Genres, QStringList{"Folk Rock"});
    // Compares with an empty list that is present, not with a missing one; this is how a cleared
    // field differs from one left to the first input.
    EXPECT_EQ(JoinArguments::Parse({"--genre=", "-o", "o", "a.mp3"}).Tag().Genres, QStringList());
}

// A leading - counts back from the end; the span is kept as typed after it.
TEST(JoinArguments, TimesFromTheEnd) {
    // The span is expected without its sign, and the direction as a flag. The flag is needed for
    // -0, which means the very end, while 0 is the beginning; a number alone could not tell them
    // apart. The last entry is 3600 + 120 + 3.5 = 3723.5 seconds. Units such as s and ms are
    // accepted here, although CommandLineTime::Parse refuses 1s.
    const struct {
        const char* text;
        std::int64_t ms;
        bool fromEnd;
    } cases[] = {{"-30", 30'000, true},          {"-0:10", 10'000, true},
                 {" -1500ms", 1'500, true},      {"-0", 0, true},
                 {"90s", 90'000, false},         {"250ms", 250, false},
                 {"-1:02:03.5", 3'723'500, true}};
    for (const auto& c : cases) {
        // Names the text in the report, since the expectations below print only the times and
        // flags.
        SCOPED_TRACE(c.text);
        // The same text goes to both options, so that start and end are shown to follow the same
        // rules. Parsing therefore has to accept an end equal to the start. The input is copied,
        // as the parsed arguments end with the statement.
        const JoinInput input =
            JoinArguments::Parse({"-o", "o", "--start", c.text, "--end", c.text, "a.mp3"})
                .Inputs()
                .front();
        EXPECT_EQ(input.Trim().Start, Ms(c.ms));
        EXPECT_EQ(input.Trim().End, Ms(c.ms));
        EXPECT_EQ(input.Trim().StartFromEnd, c.fromEnd);
        EXPECT_EQ(input.Trim().EndFromEnd, c.fromEnd);
    }
}

TEST(JoinArguments, KeepsTheTimeTextsForMessages) {
    const JoinArguments parsed =
        JoinArguments::Parse({"-o", "o.mp3", "--start", " 0:1:30 ", "--end", "90", "a.mp3"});
    // The text keeps its outer spaces and its short fields, so a message can quote what the user
    // typed and not a tidied form.
    EXPECT_EQ(parsed.Inputs()[0].Trim().StartText, " 0:1:30 ");
    EXPECT_EQ(parsed.Inputs()[0].Trim().EndText, "90");
    EXPECT_EQ(parsed.Inputs()[0].Trim().End, TimeSpan::FromSeconds(90)) << "seconds";
}

// As in GNU tools, --help and --version act where they stand: what follows is not looked at.
TEST(JoinArguments, HelpAndVersionWhenAsked) {
    // Every list holds something that would be an error without the help option: no input or
    // output, an unknown letter after h, or, in the last, a start time with no input after it, an
    // unknown option and an -o without value. Help must win over all of these, also as the last
    // letter of a group.
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"-o", "o", "-h"},
          QStringList{"-fh"}, QStringList{"-hx"},
          QStringList{"--start", "0:0:1", "--help", "--bad", "-o"}}) {
        const JoinArguments parsed = JoinArguments::Parse(arguments);
        EXPECT_TRUE(parsed.Help() && !parsed.Version()) << arguments.join(' ').toStdString();
    }
    // The first of the two wins, so the -h behind --version is not looked at. The missing output
    // is no error here either.
    const JoinArguments version = JoinArguments::Parse({"a.mp3", "--version", "-h"});
    EXPECT_TRUE(version.Version() && !version.Help());
    // Checks only the fixed beginning, so that the test does not depend on the version number.
    EXPECT_TRUE(JoinArguments::VersionText().startsWith("tessellon-join (Tessellon) "));
}

// One refused command line. Its fields are filled by position, like those of GoodCase.
struct UsageCase {
    const char* name;
    QStringList arguments;
    // A part of the message that tells this error from the others, so that the rest of the wording
    // may change without breaking the test.
    const char* messagePart;
};

// Has to stay in the namespace of UsageCase, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << c.name;
}

class JoinArgumentsUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(JoinArgumentsUsage, IsRefusedWithAMessage) {
    const UsageCase& c = GetParam();
    // A try block and not EXPECT_THROW, because the message has to be examined too. An exception
    // of another type is not caught here and makes GoogleTest fail the test.
    try {
        JoinArguments::Parse(c.arguments);
        // Reached only when Parse returned normally; without it an accepted command line would
        // pass the test unnoticed.
        FAIL() << "accepted";
    } catch (const JoinArguments::UsageError& error) {
        // The full message is printed on failure, which shows at once how it differs from the
        // expected part.
        EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
    }
}

// Messages name the option as it was typed: a second --year written as --ye is reported as --ye,
// and -fxq complains of -x alone. An ambiguous prefix lists its candidates, and the cases fix
// their order too. Repeating --bitrate is refused even with the same value. Some cases are refused
// only for the combination: chapters and ReplayGain with --no-tag, and the cue sheet, ReplayGain
// and loudness matching when the output is standard output.
INSTANTIATE_TEST_SUITE_P(
    Errors, JoinArgumentsUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "no arguments"}, UsageCase{"NoOutput", {"a.mp3"}, "no output"},
        UsageCase{"NoInput", {"-o", "o.mp3", "-f"}, "no input"},
        UsageCase{"OutputWithoutValue", {"a.mp3", "-o"}, "-o needs a value"},
        UsageCase{"EmptyOutput", {"-o", "", "a.mp3"}, "-o needs a file name"},
        UsageCase{"EmptyOutputAfterEquals", {"--output=", "a.mp3"}, "--output needs a file"},
        UsageCase{"OutputTwice", {"-o", "a", "-o", "b", "c.mp3"}, "-o is given more than once"},
        UsageCase{"OutputTwiceInBothForms",
                  {"--output=a", "c.mp3", "--output", "b"},
                  "--output is given more than once"},
        UsageCase{"UnknownOption", {"-x", "-o", "o", "a.mp3"}, "unknown option -x"},
        UsageCase{"UnknownLetterInAGroup", {"-fxq", "-o", "o", "a.mp3"}, "unknown option -x"},
        UsageCase{"UnknownLongOption", {"--outfile=o", "a.mp3"}, "unknown option --outfile"},
        UsageCase{"AmbiguousPrefix",
                  {"-o", "o", "--re", "a.mp3"},
                  "option --re is ambiguous: it may be --recursive, --replaygain"},
        UsageCase{"AmbiguousPrefixWithAValue",
                  {"-o", "o", "--no=1", "a.mp3"},
                  "option --no is ambiguous: it may be --no-tag, --no-convert"},
        UsageCase{"NoNameAfterTheDashes", {"-o", "o", "--=x", "a.mp3"}, "unknown option --"},
        UsageCase{"TitleTwice",
                  {"-o", "o", "--title", "A", "a.mp3", "--title=B"},
                  "--title is given more than once"},
        UsageCase{"YearTwiceByPrefix",
                  {"-o", "o", "--year", "1", "--ye", "2", "a.mp3"},
                  "--ye is given more than once"},
        UsageCase{"BitRateTwice",
                  {"-o", "o", "--bitrate", "96", "--bitrate", "96", "a.mp3"},
                  "--bitrate is given more than once"},
        UsageCase{"FlagWithAValue", {"--gapless=yes", "-o", "o", "a.mp3"}, "--gapless takes no"},
        UsageCase{"StandardInput", {"-o", "o", "-"}, "-: inputs must be files"},
        UsageCase{"StandardInputAfterDashDash", {"-o", "o", "--", "-"}, "inputs must be files"},
        UsageCase{"BadTime", {"-o", "o", "--start", "abc", "a.mp3"}, "'abc' is not a valid time"},
        UsageCase{"TwoMinusSigns", {"-o", "o", "--end", "--5", "a.mp3"}, "'--5' is not a valid"},
        UsageCase{"MinusAlone", {"-o", "o", "--end=-", "a.mp3"}, "--end: '-' is not a valid"},
        UsageCase{"EmptyTime", {"-o", "o", "--end", "", "a.mp3"}, "--end: '' is not"},
        UsageCase{"EmptyTimeAfterEquals", {"-o", "o", "--start=", "a.mp3"}, "--start: '' is not"},
        UsageCase{"SecondsOutOfRange", {"-o", "o", "--start", "1:60", "a.mp3"}, "'1:60'"},
        UsageCase{"MinutesOutOfRange", {"-o", "o", "--end", "0:60:00", "a.mp3"}, "'0:60:00'"},
        UsageCase{"TimeWithoutValue", {"-o", "o", "a.mp3", "--end"}, "--end needs a value"},
        UsageCase{"GroupedOutputWithoutValue", {"a.mp3", "-fo"}, "-o needs a value"},
        UsageCase{"TrimWithoutInput", {"-o", "o", "a.mp3", "--start", "0:0:1"}, "followed by"},
        UsageCase{"StartTwice",
                  {"-o", "o", "--start", "0:0:1", "--start", "0:0:2", "a.mp3"},
                  "--start is given twice"},
        UsageCase{"YearNoNumber", {"-o", "o", "--year", "1999a", "a.mp3"}, "--year: '1999a'"},
        UsageCase{"TrackNegative", {"-o", "o", "--track", "-1", "a.mp3"}, "--track: '-1'"},
        UsageCase{"TagFieldWithoutValue", {"-o", "o", "a.mp3", "--title"}, "--title needs"},
        UsageCase{"NoMp3BitRate", {"-o", "o", "--bitrate", "150", "a.mp3"}, "--bitrate: '150'"},
        UsageCase{"ChaptersWithoutTag",
                  {"-o", "o", "--chapters", "--no-tag", "a.mp3"},
                  "--chapters go into the tag"},
        UsageCase{"ReplayGainWithoutTag",
                  {"-o", "o", "--no-tag", "--replaygain", "a.mp3"},
                  "--replaygain go into the tag"},
        UsageCase{"CueSheetBesideStandardOutput",
                  {"-o", "-", "--cue", "a.mp3"},
                  "--cue needs an output file; -o - writes to standard output"},
        UsageCase{"LoudnessOfStandardOutput",
                  {"--replaygain", "-o-", "a.mp3"},
                  "--replaygain needs an output file"},
        UsageCase{"MatchingStandardOutput",
                  {"--match-loudness", "-o", "-", "a.mp3"},
                  "--match-loudness needs an output file"},
        UsageCase{"MatchingAboveFullScale",
                  {"-o", "o", "--match-loudness=3", "a.mp3"},
                  "--match-loudness: '3' is no loudness"},
        UsageCase{"BitRateNoNumber", {"-o", "o", "--bitrate", "high", "a.mp3"}, "'high' is no"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Corvane::Tessellon::Presentation
