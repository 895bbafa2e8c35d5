// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FolderSearch.h"
#include "platform/framework/FolderWalk.h"
#include "tests/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::PassesAsNobody;
using Testing::TestApplication;
using Testing::WaitUntil;

// Tests FolderSearch, which lists a folder in the background and reports through signals, and
// FolderWalk::List, which returns the listing directly. Trees of empty files are made with Touch
// in a temporary folder, and a Record, connected before the search starts, gathers what is raised.
// FolderSearchTest::Search runs one search from start to Completed and hands back its Record.
// Tests that cancel, destroy or look into a search drive it themselves.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Everything one search raised, with where it was raised.
struct Record {
    explicit Record(FolderSearch& search) {
        // The handlers hold this object's address, so the search must raise nothing once the
        // Record is gone.
        QObject::connect(&search, &FolderSearch::FilesFound,
                         [this](const ItemEventArgs<QStringList>& args) {
                             files << args.Item;
                             ++batches;
                             // A handler connected without a receiver runs on the thread that
                             // raises the signal, so the current thread is the one to check. One
                             // wrong thread keeps the flag set.
                             offThread |= QThread::currentThread() != TestApplication().thread();
                             afterCompleted |= completed > 0;
                         });
        QObject::connect(&search, &FolderSearch::ProgressChanged,
                         [this](int percent) { progress << percent; });
        QObject::connect(&search, &FolderSearch::Completed, [this] {
            ++completed;
            offThread |= QThread::currentThread() != TestApplication().thread();
        });
    }
    // Sorted for tests that do not care about order; InOrder keeps the order of arrival. Both need
    // root to be set, as they give paths relative to it.
    QStringList Names() const {
        QStringList names = InOrder();
        names.sort();
        return names;
    }
    QStringList InOrder() const {
        QStringList names;
        for (const QString& file : files)
            names << QDir(root).relativeFilePath(file);
        return names;
    }
    QString root;
    QStringList files;
    QList<int> progress;
    int batches = 0;
    int completed = 0;
    bool offThread = false;
    bool afterCompleted = false;
};

class FolderSearchTest : public testing::Test {
protected:
    // The application must exist before a search runs, as the signals are expected on its thread.
    void SetUp() override { TestApplication(); }
    // Searches and waits for Completed, and a little more for anything that comes after it.
    Record Search(const QString& folder, bool subFolders) {
        FolderSearch search;
        Record record(search);
        record.root = folder;
        search.Start(folder, subFolders);
        EXPECT_TRUE(WaitUntil([&] { return record.completed > 0; }));
        WaitUntil([] { return false; }, 50);
        return record;
    }
    QTemporaryDir dir;
};

TEST_F(FolderSearchTest, ListsFilesWithOrWithoutSubfolders) {
    Touch(dir.filePath("a.mp3"));
    Touch(dir.filePath("notes.txt"));
    Touch(dir.filePath("sub/b.mp3"));
    Touch(dir.filePath("sub/deeper/c.mp3"));
    const Record flat = Search(dir.path(), false);
    const Record deep = Search(dir.path(), true);
    EXPECT_EQ(flat.Names(), QStringList({"a.mp3", "notes.txt"}));
    EXPECT_EQ(deep.Names(), QStringList({"a.mp3", "notes.txt", "sub/b.mp3", "sub/deeper/c.mp3"}));
    // Progress may repeat a value but not fall, and it ends at 100.
    EXPECT_EQ(deep.progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(deep.progress.begin(), deep.progress.end()));
}

