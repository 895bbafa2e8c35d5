// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/framework/TimeFormat.h"
#include "shell/Properties/Settings.h"
#include "tests/support/Corpus.h"
#include "tests/support/InstalledTranslators.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "tests/support/UndecodableNames.h"
#include "workspace/JoinerViewModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;
using Testing::WaitUntil;

// 6891 frames of 1152 samples at 44.1 kHz: just over three minutes and off the millisecond.
constexpr int ThreeMinuteFrames = 6891;

// Exercises a JoinerViewModel from the outside, with a temporary folder of generated files and
// scripted services in place of dialogs, messages, clipboard and shell. A test writes its files,
// queues the dialog answers, runs a command or calls the model, then compares the list, the
// summary texts and the recorded messages. Folder searches and the walks that measure long files
// finish later, so tests of these wait before they compare. The fixture's members share one
// lifetime, and their order of declaration matters. The tests without the fixture build their own
// services before their own model, in the same order.
class JoinerViewModelTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        // The model is a member and so is already built when this connection is made. Whatever its
        // constructor raises is not recorded, and each test starts with an empty list of
        // notifications.
        QObject::connect(&model, &ObservableObject::PropertyChanged,
                         [this](const QString& name) { notified << name; });
    }

    // Writes a playable file and returns its full path. The name may hold folders, as in
    // "music/sub/b.mp3", which are made first. The default of 40 frames is 40 × 1152 / 44100, a
    // little over one second.
    QString Mp3(const QString& name, int frames = 40) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        Mp3Builder().Frames(frames).WriteTo(path);
        return path;
    }
    // Writes a few bytes of plain text under the given name. With an .mp3 name it passes the check
    // of the extension and fails when it is loaded, which is how tests get a refused file; with
    // another name it is a file that a folder search passes over. The file is closed, and so
    // written out, when the local QFile goes.
    QString Junk(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not audio at all");
        return path;
    }
    // Gives the names in list order, so comparing the result with a list checks the order as well
    // as the content.
    QStringList Names() const {
        QStringList names;
        for (TrackItem* track : model.Items().Items())
            names << track->Name();
        return names;
    }
    // Replaces the whole selection with the one track at this position.
    void Select(int index) { model.SetSelectedItems({model.Items().At(index)}); }
    // Writes all the files first and hands them over in a single call, so the tracks stand in the
    // order of the names.
    void AddMp3s(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << Mp3(name);
        model.AddPaths(paths);
    }

    // Declared first and so destroyed after the model and the services: the files stay on disk for
    // as long as the model can refer to them.
    QTemporaryDir dir;
    // Must stand before the model. Members are built in this order and destroyed in reverse, so
    // the scripted services are there for the model's whole life.
    ScriptedServices services;
    JoinerViewModel model;
    // Property names in the order they were raised. A test that checks one step clears this just
    // before it.
    QStringList notified;
};

TEST_F(JoinerViewModelTest, ANewWorkspaceHasItsInitialState) {
    EXPECT_TRUE(model.AutoTag());
    for (const QString& text : {model.Title(), model.Artist(), model.Album(), model.Genre()}) {
        EXPECT_TRUE(text.isEmpty());
        // A null QString also counts as empty, so the check above cannot tell the two apart. These
        // four must be empty and not null.
        EXPECT_FALSE(text.isNull());
    }
    // The comment differs from the four texts above: it starts as null and becomes an empty,
    // non-null text once the tag is cleared.
    EXPECT_TRUE(model.Comment().isNull());
    EXPECT_EQ(model.Year(), 0u);
    EXPECT_EQ(model.Track(), 0u);
    EXPECT_FALSE(model.IsSearching());
    EXPECT_FALSE(model.IsProgressing());
    // The summary texts are null until the list first changes; they do not start as "0 tracks" or
    // a zero time.
    for (const QString& text :
         {model.TotalTime(), model.ResultTime(), model.TotalSize(), model.StatusText(),
          model.ItemCountText(), model.CheckedItemCountText()})
        EXPECT_TRUE(text.isNull());
    EXPECT_EQ(model.PlayingItem(), nullptr);
    EXPECT_FALSE(model.CommandStop()->Visible());
    EXPECT_FALSE(model.CommandStop()->CanExecute());
    // Asking twice gives the same command object, so a connection made to it stays good for later
    // calls.
    EXPECT_EQ(model.CommandAddFiles(), model.CommandAddFiles());
    // Reading all the properties and commands above raised nothing either.
    EXPECT_TRUE(notified.isEmpty());
}

TEST_F(JoinerViewModelTest, AcceptFileTakesOnlyTheMp3ExtensionInAnyCase) {
    struct Case {
        QString name;
        bool accepted;
    };
    const Case cases[] = {
        {"song.mp3", true},      {"LOUD.MP3", true},           {"mixed.Mp3", true},
        {"song.mp3.bak", false}, {"noextension", false},       {"trailing.", false},
        {"song.wav", false},     {"folder.mp3/inside", false},
    };
    for (const Case& c : cases) {
        // Each case gets real audio, even those that must be refused, so that the name alone
        // decides the result. In "folder.mp3/inside" the extension belongs to the folder, and the
        // file itself has none.
        const QString path = Mp3(c.name);
        EXPECT_EQ(model.AcceptFile(path) != nullptr, c.accepted) << c.name.toStdString();
    }
    // A refusal by extension is silent here: the caller gets null and has to report it if it wants
    // to.
    EXPECT_TRUE(services.Messages().isEmpty());
    EXPECT_EQ(JoinerViewModel::FileFilter(), "MP3 files (*.mp3)");
    // The open dialog's first entry takes playlists too, unlike FileFilter. The check covers the
    // start of the text alone, since further entries follow the ";;".
    EXPECT_TRUE(
        JoinerViewModel::OpenFilter().startsWith("MP3 files and playlists (*.mp3 *.m3u *.m3u8);;"));
}

