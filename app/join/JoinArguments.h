// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// The trim times given for one input.
struct JoinTrim {
    std::optional<TimeSpan> Start;
    std::optional<TimeSpan> End;
    // A time typed with a leading - counts back from the track's end; Start or End is then
    // that span, never negative.
    bool StartFromEnd = false;
    bool EndFromEnd = false;
    QString StartText; // as typed, for messages
    QString EndText;
};

// One input file of the command line, with the trim times given just before it. The times are
// kept apart, only where given: a join may name tens of thousands of inputs, few of them trimmed.
struct JoinInput {
    QString Path;
    std::shared_ptr<const JoinTrim> Trims; // none where no time was given

    // The times given, or none.
    const JoinTrim& Trim() const;
};

// Fields of the output tag given on the command line, each replacing the first input's.
struct TagOverrides {
    std::optional<QString> Title, Album, Comment;
    // One value per --artist or --genre, each kept whole; empty ones are left out, so that
    // --artist "" removes the field.
    std::optional<QStringList> Artists, Genres;
    std::optional<quint32> Year, Track;
    bool NoTag = false; // write no tag: the output is the joined frames alone
};

// The command line of tessellon-join, checked for form only: files are not looked at here.
class JoinArguments {
    Q_DECLARE_TR_FUNCTIONS(JoinArguments)

public:
    // A command line that does not follow the usage.
    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // arguments excludes the program name; options follow the GNU conventions (--output=FILE,
    // -oFILE, -fq, --, --out for --output). Throws UsageError, also when there are no arguments
    // at all, and when an option that takes one value is given twice.
    static JoinArguments Parse(const QStringList& arguments);
    static QString HelpText();
    static QString VersionText();

    // --help and --version end the parse where they stand; the rest is then not read or checked.
    bool Help() const { return help_; }
    bool Version() const { return version_; }
    QString Output() const { return output_; }
    // -o -: the joined file goes to standard output (a file named - is ./-).
    bool ToStandardOutput() const { return output_ == u'-'; }
    bool Force() const { return force_; }
    bool Quiet() const { return quiet_; }
    // -v: the plan's conversions before the join, and each track's frames as it ends.
    bool Verbose() const { return verbose_; }
    // Whether the inputs after the first keep their Xing/Info/VBRI frames (--keep-headers).
    bool KeepHeaders() const { return keepHeaders_; }
    // Whether the frames at each join are re-encoded so that no gap is heard (--close-gaps).
    bool CloseGaps() const { return closeGaps_; }
    int BitRate() const { return bitRate_; } // that conversions target; 0: the common format's
    bool NoConvert() const { return noConvert_; }
    // Inputs of constant bitrate at another bitrate are re-encoded too (--same-bitrate).
    bool SameBitRate() const { return sameBitRate_; }
    // -n: print the join's plan and write nothing.
    bool DryRun() const { return dryRun_; }
    bool Chapters() const { return chapters_; }
    bool CueSheet() const { return cueSheet_; }
    bool ReplayGain() const { return replayGain_; }
    // --match-loudness, to MatchTarget() LUFS or, without one, to the whole's loudness.
    bool MatchLoudness() const { return matchLoudness_; }
    std::optional<double> MatchTarget() const { return matchTarget_; }
    bool Recursive() const { return recursive_; } // a folder given as input: its subfolders too
    const QList<JoinInput>& Inputs() const { return inputs_; }
    const TagOverrides& Tag() const { return tag_; }

private:
    // name is the option's long name; typed is how the command line named it, for messages.
    void Take(const QString& name, const QString& typed, const QString& value, JoinTrim& pending);
    void TakeInput(const QString& path, JoinTrim& pending);
    void TakeTime(const QString& typed, bool start, const QString& text, JoinTrim& pending);
    void TakeTagField(const QString& name, const QString& typed, const QString& value);

    bool help_ = false;
    bool version_ = false;
    QString output_;
    bool force_ = false;
    bool quiet_ = false;
    bool verbose_ = false;
    bool keepHeaders_ = false;
    bool closeGaps_ = false;
    bool recursive_ = false;
    int bitRate_ = 0;
    bool noConvert_ = false;
    bool sameBitRate_ = false;
    bool dryRun_ = false;
    bool chapters_ = false;
    bool cueSheet_ = false;
    bool replayGain_ = false;
    bool matchLoudness_ = false;
    std::optional<double> matchTarget_;
    QList<JoinInput> inputs_;
    TagOverrides tag_;
};

} // namespace Corvane::Tessellon::Presentation
