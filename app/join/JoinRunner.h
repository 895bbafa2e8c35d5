// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/join/JoinArguments.h"
#include "app/join/JoinProgress.h"
#include "engine/JoinPlan.h"
#include "engine/JoinTrack.h"
#include "engine/TrackMarks.h"
#include "platform/tags/OutputTag.h"

#include <QCoreApplication>
#include <QIODevice>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// ExitPipeClosed: standard output's reader went away; the program then ends as SIGPIPE ends it.
enum ExitStatus {
    ExitSuccess = 0,
    ExitFailure = 1,
    ExitUsage = 2,
    ExitStopped = 130,
    ExitPipeClosed = 141
};

class StandardOutput;

// Runs the join a command line asks for and tells the user how it went.
class JoinRunner {
    Q_DECLARE_TR_FUNCTIONS(JoinRunner)

public:
    // stopRequested is read at every progress report; err takes progress and messages.
    // stopEndsAtOnce, when given, is set while the inputs load, before anything is written.
    JoinRunner(const JoinArguments& arguments, const std::atomic<bool>& stopRequested,
               QIODevice& err, bool errIsTerminal, std::atomic<bool>* stopEndsAtOnce = nullptr);
    ~JoinRunner();

    ExitStatus Run();

private:
    void ExpandFolders();
    void CheckOutput() const;
    void CheckStandardOutput() const;
    void CheckReplaceable(const QString& path) const;
    struct Inputs {
        std::vector<JoinTrack> Tracks;
        OutputTag FirstTag;
        // One per track where chapters or a cue sheet name the tracks, else none.
        std::vector<TrackMark> Marks;
    };
    Inputs LoadInputs() const;
    JoinPlan Plan(Inputs inputs) const;
    // The inputs' file names, as progress and the loudness report show them.
    QStringList FileNames() const;
    ExitStatus PrintPlan(JoinPlan& plan);
    QString PlanText(const JoinPlan& plan,
                     const std::optional<std::vector<TrackMatch>>& matches) const;
    QStringList MatchText(const JoinPlan& plan, const std::vector<TrackMatch>& matches) const;
    ExitStatus Join(Inputs inputs);
    void TellConversions(const JoinPlan& plan);
    ExitStatus Stopped();
    void Say(const QString& message);
    void Tell(const QString& message);

    const JoinArguments& arguments_;
    QList<JoinInput> inputs_; // the files of folders in their place
    const std::atomic<bool>& stopRequested_;
    QIODevice& err_;
    bool errIsTerminal_;
    std::atomic<bool>* stopEndsAtOnce_;
    std::optional<JoinProgress> progress_;
    std::unique_ptr<StandardOutput> standardOutput_; // for -o -
};

} // namespace Corvane::Tessellon::Presentation