TEST_F(JoinerViewModelTest, AddFilesAddsTheLoadableOnesAndNamesTheOneThatFailed) {
    // The slash in "</b>" splits this name into a folder "<b>two<" and a file "b>.mp3". The markup
    // has to reach the message as it is written, not escaped or removed.
    const QStringList chosen = {Mp3("one.mp3"), Junk("<b>two</b>.mp3"), Mp3("three.mp3")};
    // Answers are used up in order: the first call gets the three files, and the second gets
    // nullopt, which stands for a cancelled dialog.
    services.dialogs->openAnswers = {chosen, std::nullopt};
    int changes = 0;
    QObject::connect(&model.Items(), &ItemListBase::ListChanged, [&] { ++changes; });
    model.CommandAddFiles()->Execute();
    model.CommandAddFiles()->Execute(); // cancelled

    EXPECT_EQ(Names(), QStringList({"one.mp3", "three.mp3"}));
    // One change for each track that went in. The refused file and the cancelled dialog cause
    // none.
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(services.Messages().size(), 1);
    EXPECT_TRUE(
        services.Messages()[0].startsWith(QDir::toNativeSeparators(chosen[1]) + " could not"));
    // The cancelled request is recorded as well, hence two.
    ASSERT_EQ(services.dialogs->openRequests.size(), 2);
    EXPECT_TRUE(services.dialogs->openRequests[0].Multiselect);
    EXPECT_EQ(services.dialogs->openRequests[0].Filter, JoinerViewModel::OpenFilter());
}

// With nothing selected there is no place to insert at, so the command is disabled until a track
// is selected.
TEST_F(JoinerViewModelTest, InsertFilesGoesBeforeTheSelectedTrack) {
    EXPECT_FALSE(model.CommandInsertFiles()->CanExecute());
    AddMp3s({"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"});
    Select(2);
    EXPECT_TRUE(model.CommandInsertFiles()->CanExecute());
    // The refused file stands between two good ones, to show that it leaves no hole and does not
    // disturb their order.
    services.dialogs->openAnswers = {QStringList{Mp3("a.mp3"), Junk("bad.mp3"), Mp3("b.mp3")},
                                     std::nullopt};
    model.CommandInsertFiles()->Execute();
    EXPECT_EQ(Names(),
              QStringList({"1.mp3", "2.mp3", "a.mp3", "b.mp3", "3.mp3", "4.mp3", "5.mp3"}));
    EXPECT_EQ(model.SelectedItem()->Name(), "3.mp3");
    // The selection follows the track and not the position: two tracks went in before it, so 3.mp3
    // moved from index 2 to index 4.
    EXPECT_EQ(model.Items().IndexOf(model.SelectedItem()), 4);
    EXPECT_EQ(services.Messages().size(), 1);
    model.CommandInsertFiles()->Execute(); // cancelled
    EXPECT_EQ(model.Items().Count(), 7);
}

TEST_F(JoinerViewModelTest, FolderSearchesAddTracksWithOrWithoutSubfolders) {
    Mp3("music/a.mp3");
    Junk("music/notes.txt");
    Mp3("music/sub/b.mp3");
    Junk("music/sub/broken.mp3");
    // One answer for each of the two commands below, both naming the same folder.
    services.dialogs->folderAnswers = {dir.filePath("music"), dir.filePath("music")};
    // Records the value at each notification. A repeated or missing notification would show in the
    // comparison at the end.
    QList<bool> searching;
    QObject::connect(&model, &ObservableObject::PropertyChanged, [&](const QString& name) {
        if (name == "IsSearching")
            searching << model.IsSearching();
    });

    model.CommandAddFolderWithoutSubFolders()->Execute();
    // The search runs on after Execute returns, so its state can be seen here before any result
    // has come in.
    EXPECT_TRUE(model.IsSearching());
    EXPECT_TRUE(model.IsProgressing());
    EXPECT_FALSE(model.CommandAddFolderWithoutSubFolders()->CanExecute());
    // A running search disables the command that started it, while the one that includes
    // subfolders stays available.
    EXPECT_TRUE(model.CommandAddFolder()->CanExecute());
    // The results arrive through the event loop, so the test has to let it run; a plain check here
    // would still see the search going.
    ASSERT_TRUE(WaitUntil([&] { return !model.IsSearching(); }));
    EXPECT_EQ(Names(), QStringList{"a.mp3"});
    EXPECT_FALSE(model.IsProgressing());
    EXPECT_EQ(model.Progress(), 100);
    EXPECT_TRUE(model.CommandAddFolderWithoutSubFolders()->CanExecute());

    model.CommandAddFolder()->Execute();
    ASSERT_TRUE(WaitUntil([&] { return !model.IsSearching(); }));
    // Sorted because the order in which a folder lists its files is not fixed.
    QStringList names = Names();
    names.sort();
    // The second search finds a.mp3 again and adds it again: the list keeps duplicates.
    EXPECT_EQ(names, QStringList({"a.mp3", "a.mp3", "b.mp3"}));
    // The message is for sub/broken.mp3, which the first search did not reach. The text file is
    // passed over without a word, since it was found in a folder and not chosen by the user.
    EXPECT_EQ(services.Messages().size(), 1);
    // Each search raises the property twice, once on and once off, however many files it finds.
    EXPECT_EQ(searching, QList<bool>({true, false, true, false}));
}

// A search that finds nothing still has to end: without that, the progress display would stay up
// and the command would stay disabled.
TEST_F(JoinerViewModelTest, AFolderWithoutTracksEndsTheSearchWithNothingAdded) {
    Junk("empty/readme.txt");
    model.StartFolderSearch(dir.filePath("empty"), true);
    ASSERT_TRUE(WaitUntil([&] { return !model.IsSearching(); }));
    EXPECT_FALSE(model.IsProgressing());
    EXPECT_TRUE(model.Items().IsEmpty());
}