// An audiobook's discs as people number them; a folder's files, then its folders in turn.
TEST_F(FolderSearchTest, FilesComeInNaturalOrderFolderByFolder) {
    // Numbers count by value and case is ignored: disc 9 comes before Disc 10, track03 after
    // Track1, and sub 3 before sub 20. The files are made in another order than the one expected.
    const QStringList names = {"Disc 10.mp3",      "disc 9.mp3",        "Disc 1.mp3",
                               "intro.mp3",        "CD 10/track10.mp3", "CD 10/track2.mp3",
                               "CD 2/Track1.mp3",  "CD 2/track03.mp3",  "CD 2/sub 3/x.mp3",
                               "CD 2/sub 20/y.mp3"};
    for (const QString& name : names)
        Touch(dir.filePath(name));
    EXPECT_EQ(Search(dir.path(), true).InOrder(),
              QStringList({"Disc 1.mp3", "disc 9.mp3", "Disc 10.mp3", "intro.mp3",
                           "CD 2/Track1.mp3", "CD 2/track03.mp3", "CD 2/sub 3/x.mp3",
                           "CD 2/sub 20/y.mp3", "CD 10/track2.mp3", "CD 10/track10.mp3"}));
    // The direct listing without subfolders must give the same order for the top folder's files.
    QStringList dropped;
    for (const QString& path : FolderWalk::List(dir.path(), false).Files)
        dropped << QFileInfo(path).fileName();
    EXPECT_EQ(dropped, QStringList({"Disc 1.mp3", "disc 9.mp3", "Disc 10.mp3", "intro.mp3"}));
}

TEST_F(FolderSearchTest, ASymbolicLinkLoopEnds) {
    Touch(dir.filePath("music/sub/a.mp3"));
    // One link leads back to the top folder and the other to the folder it lies in, so a walk that
    // followed them without a check would find a.mp3 under ever longer paths.
    ASSERT_TRUE(QFile::link(dir.filePath("music"), dir.filePath("music/sub/back")));
    ASSERT_TRUE(QFile::link(dir.filePath("music/sub"), dir.filePath("music/sub/self")));
    const Record record = Search(dir.filePath("music"), true);
    EXPECT_EQ(record.completed, 1);
    EXPECT_TRUE(record.Names().contains("sub/a.mp3"));
    // The bound proves that the walk ends without fixing how often a linked file may be listed.
    EXPECT_LT(record.files.size(), 10);
}

TEST_F(FolderSearchTest, AnEmptyOrMissingFolderCompletesWithNothing) {
    EXPECT_TRUE(Search(dir.path(), true).files.isEmpty());
    // A missing folder is no special case for the caller: it gets one Completed and no files, as
    // with an empty one.
    const Record missing = Search(dir.filePath("gone"), true);
    EXPECT_TRUE(missing.files.isEmpty());
    EXPECT_EQ(missing.completed, 1);
}

// One rule for both: an unreadable subfolder is passed over and named, the rest listed; the
// folder itself unreadable is a failure of the listing, and the search's only skipped folder.
TEST_F(FolderSearchTest, AnUnreadableFolderIsSkippedAndNamed) {
    Touch(dir.filePath("open/a.mp3"));
    Touch(dir.filePath("closed/b.mp3"));
    Touch(dir.filePath("c.mp3"));
    // QTemporaryDir opens its folder to the owner alone. Others need both read and execute to list
    // a folder and reach what is in it, and the checks below run through PassesAsNobody.
    QFile::setPermissions(dir.path(),
                          QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir.filePath("open"), QFile::permissions(dir.filePath("open")) |
                                                    QFile::ReadOther | QFile::ExeOther);
    const QString closed = dir.filePath("closed");
    // Kept to be given back at the end.
    const auto closedPermissions = QFile::permissions(closed);
    QFile::setPermissions(closed, {});
    const QString root = dir.path();
    // True for exactly one skipped folder, the closed one, with the system's own reason in the
    // text.
    const auto named = [&](const QList<Failure>& skipped) {
        return skipped.size() == 1 && skipped[0].Path() == closed &&
               skipped[0].Reason().contains("Permission denied");
    };
    EXPECT_TRUE(PassesAsNobody([&] {
        FolderSearch search;
        Record record(search);
        record.root = root;
        search.Start(root, true);
        // Waited for first, as the names and the skipped folders are compared once the search is
        // complete.
        const bool completed = WaitUntil([&] { return record.completed > 0; });
        return completed && record.Names() == QStringList({"c.mp3", "open/a.mp3"}) &&
               named(search.Skipped());
    }));
    EXPECT_TRUE(PassesAsNobody([&] {
        const FolderWalk::Listing listing = FolderWalk::List(root, true);
        QStringList names;
        for (const QString& file : listing.Files)
            names << QDir(root).relativeFilePath(file);
        return names == QStringList({"c.mp3", "open/a.mp3"}) && named(listing.Skipped);
    }));
    EXPECT_TRUE(PassesAsNobody([&] {
        // Here the closed folder is the one asked for, so List has nothing to return and throws a
        // Failure with its path.
        try {
            FolderWalk::List(closed, false);
        } catch (const Failure& failure) {
            return failure.Path() == closed;
        }
        return false;
    }));
    EXPECT_TRUE(PassesAsNobody([&] {
        FolderSearch search;
        Record record(search);
        // The same folder given to a search still ends in Completed; the failure shows only in
        // Skipped.
        search.Start(closed, true);
        return WaitUntil([&] { return record.completed > 0; }) && record.files.isEmpty() &&
               named(search.Skipped());
    }));
    // Without its permissions the folder could not be emptied, and the temporary folder could not
    // be removed.
    QFile::setPermissions(closed, closedPermissions);
}

