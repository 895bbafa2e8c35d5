// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/EditHistory.h"
#include "workspace/JoinerViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;

class EditHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        QStringList paths;
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}) {
            paths << dir.filePath(name);
            Mp3Builder().Frames(200).WriteTo(paths.back());
        }
        model.AddPaths(paths);
        tracks = model.Items().Items();
    }

    TrackItem& Track(int index) const { return *tracks.at(index); }
    void Select(const QList<int>& indexes) {
        QList<TrackItem*> chosen;
        for (int index : indexes)
            chosen << tracks.at(index);
        model.SetSelectedItems(chosen);
    }
    void Undo() { model.CommandUndo()->Execute(); }
    void Redo() { model.CommandRedo()->Execute(); }
    QUndoStack& Stack() const { return model.History().Stack(); }

    QTemporaryDir dir;
    ScriptedServices services;
    JoinerViewModel model;
    QList<TrackItem*> tracks;
};

// The removed tracks live on in the history: an undo gives back the same objects, in their
// places, with their checks and trims.
TEST_F(EditHistoryTest, RemovedTracksComeBackAsTheSameTracks) {
    Track(1).SetChecked(false);
    Track(3).SetStartTime(TimeSpan::FromMilliseconds(1'000));
    Track(3).SetEndTime(TimeSpan::FromMilliseconds(3'000));
    Stack().clear();
    Select({1, 3});
    model.CommandRemove()->Execute();
    ASSERT_EQ(model.Items().Count(), 3);
    EXPECT_EQ(Stack().undoText(), "Remove");

    Undo();
    EXPECT_EQ(model.Items().Items(), tracks);
    EXPECT_FALSE(Track(1).Checked());
    EXPECT_EQ(Track(3).StartTime(), TimeSpan::FromMilliseconds(1'000));
    EXPECT_EQ(Track(3).EndTime(), TimeSpan::FromMilliseconds(3'000));

    Redo();
    EXPECT_EQ(model.Items().Items(), (QList<TrackItem*>{&Track(0), &Track(2), &Track(4)}));
    Undo();
    EXPECT_EQ(model.Items().Items(), tracks);
}

// A clear is one step, and its undo one change of the list: a list of thousands comes back at
// once.
TEST_F(EditHistoryTest, AClearComesBackInOneChange) {
    model.CommandClear()->Execute();
    ASSERT_TRUE(model.Items().IsEmpty());
    int changes = 0;
    QObject::connect(&model.Items(), &ItemListBase::ListChanged, [&] { ++changes; });
    Undo();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.Items().Items(), tracks);
}

// Tracks added after a removal stay where they are when it is undone.
TEST_F(EditHistoryTest, AnUndoKeepsTheTracksAddedSince) {
    Select({1});
    model.CommandRemove()->Execute();
    const QString later = dir.filePath("later.mp3");
    Mp3Builder().Frames(20).WriteTo(later);
    model.AddPaths({later});
    Undo();
    ASSERT_EQ(model.Items().Count(), 6);
    EXPECT_EQ(model.Items().At(1), &Track(1));
    EXPECT_EQ(model.Items().At(5)->Name(), "later.mp3");
}

TEST_F(EditHistoryTest, MovesUndoAndRedo) {
    Select({2, 3});
    model.CommandMoveUp()->Execute();
    model.CommandMoveUp()->Execute();
    const QList<TrackItem*> moved{&Track(2), &Track(3), &Track(0), &Track(1), &Track(4)};
    ASSERT_EQ(model.Items().Items(), moved);
    EXPECT_EQ(Stack().count(), 2) << "each move is a step";
    Undo();
    Undo();
    EXPECT_EQ(model.Items().Items(), tracks);
    Redo();
    Redo();
    EXPECT_EQ(model.Items().Items(), moved);
}

// One check of a track is a step; a check of all is one step, however many it changed.
TEST_F(EditHistoryTest, ChecksUndoOneByOneOrAllAtOnce) {
    Track(0).SetChecked(false);
    Track(4).SetChecked(false);
    model.CommandSelectionFirst()->Execute();
    EXPECT_EQ(Stack().count(), 3);
    Undo();
    EXPECT_FALSE(Track(0).Checked());
    EXPECT_FALSE(Track(4).Checked());
    EXPECT_TRUE(Track(2).Checked());
    Undo();
    EXPECT_FALSE(Track(0).Checked());
    EXPECT_TRUE(Track(4).Checked());
    model.CommandSelectionThird()->Execute();
    EXPECT_EQ(Stack().count(), 2) << "a new step drops what was undone";
    Undo();
    EXPECT_FALSE(Track(0).Checked());
    EXPECT_TRUE(Track(1).Checked());
}

// Changes of one field in quick succession (a drag, a held key) are one step; another field
// or another track is a step of its own. A step that ends where it began is none.
TEST_F(EditHistoryTest, TrimsUndoAsStepsOfOneField) {
    for (int ms : {500, 600, 700})
        Track(2).SetStartTime(TimeSpan::FromMilliseconds(ms));
    Track(2).SetEndTime(TimeSpan::FromMilliseconds(4'000));
    Track(1).SetStartTime(TimeSpan::FromMilliseconds(100));
    EXPECT_EQ(Stack().count(), 3);
    EXPECT_EQ(Stack().undoText(), "Trim");
    Undo();
    Undo();
    EXPECT_EQ(Track(2).EndTime(), Track(2).RoundedTime());
    EXPECT_EQ(Track(2).StartTime(), TimeSpan::FromMilliseconds(700));
    Undo();
    EXPECT_EQ(Track(2).StartTime(), TimeSpan());
    EXPECT_EQ(Track(1).StartTime(), TimeSpan());

    Stack().clear();
    Track(0).SetStartTime(TimeSpan::FromMilliseconds(900));
    Track(0).SetStartTime(TimeSpan());
    EXPECT_EQ(Stack().count(), 0);
}

// Typed fields undo; a copied or cleared tag is one step that gives every field back, the
// choice of the first track's tag too.
TEST_F(EditHistoryTest, TagEditsUndo) {
    model.SetAutoTag(false);
    model.SetTitle("Live");
    model.SetYear(1999);
    model.CommandClearTag()->Execute();
    EXPECT_EQ(model.Title(), "");
    Undo();
    EXPECT_EQ(model.Title(), "Live");
    EXPECT_EQ(model.Year(), 1999u);
    Undo();
    EXPECT_EQ(model.Year(), 0u);
    Undo();
    Undo();
    EXPECT_EQ(model.Title(), "");
    EXPECT_TRUE(model.AutoTag());
}

// What follows from a kept change is not kept itself: the first track's tag that the fields
// show, and a walk's exact length at a track's end.
TEST_F(EditHistoryTest, ChangesThatFollowAreNotSteps) {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    Track(0).SetTitle("First");
    Track(1).SetTitle("Second");
    QCoreApplication::processEvents();
    EXPECT_EQ(model.Title(), "First");
    Track(0).SetChecked(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.Title(), "Second");
    EXPECT_EQ(Stack().count(), 1);
    Undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.Title(), "First");
    EXPECT_TRUE(Stack().canRedo());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