TEST_F(JoinerViewModelTest, AnOverlappingSearchKeepsAddingAfterTheFirstCompleted) {
    // Names are padded to two digits, t00 to t59. The sixty files give the first search work to do
    // while the second is started.
    for (int i = 0; i < 60; ++i)
        Mp3(QStringLiteral("big/t%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    Mp3("small/s.mp3");
    model.StartFolderSearch(dir.filePath("big"), true);
    model.StartFolderSearch(dir.filePath("small"), true);
    // Waits for the count, 60 + 1, and not for the end of a search, so tracks lost from either
    // search would make this fail.
    ASSERT_TRUE(WaitUntil([&] { return model.Items().Count() == 61; }));
    // Checked without a further wait: when the last track is in, the searching state must already
    // be off.
    EXPECT_FALSE(model.IsSearching());
    EXPECT_TRUE(model.CommandAddFolderWithoutSubFolders()->CanExecute());
}

TEST_F(JoinerViewModelTest, DropsKeepTheirOrderAndEnterNoSubfolder) {
    const QString first = Mp3("first.mp3");
    Mp3("dropped/in1.mp3");
    Mp3("dropped/in2.mp3");
    Junk("dropped/cover.jpg");
    Mp3("dropped/sub/deep.mp3");
    const QString last = Mp3("last.mp3");
    AddMp3s({"x.mp3", "y.mp3"});

    // The second argument is the track to insert before, here y.mp3. The dropped paths are taken
    // in the order given, and a folder puts its tracks at its own place among them.
    model.InsertDropped({first, dir.filePath("dropped"), dir.filePath("missing.mp3"), last},
                        model.Items().At(1));
    QStringList names = Names();
    // Two tracks were there, and first, in1, in2 and last came in. The file in the subfolder, the
    // picture and the missing file add nothing.
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names.mid(0, 1), QStringList{"x.mp3"});
    EXPECT_EQ(names[1], "first.mp3");
    // The two tracks of the folder may come in either order, so these alone are sorted; the places
    // around them are fixed.
    QStringList folder = names.mid(2, 2);
    folder.sort();
    EXPECT_EQ(folder, QStringList({"in1.mp3", "in2.mp3"}));
    EXPECT_EQ(names.mid(4), QStringList({"last.mp3", "y.mp3"}));
    // What was dropped and could not be added is named; the folder's picture is not.
    ASSERT_EQ(services.Messages().size(), 1);
    EXPECT_TRUE(services.Messages()[0].startsWith(
        QDir::toNativeSeparators(dir.filePath("missing.mp3")) + " could not be added"));
    // Tracks are QObjects and belong to one thread. Wherever a file was read, its track must end
    // up on the model's thread, or its signals and events would be handled on another.
    for (TrackItem* track : model.Items().Items())
        EXPECT_EQ(track->thread(), model.thread());

    // Without a target track the drop goes to the end.
    model.InsertDropped({Mp3("end.mp3")}, nullptr);
    EXPECT_EQ(Names().last(), "end.mp3");
    EXPECT_EQ(services.Messages().size(), 1);
}

TEST_F(JoinerViewModelTest, ADropOfManyFilesLoadsInOrderAndNamesEachFailure) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English)); // its plurals
    QStringList paths;
    // Every sixteenth file from the fifth on is refused, so d5, d21, d37 and d53: four fail and
    // sixty go in.
    for (int i = 0; i < 64; ++i)
        paths << (i % 16 == 5 ? Junk(QStringLiteral("d%1.mp3").arg(i))
                              : Mp3(QStringLiteral("d%1.mp3").arg(i)));
    model.InsertDropped(paths, nullptr);
    QStringList expected;
    for (int i = 0; i < 64; ++i) {
        if (i % 16 != 5)
            expected << QStringLiteral("d%1.mp3").arg(i);
    }
    // The names are compared unsorted, so files that finish loading out of turn must still be put
    // in by their place in the drop.
    EXPECT_EQ(Names(), expected);
    // One message, after the good files are in, with a line naming each refused file and why;
    // their folder is named once.
    ASSERT_EQ(services.Messages().size(), 1);
    const QStringList lines = services.Messages()[0].split('\n');
    EXPECT_EQ(lines[0], QStringLiteral("4 files in %1 could not be added to the track list:")
                            .arg(QDir::toNativeSeparators(dir.path())));
    // A heading, one line after it, and the four refused files from index 2 on.
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 4; ++i) {
        const QString line = lines[2 + i];
        EXPECT_TRUE(line.startsWith(QStringLiteral("d%1.mp3: ").arg(16 * i + 5)))
            << line.toStdString();
        // The name with its colon and space takes at most nine characters, as in "d53.mp3: ", so a
        // longer line must carry a reason.
        EXPECT_GT(line.size(), 12) << "with its reason";
        EXPECT_FALSE(line.contains(dir.path())) << line.toStdString();
    }
}

// Named in the one message with the rest of the drop, which goes in.
TEST_F(JoinerViewModelTest, AnUnreadableDroppedFolderIsNamedAndTheRestAdded) {
    Mp3("closed/a.mp3");
    const QString open = Mp3("open.mp3");
    const QString closed = dir.filePath("closed");
    // A temporary folder is made for its owner alone. The check below runs as another user, who
    // needs to enter this folder and list it, or everything would be refused and not just the
    // closed folder.
    QFile::setPermissions(dir.path(),
                          QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(open, QFile::permissions(open) | QFile::ReadOther);
    const auto closedPermissions = QFile::permissions(closed);
    // Taking all permissions away would not stop root, who can read the folder regardless. That is
    // why the check runs as nobody.
    QFile::setPermissions(closed, {});
    EXPECT_TRUE(Testing::PassesAsNobody([&] {
        // The conditions are joined into one result because the helper takes a yes or no from the
        // function it runs.
        model.InsertDropped({closed, open}, nullptr);
        const QStringList messages = services.Messages();
        return Names() == QStringList{"open.mp3"} && services.Errors().isEmpty() &&
               messages.size() == 1 && messages[0].contains(QDir::toNativeSeparators(closed)) &&
               messages[0].contains("cannot be read");
    }));
    // Given back so that the temporary folder can be emptied and removed at the end.
    QFile::setPermissions(closed, closedPermissions);
}

// Qt shows a name that is not valid UTF-8 with a replacement mark and cannot open the file by
// it: the folder's other tracks go in, with one message naming that file in its folder and why;
// given by that name (as a drop or the command line passes it) it is named the same way.
TEST_F(JoinerViewModelTest, AFileNamedInBytesThatAreNoValidTextIsNamedInOneMessage) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English));
    Mp3("music/a.mp3");
    const Testing::UndecodableNames names(dir.path());
    // The byte 0xFF does not occur in valid UTF-8. The helper returns the name as Qt shows it,
    // with the replacement mark, and no file of that name exists on disk.
    const QString shown = names.Place(Mp3("b.mp3"), "music/b\xff.mp3");
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    const QString reason = "its name is not valid UTF-8, so it cannot be opened by the name "
                           "shown; rename it to join it";

    model.StartFolderSearch(dir.filePath("music"), false);
    ASSERT_TRUE(WaitUntil([&] { return !model.IsSearching(); }));
    EXPECT_EQ(Names(), QStringList{"a.mp3"});
    ASSERT_EQ(services.Messages().size(), 1);
    // A single refused file gives its full path in the sentence, then an empty line and the
    // reason; the heading with a count is for several files.
    EXPECT_EQ(
        services.Messages()[0].toStdString(),
        (QDir::toNativeSeparators(shown) + " could not be added to the track list.\n\n" + reason)
            .toStdString());

    // Nothing on disk has this name, so "does not exist" would be the easy answer. The reason must
    // still speak of the name.
    model.InsertDropped({shown}, nullptr);
    ASSERT_EQ(services.Messages().size(), 2);
    EXPECT_TRUE(services.Messages()[1].endsWith(reason)) << services.Messages()[1].toStdString();
    EXPECT_EQ(Names(), QStringList{"a.mp3"});
}