TEST_F(FolderSearchTest, TwoThousandFilesArriveInBatchesOnTheWindowThreadThenOneCompleted) {
    // 20 folders of 100 files each; i is part of the name, so no two files share one.
    for (int i = 0; i < 2000; ++i)
        Touch(dir.filePath(QStringLiteral("d%1/t%2.mp3").arg(i % 20).arg(i)));
    const Record record = Search(dir.path(), true);
    EXPECT_EQ(record.files.size(), 2000);
    // A set drops duplicates, so an equal size shows that no file was reported twice.
    EXPECT_EQ(QSet<QString>(record.files.begin(), record.files.end()).size(), 2000);
    EXPECT_GT(record.batches, 1);
    EXPECT_EQ(record.completed, 1);
    EXPECT_FALSE(record.offThread);
    EXPECT_FALSE(record.afterCompleted);
}

TEST_F(FolderSearchTest, CancelEndsWithOneCompletedAndNoBatchAfterIt) {
    for (int i = 0; i < 2000; ++i)
        Touch(dir.filePath(QStringLiteral("d%1/t%2.mp3").arg(i % 20).arg(i)));
    FolderSearch search;
    Record record(search);
    // Negative until the cancel, so that only the first batch triggers it.
    int batchesAtCancel = -1;
    // Connected after the Record's own handler. Qt calls handlers in the order of connection, so
    // record.batches already counts the batch at hand.
    QObject::connect(&search, &FolderSearch::FilesFound, [&] {
        if (batchesAtCancel < 0) {
            batchesAtCancel = record.batches;
            search.Cancel();
        }
    });
    search.Start(dir.path(), true);
    ASSERT_TRUE(WaitUntil([&] { return record.completed > 0; }));
    // The condition cannot come true, so this waits out its limit and gives a late batch or a
    // second Completed time to show.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(record.completed, 1);
    EXPECT_EQ(record.batches, batchesAtCancel);
    // Fewer than all files shows that the search was cut short and had not simply finished.
    EXPECT_LT(record.files.size(), 2000);
}

TEST_F(FolderSearchTest, DestroyingARunningSearchStopsIt) {
    for (int i = 0; i < 500; ++i)
        Touch(dir.filePath(QStringLiteral("d%1/t%2.mp3").arg(i % 5).arg(i)));
    // Lives outside the block because the handler refers to it for as long as the search exists.
    int events = 0;
    {
        FolderSearch search;
        QObject::connect(&search, &FolderSearch::FilesFound, [&] { ++events; });
        search.Start(dir.path(), true);
    }
    // The search is destroyed right after its start. Anything it had still queued would be
    // delivered during this wait and counted.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
