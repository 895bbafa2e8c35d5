// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/InstalledTranslators.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;

// Tests what the join list does with a file that is added more than once: it gets another row, and
// the rows that share a file are marked. The tests write small MP3 files to a temporary folder,
// add them through the view model and read the marks back, or the count in the status text. The
// scripted services record message boxes, so a test can tell whether an add showed one. Full
// status texts are compared under installed English translations, which supply the plural forms.
class JoinerViewModelDuplicates : public testing::Test {
protected:
    // Runs before the first fixture object is made, so the application exists when the view model
    // member is constructed.
    static void SetUpTestSuite() { TestApplication(); }
    QString Mp3(const QString& name) {
        const QString path = dir.filePath(name);
        // An existing file is left as it is, so naming it again gives the same unchanged file and
        // not a rewritten one.
        if (!QFile::exists(path))
            Mp3Builder().Frames(20).WriteTo(path);
        return path;
    }
    // Names of the marked rows in list order, taken row by row; the tests compare that order too.
    QStringList Twice() const {
        QStringList names;
        for (const TrackItem* track : model.Items().Items())
            if (model.IsListedTwice(*track))
                names << track->Name();
        return names;
    }

    QTemporaryDir dir;
    // Declared before the model, so the services are still there while the model is destroyed.
    ScriptedServices services;
    JoinerViewModel model;
};

// A file added again is added, and all its rows are marked, by whatever path it came; a
// removal leaves the last copy unmarked.
TEST_F(JoinerViewModelDuplicates, AFileAddedAgainIsAddedAndMarkedWhateverItsPath) {
    const QString a = Mp3("a.mp3");
    // The two links test different things: a symbolic link resolves to the path of a.mp3, while a
    // hard link is a second name for the same file that resolving paths cannot reveal.
    const QString link = dir.filePath("link.mp3");
    ASSERT_TRUE(QFile::link(a, link));
    const QString hard = dir.filePath("hard.mp3");
    ASSERT_EQ(::link(a.toLocal8Bit().constData(), hard.toLocal8Bit().constData()), 0);
    model.AddPaths({a, Mp3("b.mp3")});
    EXPECT_EQ(Twice(), QStringList());
    model.AddPaths({link, hard, Mp3("c.mp3")});
    ASSERT_EQ(model.Items().Count(), 5);
    EXPECT_EQ(Twice(), (QStringList{"a.mp3", "link.mp3", "hard.mp3"}));
    const QList<QList<TrackItem*>> groups = model.FilesListedTwice();
    // Three rows of one file form one group and not pairs; b.mp3 and c.mp3, listed once each, form
    // none.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0], (QList<TrackItem*>{model.Items().At(0), model.Items().At(2),
                                             model.Items().At(3)}));

    // Rows 2 and 3 are the two links, so a.mp3 stays as the only copy.
    model.Items().RemoveObjects({model.Items().At(2), model.Items().At(3)});
    EXPECT_EQ(Twice(), QStringList());
    EXPECT_TRUE(model.FilesListedTwice().isEmpty());
    model.Items().Clear();
    model.AddPaths({a});
    EXPECT_EQ(Twice(), QStringList()) << "a cleared list forgets its files";
}

// Each add says how many of its tracks were in the list before it; files given twice in one add
// were not.
TEST_F(JoinerViewModelDuplicates, AnAddSaysHowManyOfItsTracksWereAlreadyInTheList) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English)); // its plurals
    model.AddPaths({Mp3("a.mp3"), Mp3("b.mp3")});
    struct Case {
        QStringList names;
        QString status;
    };
    // The cases build on one list. It starts with a and b, so of "a d b" two were there before;
    // e.mp3 given twice in one add counts as new both times.
    for (const Case& c : {
             Case{{"c.mp3"}, "1 track added."},
             Case{{"a.mp3", "d.mp3", "b.mp3"},
                  "Added 3 tracks, 2 of them already in the list; their rows are marked."},
             Case{{"a.mp3"}, "Added 1 track that was already in the list; their rows are marked."},
             Case{{"e.mp3", "e.mp3"}, "2 tracks added."},
         }) {
        QStringList paths;
        for (const QString& name : c.names)
            paths << Mp3(name);
        model.AddPaths(paths);
        EXPECT_EQ(model.StatusText(), c.status) << c.names.join(' ').toStdString();
    }
    // 2 tracks at the start, then 1, 3, 1 and 2.
    EXPECT_EQ(model.Items().Count(), 9) << "every track is added, again or not";
    EXPECT_TRUE(services.Messages().isEmpty());
}

// Where the add shows a message (a file it could not add), the count ends it; a drop counts as
// an add does.
TEST_F(JoinerViewModelDuplicates, TheAddsMessageAndADropCountTheTracksAlreadyThere) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English));
    const QString a = Mp3("a.mp3");
    model.AddPaths({a});
    // gone.mp3 is never written, so this add has a file it cannot read and shows a message.
    model.AddPaths({a, dir.filePath("gone.mp3")});
    ASSERT_EQ(services.Messages().size(), 1);
    const QString message = services.Messages().front();
    EXPECT_TRUE(message.contains("gone.mp3")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(model.StatusText())) << message.toStdString();

    // Only a.mp3 was listed before the drop, hence 1 of 2. The list then holds a.mp3 three times
    // and b.mp3 once.
    model.InsertDropped({a, Mp3("b.mp3")}, model.Items().At(0));
    EXPECT_EQ(model.StatusText(),
              "Added 2 tracks, 1 of them already in the list; their rows are marked.");
    EXPECT_EQ(model.Items().Count(), 4);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