// A drop and the window's command line name each path that gives no track, and why.
TEST_F(JoinerViewModelTest, ADropNamesEveryPathItCannotAdd) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English));
    const QString good = Mp3("good.mp3");
    // Real audio under a .txt name: the folder counts as holding no MP3 file because the extension
    // decides, not the content.
    Mp3("empty/notes.txt");
    const QString fifo = dir.filePath("pipe.mp3");
    // Opening a pipe to read waits until something writes to it. A load that opened this one would
    // hang, so it has to be refused by its kind beforehand.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.mp3");
    // A link to an endless device. It has to be judged by what it points to, since reading it
    // would not come to an end.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString text = Junk("notes.txt");
    model.InsertDropped({dir.filePath("gone.mp3"), fifo, zero, dir.filePath("empty"), text, good},
                        nullptr);
    EXPECT_EQ(Names(), QStringList{"good.mp3"});
    ASSERT_EQ(services.Messages().size(), 1);
    // Leaves out the heading and the line after it. The rest is sorted, so this test checks the
    // reasons and not their order.
    QStringList lines = services.Messages()[0].split('\n').mid(2);
    lines.sort();
    EXPECT_EQ(lines.join('\n').toStdString(),
              "empty: the folder holds no MP3 file\n"
              "gone.mp3: the file does not exist\n"
              "notes.txt: not an MP3 file (.mp3) or a playlist (.m3u, .m3u8)\n"
              "pipe.mp3: not a file\n"
              "zero.mp3: not a file");
}

// A playlist's entries go in in its order, wherever it is given; what it names and cannot be
// added is in the one message.
TEST_F(JoinerViewModelTest, APlaylistAddsItsEntriesInOrderAndNamesTheRest) {
    Mp3("list/b.mp3");
    const QString a = Mp3("a.mp3");
    const QString list = dir.filePath("list/tracks.m3u8");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three kinds of entry: b.mp3 is relative to the playlist's own folder, the second is a full
    // path, and ../gone.mp3 leads out of "list" to a file that does not exist. The line with # is
    // no entry.
    file.write("#EXTM3U\nb.mp3\n" + QFile::encodeName(a) + "\n../gone.mp3\n");
    // Closed before the model reads it, so that the buffered text is on disk.
    file.close();

    model.InsertDropped({list}, nullptr);
    EXPECT_EQ(Names(), QStringList({"b.mp3", "a.mp3"}));
    ASSERT_EQ(services.Messages().size(), 1);
    EXPECT_TRUE(
        services.Messages()[0].contains(QDir::toNativeSeparators(dir.filePath("gone.mp3"))));

    // The same playlist chosen in the dialog gives the same tracks and its own message, so a
    // playlist is opened up there just as in a drop.
    services.dialogs->openAnswers = {QStringList{list}};
    model.CommandAddFiles()->Execute();
    EXPECT_EQ(Names(), QStringList({"b.mp3", "a.mp3", "b.mp3", "a.mp3"}));
    EXPECT_EQ(services.Messages().size(), 2);
}

TEST_F(JoinerViewModelTest, OutputTagCommandsFillTheFieldsAndTurnAutoTagOff) {
    const QString path = Mp3("tagged.mp3");
    {
        // Lives in its own block, so the file is saved and closed before the model opens it.
        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        TagLib::PropertyMap properties;
        properties["TITLE"] = TagLib::StringList("Song");
        properties["ARTIST"] = TagLib::StringList(TagLib::String("Ann"));
        // A second value for the same property. The model shows several values joined by a comma
        // without a space, "Ann,Bob".
        properties["ARTIST"].append("Bob");
        properties["ALBUM"] = TagLib::StringList("Album");
        properties["DATE"] = TagLib::StringList("1999");
        properties["TRACKNUMBER"] = TagLib::StringList("7");
        properties["GENRE"] = TagLib::StringList(TagLib::String("Rock"));
        properties["GENRE"].append("Pop");
        properties["COMMENT"] = TagLib::StringList("Nice");
        file.setProperties(properties);
        ASSERT_TRUE(file.save());
    }
    // Run after each command that copies a tag. It includes AutoTag being off, because a tag
    // filled in by the user's command is not to be replaced automatically.
    const auto expectTag = [&](const char* what) {
        EXPECT_EQ(model.Title(), "Song") << what;
        EXPECT_EQ(model.Artist(), "Ann,Bob") << what;
        EXPECT_EQ(model.Album(), "Album") << what;
        EXPECT_EQ(model.Year(), 1999u) << what;
        EXPECT_EQ(model.Track(), 7u) << what;
        EXPECT_EQ(model.Genre(), "Rock,Pop") << what;
        EXPECT_EQ(model.Comment(), "Nice") << what;
        EXPECT_FALSE(model.AutoTag()) << what;
    };

    model.CommandCopyTagFromSelectedItem()->Execute(); // nothing selected: nothing changes
    EXPECT_TRUE(model.AutoTag());
    model.AddPaths({path});
    Select(0);
    model.CommandCopyTagFromSelectedItem()->Execute();
    expectTag("from the selected track");

    // Turned on again first, so that the check after the clearing shows that this command turned
    // it off too.
    model.SetAutoTag(true);
    model.CommandClearTag()->Execute();
    EXPECT_FALSE(model.AutoTag());
    for (const QString& text :
         {model.Title(), model.Artist(), model.Album(), model.Genre(), model.Comment()}) {
        EXPECT_TRUE(text.isEmpty());
        // Clearing leaves empty, non-null texts, the comment included, although in a new workspace
        // the comment is null.
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_EQ(model.Year(), 0u);
    EXPECT_EQ(model.Track(), 0u);

    model.SetAutoTag(true);
    services.dialogs->openAnswers = {std::nullopt, QStringList{path}};
    model.CommandCopyTagFromFile()->Execute(); // cancelled
    // A cancelled dialog changes neither the option nor the fields.
    EXPECT_TRUE(model.AutoTag());
    EXPECT_TRUE(model.Title().isEmpty());
    model.CommandCopyTagFromFile()->Execute();
    expectTag("from a file");
    // The second request is looked at because the first was the cancelled one. A tag comes from
    // one file, so several cannot be chosen.
    EXPECT_FALSE(services.dialogs->openRequests[1].Multiselect);

    // CopyTagFrom, as the merge uses it, leaves AutoTag alone.
    model.SetAutoTag(true);
    model.CopyTagFrom(*model.Items().At(0));
    EXPECT_TRUE(model.AutoTag());
}

TEST_F(JoinerViewModelTest, ATagFileThatCannotBeOpenedIsReported) {
    services.dialogs->openAnswers = {QStringList{dir.filePath("gone.mp3")}};
    model.CommandCopyTagFromFile()->Execute();
    // A tag file that fails is reported as an error, not as a message like the files refused for
    // the list.
    ASSERT_EQ(services.Errors().size(), 1);
    EXPECT_TRUE(services.Errors()[0].contains("gone.mp3"));
    // The option is left on when the copy fails, so it must not be turned off before the file has
    // been read.
    EXPECT_TRUE(model.AutoTag());
}

TEST_F(JoinerViewModelTest, TheSummaryFollowsEveryKindOfListChange) {
    const Testing::InstalledTranslators english(QLocale(QLocale::English)); // its plurals
    model.AddPaths({Mp3("three.mp3", ThreeMinuteFrames)});
    TrackItem* track = model.Items().At(0);
    const qint64 size = track->FileEntry.size();
    // The expected texts come from the same formatters the program uses, so the test checks the
    // sums and not the notation.
    EXPECT_EQ(model.TotalSize(), FileSizeConverter::FormatSize(size));
    EXPECT_EQ(model.TotalTime(), TimeFormat::FormatTime(track->Time()));
    EXPECT_EQ(model.ResultTime(), TimeFormat::FormatTime(track->RoundedTime()));
    EXPECT_EQ(model.ItemCountText(), "1 track");
    EXPECT_EQ(model.CheckedItemCountText(), "1 checked");

    track->SetStartTime(TimeSpan::FromSeconds(60));
    track->SetEndTime(TimeSpan::FromSeconds(120));
    // Trimming leaves the total time alone: it counts whole tracks, while the result time counts
    // what is kept, here 120 − 60 seconds.
    EXPECT_EQ(model.TotalTime(), TimeFormat::FormatTime(track->Time()));
    EXPECT_EQ(model.ResultTime(), "0:01:00.000");
    // A start after the end is refused by the merge, and adds nothing.
    track->SetStartTime(TimeSpan::FromSeconds(150));
    // From 150 to 120 seconds would be −30. It counts as zero and must not be taken off the other
    // tracks' time.
    EXPECT_EQ(model.ResultTime(), "0:00:00.000");

    // Sizes and times add up the checked tracks alone, while the count of tracks includes the
    // unchecked ones.
    track->SetChecked(false);
    EXPECT_EQ(model.TotalSize(), FileSizeConverter::FormatSize(0));
    EXPECT_EQ(model.TotalTime(), TimeFormat::FormatTime(TimeSpan::Zero()));
    EXPECT_EQ(model.ResultTime(), TimeFormat::FormatTime(TimeSpan::Zero()));
    EXPECT_EQ(model.ItemCountText(), "1 track");
    EXPECT_EQ(model.CheckedItemCountText(), "0 checked");

    AddMp3s({"b.mp3", "c.mp3"});
    model.CommandClear()->Execute();
    EXPECT_EQ(model.TotalSize(), FileSizeConverter::FormatSize(0));
    EXPECT_EQ(model.TotalTime(), TimeFormat::FormatTime(TimeSpan::Zero()));
    EXPECT_EQ(model.ItemCountText(), "0 tracks");
    EXPECT_EQ(model.CheckedItemCountText(), "0 checked");
}

// With the gaps closed, the result time is the plan's, as tessellon-join -n says it: less the
// frames of each join that closes, which follows the order, the trims at the joins and the option.
TEST_F(JoinerViewModelTest, TheResultTimeLeavesOutTheGapsThatAreClosed) {
    QStringList paths;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        paths << dir.filePath(name);
        // Three files alike, each with a header that states its padding. The model needs these
        // figures to know how much silence lies at a join.
        Mp3Builder()
            .XingFrame({.info = true, .frames = 400, .lameTag = true, .padding = 700})
            .Frames(400)
            .WriteTo(paths.back());
    }
    model.AddPaths(paths);
    const QString plain = model.ResultTime();
    EXPECT_EQ(plain, model.TotalTime());
    // Asks for the plan of a real merge each time it is called, so the text can be compared with
    // what the merge would give for the list as it is now.
    const auto planned = [&] {
        JoinPlan plan = model.PlanMerge(model.Items().Items(), QString(), false);
        return TimeFormat::FormatTime(plan.OutputTime());
    };
    const TimeSpan one = model.Items().At(0)->Time();
    const TimeSpan total = one + one + one;
    Properties::Settings::Default().SetCloseGaps(true);
    // The settings are shared by the whole program. The guard puts the option back even when an
    // ASSERT leaves the test early, or later tests would run with gaps closed.
    const auto reset = qScopeGuard([] { Properties::Settings::Default().SetCloseGaps(false); });
    // Padding and delay of 1276 samples: two frames out of each join.
    const TimeSpan twoFrames = FrameIndex::UnitsToTime(2 * FrameIndex::UnitsPerFrame(1152, 44100));
    // The new time does not have to be there when the setting returns, so the test lets events run
    // until the text changes.
    ASSERT_TRUE(WaitUntil([&] { return model.ResultTime() != plain; }));
    EXPECT_EQ(model.ResultTime(), planned());
    // Three tracks have two joins, and each loses two frames, 2 × 1152 / 44100 or about 52 ms.
    EXPECT_EQ(model.ResultTime(), TimeFormat::FormatTime(total - twoFrames - twoFrames));
    // A start cut at a join closes it on the cut: the padding and the samples decoded before the
    // cut come to less than a frame here.
    model.Items().At(1)->SetStartTime(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(WaitUntil([&] { return model.ResultTime() == planned(); }));
    const TimeSpan cut = total - TimeSpan::FromSeconds(1);
    const TimeSpan oneFrame = FrameIndex::UnitsToTime(FrameIndex::UnitsPerFrame(1152, 44100));
    // The cut is at the start of the second track, so the first join now loses one frame and the
    // second still two.
    EXPECT_EQ(model.ResultTime(), TimeFormat::FormatTime(cut - twoFrames - oneFrame));
    Properties::Settings::Default().SetCloseGaps(false);
    ASSERT_TRUE(WaitUntil([&] { return model.ResultTime() == planned(); }));
    // With the option off no frames are left out, and the cut of one second is all that is missing
    // from the total.
    EXPECT_EQ(model.ResultTime(), TimeFormat::FormatTime(cut));
}

// The totals kept change by change equal those computed from the whole list.
TEST_F(JoinerViewModelTest, TheKeptSummaryEqualsTheRecomputedOneAfterAnyChanges) {
    // Lengths run from 20 to 69 frames, about 0.5 to 1.8 seconds, so that mixing up two tracks
    // changes the sums.
    for (int i = 0; i < 8; ++i)
        model.AddPaths({Mp3(QStringLiteral("r%1.mp3").arg(i), 20 + 7 * i)});
    // A fixed seed, and a generator whose numbers the C++ standard fixes, so a failing step comes
    // back at every run.
    std::mt19937 random(7);
    for (int step = 0; step < 200; ++step) {
        auto& items = model.Items();
        const int count = items.Count();
        // Guards against a remainder by zero on an empty list. The cases below then check the
        // count before they use the position.
        const int pick = count ? static_cast<int>(random() % count) : 0;
        switch (random() % 6) {
        case 0:
            if (count)
                items.At(pick)->SetChecked(!items.At(pick)->Checked());
            break;
        case 1:
            // Starts go up to 1999 ms, longer than any of the tracks, so starts past the end occur
            // as well.
            if (count)
                items.At(pick)->SetStartTime(TimeSpan::FromMilliseconds(random() % 2000));
            break;
        case 2:
            if (count)
                items.Remove(items.At(pick));
            break;
        case 3:
            // Adds one of the eight files again, whether or not it is in the list, so duplicates
            // occur and the list fills up after removals.
            model.AddPaths({dir.filePath(QStringLiteral("r%1.mp3").arg(random() % 8))});
            break;
        case 4:
            // Moving needs two tracks. The target is the next place, and the last track wraps
            // round to the first.
            if (count > 1)
                items.Move(pick, (pick + 1) % count);
            break;
        case 5:
            // One in ten of these, so about one step in sixty, or the list would hardly grow
            // between clearings.
            if (random() % 10 == 0)
                items.Clear();
            break;
        }
        // Must be read before UpdateSummary, which computes the same properties from the whole
        // list and would overwrite the kept ones.
        const QStringList kept = {model.TotalSize(), model.TotalTime(), model.ResultTime(),
                                  model.ItemCountText(), model.CheckedItemCountText()};
        model.UpdateSummary();
        const QStringList recomputed = {model.TotalSize(), model.TotalTime(), model.ResultTime(),
                                        model.ItemCountText(), model.CheckedItemCountText()};
        // Stops at the first difference and names the step, since later steps would start from
        // totals just put right.
        ASSERT_EQ(kept, recomputed) << "step " << step;
    }
}

TEST_F(JoinerViewModelTest, SummaryTextsNotifyOnlyWhenTheyChange) {
    AddMp3s({"a.mp3"});
    notified.clear();
    // Computing everything anew gives the same texts, and equal texts raise nothing.
    model.UpdateSummary();
    EXPECT_TRUE(notified.isEmpty());
    model.Items().At(0)->SetChecked(false);
    EXPECT_TRUE(notified.contains("TotalSize"));
    EXPECT_TRUE(notified.contains("CheckedItemCountText"));
    // Unchecking alters the size and the checked count but not the number of tracks, so that text
    // stays quiet.
    EXPECT_FALSE(notified.contains("ItemCountText"));
}

// A line per track, which reads back to the same list: a name holding a line break is
// written as a URI, so that it cannot add entries of its own.
TEST_F(JoinerViewModelTest, ExportedPlaylistsReadBackToTheSameList) {
    // Written as it is, the second name would take three lines, the last of them an entry
    // "evil.mp3". The third holds a carriage return, and the fourth has characters that mean
    // something in playlists and URIs.
    AddMp3s({"a.mp3", "one\n#EXTINF:1,evil\nevil.mp3", "c\r.mp3", "d #%20 ü.mp3"});
    // This file really exists, so a stray entry would load and show up in the comparison instead
    // of being refused.
    Mp3("evil.mp3");
    model.CommandExportSecond()->Execute();
    ASSERT_EQ(services.clipboard.size(), 1);
    const QStringList lines = services.clipboard[0].split('\n', Qt::SkipEmptyParts);
    // Four tracks, four lines: the line breaks inside names have added none.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], model.Items().At(0)->FullName());
    EXPECT_TRUE(lines[1].startsWith("file:///")) << lines[1].toStdString();
    // A # inside the path, a %20 and a letter outside ASCII do not call for a URI. The path is
    // written plainly, and %20 must not turn into a space when read back.
    EXPECT_EQ(lines[3], model.Items().At(3)->FullName());

    QStringList exported;
    for (TrackItem* track : model.Items().Items())
        exported << track->FullName();
    const QString list = dir.filePath("exported.m3u");
    services.dialogs->saveAnswers = {list};
    model.CommandExport()->Execute();
    // Emptied so that what is compared below comes from the file alone.
    model.Items().Clear();
    model.AddPaths({list});
    QStringList read;
    for (TrackItem* track : model.Items().Items())
        read << track->FullName();
    EXPECT_EQ(read, exported);
    EXPECT_TRUE(services.Messages().isEmpty());
}

TEST_F(JoinerViewModelTest, PropertiesAndTheSystemPlayerGetTheTracksFiles) {
    AddMp3s({"a.mp3", "b.mp3", "c.mp3"});
    EXPECT_FALSE(model.CommandShowFileProperties()->CanExecute());
    EXPECT_FALSE(model.CommandPlayInSystemPlayer()->CanExecute());
    // With several tracks selected, the properties are shown for each in list order.
    model.SetSelectedItems(model.Items().Items());
    model.CommandShowFileProperties()->Execute();
    EXPECT_EQ(services.properties.size(), 3);
    EXPECT_EQ(services.properties[2], model.Items().At(2)->FullName());

    TrackItem* second = model.Items().At(1);
    // A trimmed track still goes to the system player as its own whole file; the trim is not
    // applied.
    second->SetStartTime(TimeSpan::FromMilliseconds(200));
    Select(1);
    model.CommandShowFileProperties()->Execute();
    model.CommandPlayInSystemPlayer()->Execute();
    EXPECT_EQ(services.properties.size(), 4);
    EXPECT_EQ(services.opened, QStringList{second->FullName()});

    QFile::remove(second->FullName());
    model.CommandPlayInSystemPlayer()->Execute();
    // The track is still in the list though its file is gone. The player command reports this and
    // hands nothing on, so the count of opened files stays at one.
    ASSERT_EQ(services.Errors().size(), 1);
    EXPECT_TRUE(services.Errors()[0].contains("b.mp3"));
    EXPECT_EQ(services.opened.size(), 1);
}

TEST_F(JoinerViewModelTest, ShellFailuresAreReportedAndLaunchFailuresIgnored) {
    AddMp3s({"a.mp3"});
    Select(0);
    services.shellFails = true;
    model.CommandShowFileProperties()->Execute();
    model.CommandOpenSecond()->Execute();
    model.CommandOpen()->Execute();
    // Three commands met a failing shell, but there are two errors: one of the failures is passed
    // over in silence.
    EXPECT_EQ(services.Errors().size(), 2);
    model.CommandPlayInSystemPlayer()->Execute();
    // The player's failure is reported, which makes the third error.
    EXPECT_EQ(services.Errors().size(), 3);
}

// A window that records what the view model asks of it.
struct RecordingView final : IView {
    explicit RecordingView(JoinerViewModel& model) : model(model) {}
    // Raises the closing step at once, within the call, as a window does when it closes. The log
    // entry comes first so that the order of the two can be checked.
    void CloseView() override {
        log << "close";
        model.RaiseClosing();
    }
    // Stands for the rows as the window shows them, which may be in another order than the model's
    // list.
    QList<QObject*> GetRowItems() const override { return rows; }
    JoinerViewModel& model;
    QStringList log;
    QList<QObject*> rows;
};

TEST_F(JoinerViewModelTest, ExitClosesTheWindowThenTheClosingStepCancelsTheSearch) {
    // Enough files to keep the search busy while the exit comes. None is an MP3, so no track is
    // added.
    for (int i = 0; i < 200; ++i)
        Junk(QStringLiteral("many/t%1.txt").arg(i));
    RecordingView view(model);
    model.SetView(&view);
    // Looks at the search at the moment of closing, to show that it is still running then and was
    // not stopped earlier by the command.
    QObject::connect(&model, &ViewModelBase::Closing, [&] {
        view.log << (model.IsSearching() ? "closing while searching" : "closing");
    });
    model.StartFolderSearch(dir.filePath("many"), true);
    model.CommandExit()->Execute();
    EXPECT_EQ(view.log, QStringList({"close", "closing while searching"}));
    // After closing, the model has let go of its view, so it cannot call a window that is gone.
    EXPECT_EQ(model.GetView<IView>(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return !model.IsSearching(); }));
    EXPECT_EQ(model.PlayingItem(), nullptr);
}

TEST_F(JoinerViewModelTest, TheShownOrderComesFromTheBoundWindow) {
    AddMp3s({"a.mp3", "b.mp3", "c.mp3"});
    model.Items().At(1)->SetChecked(false);
    // Without a window the list's own order is used.
    EXPECT_EQ(model.SortedCheckedItems(),
              QList<TrackItem*>({model.Items().At(0), model.Items().At(2)}));
    RecordingView view(model);
    // The rows are in reverse and include the unchecked b.mp3. The result must take the order from
    // here and still leave that track out.
    view.rows = {model.Items().At(2), model.Items().At(1), model.Items().At(0)};
    model.SetView(&view);
    EXPECT_EQ(model.SortedCheckedItems(),
              QList<TrackItem*>({model.Items().At(2), model.Items().At(0)}));
}

TEST_F(JoinerViewModelTest, HelpShowsTheProgramsHelp) {
    model.CommandHelp()->Execute();
    EXPECT_EQ(services.Infos().size(), 1);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation

namespace Corvane::Tessellon::Presentation {
namespace {

// The real-world files, loaded on all cores at once (TagLib and our reader on many threads),
// give exactly what loading them one after the other gives.
// Rows show the estimate of their first frames until the walks on the pool report.
void FinishWalks() {
    // The order matters: waiting first means every walk has handed in its report, and processing
    // events then delivers the reports to the rows. The other way round, a late report would be
    // left undelivered.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// A header that promises ten times the frames the file holds: the row shows its word, marked as
// an estimate, until the walk gives the true length to the row and the summary. A small file is
// read whole at once.
TEST(JoinerViewModelWalks, ARowShowsTheEstimateUntilTheWalkEnds) {
    TestApplication();
    ScriptedServices services;
    QTemporaryDir dir;
    const QString small = dir.filePath("small.mp3");
    const QString large = dir.filePath("promises more.mp3");
    // At 48 kHz a frame of 1152 samples lasts exactly 24 ms, so the times are whole: 10,000 frames
    // promise 240,000 ms, 1000 hold 24,000 ms and 100 hold 2,400 ms.
    const Testing::FrameFormat format{.sampleRate = 48000};
    Mp3Builder()
        .XingFrame({.info = true, .frames = 10'000}, format)
        .Frames(100, format)
        .WriteTo(small);
    Mp3Builder()
        .XingFrame({.info = true, .frames = 10'000}, format)
        .Frames(1000, format)
        .WriteTo(large);
    // If the file were no larger than this limit it would be read at once, and there would be no
    // estimate to see.
    ASSERT_GT(QFileInfo(large).size(), TrackItem::SmallFile);
    JoinerViewModel model;
    model.AddPaths({small, large});
    ASSERT_EQ(model.Items().Count(), 2);
    EXPECT_FALSE(model.Items().Items().front()->IsTimeEstimated());
    TrackItem& track = *model.Items().Items().back();
    const TimeSpan promised = TimeSpan::FromMilliseconds(240'000);
    const TimeSpan held = TimeSpan::FromMilliseconds(24'000);
    // No events have been processed since the files were added, so even a walk that has ended
    // cannot have changed the row yet.
    ASSERT_TRUE(track.IsTimeEstimated()) << "the walk reports through the event loop";
    EXPECT_EQ(track.Time(), promised);
    EXPECT_EQ(track.TimeText(), "~" + TimeFormat::FormatTime(promised));
    FinishWalks();
    EXPECT_FALSE(track.IsTimeEstimated());
    EXPECT_EQ(track.Time(), held);
    EXPECT_EQ(track.TimeText(), TimeFormat::FormatTime(held));
    // The track is not trimmed, so its end moves with the corrected length and does not stay at
    // the promised 240 seconds.
    EXPECT_EQ(track.EndTime(), held);
    // 24,000 + 2,400 ms: the summary has taken up the corrected length as well.
    EXPECT_EQ(model.TotalTime(), TimeFormat::FormatTime(held + TimeSpan::FromMilliseconds(2'400)));
}

TEST(JoinerViewModelCorpus, ADropLoadsTheSameTracksAsLoadingThemOneByOne) {
    TestApplication();
    QStringList paths;
    QDirIterator files(Testing::CorpusDir(), {"*.mp3", "*.MP3"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    if (paths.isEmpty())
        GTEST_SKIP() << Testing::MissingCorpus();
    // The iterator promises no order. Sorting gives both loads the same list and makes a
    // difference easy to find.
    paths.sort();

    // Puts what a row shows into one line per track, so that a difference names its file. The time
    // text carries the mark of an estimate, so the walks must be finished before this is called.
    const auto describe = [](JoinerViewModel& model) {
        QStringList lines;
        for (TrackItem* track : model.Items().Items())
            lines << QStringList{track->FullName(),
                                 QString::number(track->BitRate()),
                                 QString::number(track->SampleRate()),
                                 track->TimeText(),
                                 track->Title(),
                                 track->Artist(),
                                 track->Genre(),
                                 track->Comment()}
                         .join('|');
        return lines;
    };
    QStringList dropped, oneByOne, droppedMessages, oneByOneMessages;
    {
        // Each load has its own services and model in a block of its own, so the messages of the
        // two are kept apart.
        ScriptedServices services;
        JoinerViewModel model;
        model.InsertDropped(paths, nullptr);
        FinishWalks();
        dropped = describe(model);
        droppedMessages = services.Messages();
    }
    {
        ScriptedServices services;
        JoinerViewModel model;
        model.AddPaths(paths);
        FinishWalks();
        oneByOne = describe(model);
        oneByOneMessages = services.Messages();
    }
    // Two empty lists would be equal too, so this makes sure that enough tracks were loaded for
    // the comparison to mean something.
    EXPECT_GT(dropped.size(), 10);
    EXPECT_EQ(dropped, oneByOne);
    EXPECT_EQ(droppedMessages, oneByOneMessages);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation

namespace Corvane::Tessellon::Presentation {
namespace {

// A saved list opened again: order, checks, trims and tag come back; what is missing,
// unreadable, or changed while trimmed, is named in one message and the rest go in.
TEST_F(JoinerViewModelTest, AListOpenedAgainRestoresTheWorkAndNamesWhatItCannot) {
    AddMp3s({"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"});
    model.Items().At(1)->SetChecked(false);
    // b.mp3 and c.mp3 are trimmed. The first stays as it was on disk and the second is changed
    // later, which gives the two outcomes for a trimmed track.
    for (int i : {1, 2})
        model.Items().At(i)->SetStartTime(TimeSpan::FromMilliseconds(200));
    model.SetAutoTag(false);
    model.SetAlbumArtist("Various");
    model.SetDisc(3);
    model.SetCover(CoverSource::None);
    const QString list = dir.filePath("work.tessellon");
    model.SaveListTo(list);

    ASSERT_TRUE(QFile::remove(dir.filePath("e.mp3")));      // missing
    Mp3Builder().Frames(80).WriteTo(dir.filePath("c.mp3")); // changed, trimmed
    Mp3Builder().Frames(80).WriteTo(dir.filePath("d.mp3")); // changed, untrimmed: kept
    model.Items().Clear();
    // Both are set away from the saved values, so the checks below show that opening the list
    // brought those back.
    model.SetAutoTag(true);
    model.SetCover(CoverSource::FirstTrack);
    model.OpenListFrom(list);

    EXPECT_EQ(Names(), QStringList({"a.mp3", "b.mp3", "d.mp3"}));
    EXPECT_FALSE(model.Items().At(1)->Checked());
    EXPECT_EQ(model.Items().At(1)->StartTime(), TimeSpan::FromMilliseconds(200));
    EXPECT_FALSE(model.AutoTag());
    EXPECT_EQ(model.AlbumArtist(), "Various");
    EXPECT_EQ(model.Disc(), 3u);
    EXPECT_EQ(model.Cover(), CoverSource::None);
    ASSERT_EQ(services.Messages().size(), 1);
    const QString message = services.Messages()[0];
    // The line break before the name shows that the entry starts its own line, with the name and
    // no folder.
    EXPECT_TRUE(message.contains("\nc.mp3: changed since the list was saved"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("\ne.mp3: the file does not exist")) << message.toStdString();
    // d.mp3 has changed as well, but without a trim there are no positions that could be wrong, so
    // it goes in and is not named.
    EXPECT_FALSE(message.contains("d.mp3")) << message.toStdString();

    // Not ours: refused by name, and the list stays as it is.
    const QString other = Junk("other.tessellon");
    // A file that is no list ends in an exception, not in the message for refused tracks. It must
    // be thrown before the present list is cleared, as the check below shows.
    EXPECT_THROW(model.OpenListFrom(other), Failure);
    EXPECT_EQ(Names(), QStringList({"a.mp3", "b.mp3", "d.mp3"}));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
