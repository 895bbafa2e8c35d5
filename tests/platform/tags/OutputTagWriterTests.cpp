// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"
#include "platform/tags/CoverImage.h"
#include "platform/tags/OutputTagReader.h"
#include "platform/tags/OutputTagWriter.h"
#include "tests/support/Mp3Builder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <taglib/attachedpictureframe.h>
#include <taglib/chapterframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/relativevolumeframe.h>
#include <taglib/tableofcontentsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tpropertymap.h>

namespace Corvane::Tessellon::Presentation {

// Writes tags into freshly built MP3 files with OutputTagWriter and checks the result through
// OutputTagReader, through TagLib and, for covers, with outside tools where they are installed.
// Untagged and Tagged supply the files, the second with frames that must survive a write beside
// frames that must not. AudioOf strips the tag, so that the audio can be compared on its own.
// PrintTo shows tags in failure messages and stands outside the unnamed namespace, where
// GoogleTest's argument-dependent lookup would not find it.
void PrintTo(const OutputTag& tag, std::ostream* out) {
    *out << '{' << tag.Title.toStdString() << " | " << tag.Performers.join('/').toStdString()
         << " | " << tag.Album.toStdString() << " | " << tag.Year << " | " << tag.Track << " | "
         << tag.Genres.join('/').toStdString() << " | " << tag.Comment.toStdString() << '}';
}

namespace {

using Testing::Mp3Builder;

// A file that cannot be opened reads as empty, just as an empty one does.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes after the ID3v2 tag the file starts with, or all bytes when there is none.
QByteArray AudioOf(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    if (!bytes.startsWith("ID3"))
        return bytes;
    // Starts with the ten header bytes, which the stored size leaves out. The size has 7 bits in
    // each of bytes 6 to 9, shifted by 21, 14, 7 and 0: the bytes 0 0 2 1 mean 257, so the audio
    // starts at 267. Padding is part of that size and is skipped too.
    qsizetype size = 10;
    for (int i = 6; i < 10; ++i)
        size += qsizetype(bytes[i] & 0x7F) << (7 * (9 - i));
    return bytes.mid(size);
}

// TagLib takes a plain char string as Latin-1, so expected texts beyond ASCII have to name their
// encoding.
TagLib::String Text(const char* utf8) {
    return TagLib::String(utf8, TagLib::String::UTF8);
}

// Each test gets its own temporary folder, so the fixed file names in the tests cannot clash.
class OutputTagWriterTest : public testing::Test {
protected:
    // An MP3 file of frames frames and no tag.
    QString Untagged(const QString& name, int frames = 40) {
        const QString path = dir_.filePath(name);
        Mp3Builder().XingFrame({.frames = std::uint32_t(frames)}).Frames(frames).WriteTo(path);
        return path;
    }

    // A first track's tag as players and taggers leave it, saved as ID3v2.3.
    QString Tagged(const QString& name, int frames = 40) {
        const QString path = Untagged(name, frames);
        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
        tag.setTitle("Old title");
        tag.setArtist("Old artist");
        tag.setComment("Old comment");
        // The tag takes ownership of every frame passed to addFrame, so none of them is deleted
        // here.
        auto* picture = new TagLib::ID3v2::AttachedPictureFrame;
        picture->setMimeType("image/png");
        picture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        // No real image, only bytes that are easy to recognise when they come back.
        picture->setPicture(TagLib::ByteVector(3000, 'p'));
        tag.addFrame(picture);
        // A length in milliseconds, which is true of the first track but not of what is joined
        // from it.
        auto* length = new TagLib::ID3v2::TextIdentificationFrame("TLEN");
        length->setText("1045");
        tag.addFrame(length);
        // The two ReplayGain names differ in case, so both spellings are put to the test; MOOD is
        // the one that has to stay.
        for (const char* description : {"REPLAYGAIN_TRACK_GAIN", "replaygain_album_peak", "MOOD"}) {
            auto* text = new TagLib::ID3v2::UserTextIdentificationFrame;
            text->setDescription(description);
            text->setText("-6.5 dB");
            tag.addFrame(text);
        }
        auto* gain = new TagLib::ID3v2::RelativeVolumeFrame;
        gain->setIdentification("track");
        gain->setVolumeAdjustment(-3.0f);
        tag.addFrame(gain);
        // Only "Notes" is a remark of the user's; the other two hold a player's gapless and volume
        // data. The comment set above has an empty description and so is a fourth COMM frame.
        for (const char* description : {"Notes", "iTunSMPB", "iTunNORM"}) {
            auto* notes = new TagLib::ID3v2::CommentsFrame;
            notes->setDescription(description);
            notes->setText("kept");
            tag.addFrame(notes);
        }
        // Start and end are in milliseconds; 0xFFFFFFFF in the byte offsets means that the times
        // are to be used instead.
        tag.addFrame(new TagLib::ID3v2::ChapterFrame("ch0", 0, 500, 0xFFFFFFFF, 0xFFFFFFFF));
        tag.addFrame(new TagLib::ID3v2::ChapterFrame("ch1", 500, 1045, 0xFFFFFFFF, 0xFFFFFFFF));
        TagLib::ByteVectorList chapters;
        chapters.append("ch0");
        chapters.append("ch1");
        auto* contents = new TagLib::ID3v2::TableOfContentsFrame("toc", chapters);
        tag.addFrame(contents);
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(
            file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3));
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(OutputTagWriterTest, EveryFieldReadsBackExactly) {
    const struct {
        const char* name;
        OutputTag written;
        std::optional<OutputTag> read; // when it differs from what was written
    } cases[] = {
        {"plain", {"Title", {"Artist"}, "Album", 2024, 7, {"Rock"}, "Comment"}, std::nullopt},
        {"markup and quotes",
         {"<b>Bold</b> & \"quoted\"",
          {"<i>A</i>"},
          "'single' <album>",
          1,
          1,
          {"<Genre>"},
          "<a href=\"x\">link</a> &amp;"},
         {}},
        {"outside Latin-1",
         {QStringLiteral("Ελληνικά 日本語 🎵"),
          {QStringLiteral("Пётр Ильич")},
          QStringLiteral("Ærø ½ €"),
          1999,
          12,
          {QStringLiteral("Ποπ")},
          QStringLiteral("Zeilen\nmit Umbruch ✓")},
         {}},
        {"several performers and genres",
         {"T", {"One", "Two", " Three"}, "", 0, 0, {"Rock", "Jazz"}, ""},
         {}},
        {"a value with commas stays one value",
         {"T", {"Earth, Wind & Fire"}, "", 0, 0, {"Funk, Soul"}, ""},
         {}},
        {"no values, zeros and empty texts", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty read, written as std::nullopt or {}, means that the tag must come back just as
        // it was written.
        const OutputTag expected = c.read.value_or(c.written);
        // Both files are built anew for each case. The tagged one shows that old values are
        // replaced, and in the case without values that "Old title", "Old artist" and "Old
        // comment" are cleared.
        for (const QString& path : {Untagged("new.mp3"), Tagged("old.mp3")}) {
            OutputTagWriter::Write(path, c.written);
            EXPECT_EQ(OutputTagReader::Read(path), expected) << path.toStdString();
        }
    }
}

// The join writes the tag before it knows the chapters' places and the loudness, and rewrites it
// in the same room afterwards: only numbers change, so the size must not.
TEST_F(OutputTagWriterTest, ChaptersAndLoudnessKeepTheHeaderDataSizeWhateverTheirNumbers) {
    const QString first = Tagged("first.mp3");
    const OutputTag tag{"T", {"A"}, "", 0, 0, {}, ""};
    // 17 bytes of UTF-8 for the eight Greek letters and the space, then 200 more: far too long for
    // the limit checked below.
    const QString longTitle = QStringLiteral("Κεφάλαιο ") + QString(200, QLatin1Char('x'));
    // Puts one number into all four numeric fields of each of three chapters, whose titles are
    // empty, quoted and overlong.
    const auto audio = [&](quint32 number, double gain, double peak) {
        JoinedAudioTag made;
        for (const QString& title : {QString(), QStringLiteral("Say \"hi\""), longTitle})
            made.Chapters.append({title, number, number, number, number});
        made.Gain = JoinedAudioTag::Loudness{gain, peak};
        return made;
    };
    // All zeros, as a caller would pass them before the real places and loudness are known.
    const auto before = OutputTagWriter::RenderHeaderData(first, tag, audio(0, 0, 0));
    // The first set has ten-digit numbers near the top of quint32 and a two-digit negative gain;
    // the second has small numbers and more decimals. A number written at its natural length would
    // change the size.
    for (const auto& found : {audio(4'000'000'000u, -99.5, 1.25), audio(7, 12.3456, 0.5)})
        EXPECT_EQ(OutputTagWriter::RenderHeaderData(first, tag, found).size(), before.size());

    const QString out = Untagged("out.mp3");
    OutputTagWriter::Write(out, tag, audio(7, -3.456, 0.987654321));
    TagLib::MPEG::File file(QFile::encodeName(out).constData());
    const TagLib::PropertyMap properties = file.properties();
    // The gain has a sign, two digits before the point and two after, so -3.456 becomes -03.46 and
    // takes the same room as -99.50.
    EXPECT_EQ(properties["REPLAYGAIN_TRACK_GAIN"], TagLib::StringList("-03.46 dB"));
    // The peak is held to six decimals: 0.987654321 is stored as 0.987654.
    EXPECT_EQ(properties["REPLAYGAIN_TRACK_PEAK"], TagLib::StringList("0.987654"));
    const TagLib::ID3v2::FrameList chapters = file.ID3v2Tag()->frameList("CHAP");
    ASSERT_EQ(chapters.size(), 3u);
    // The third chapter is the one with the overlong title.
    const auto* last = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(chapters[2]);
    const TagLib::ByteVector title = last->embeddedFrameListMap()["TIT2"].front()->render();
    // Ten bytes of frame header and at most 127 of content, the encoding byte among them. Up to
    // 127, a synchsafe size and a plain one are the same bytes, so a reader of either kind finds
    // the same end.
    EXPECT_LE(title.size(), 10u + 127u) << "what ffmpeg reads in an ID3v2.4 chapter";
    // The cut takes the end of the title; its Greek start must come through whole.
    EXPECT_TRUE(last->embeddedFrameListMap()["TIT2"].front()->toString().startsWith(
        TagLib::String("Κεφάλαιο xxx", TagLib::String::UTF8)));
    const auto* contents = dynamic_cast<TagLib::ID3v2::TableOfContentsFrame*>(
        file.ID3v2Tag()->frameList("CTOC").front());
    EXPECT_TRUE(contents->isTopLevel() && contents->isOrdered());
    EXPECT_EQ(contents->entryCount(), 3u);
}

TEST_F(OutputTagWriterTest, WritesId3v24WithUtf8TextAndSeveralValues) {
    // The file starts out as ID3v2.3, so the version checked below also shows that an older tag is
    // converted.
    const QString path = Tagged("first.mp3");
    OutputTagWriter::Write(path, {"Título", {"A", "B"}, "Álbum", 2001, 3, {"Pop", "Ska"}, "Ça va"});
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    const TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
    EXPECT_EQ(tag.header()->majorVersion(), 4u);
    for (const char* id : {"TIT2", "TPE1", "TALB", "TCON"}) {
        SCOPED_TRACE(id);
        // Exactly one frame for each id: the old one is replaced, and several values share a frame
        // instead of getting one each.
        ASSERT_EQ(tag.frameList(id).size(), 1u);
        const TagLib::ID3v2::Frame* frame = tag.frameList(id).front();
        if (const auto* text = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame)) {
            EXPECT_EQ(text->textEncoding(), TagLib::String::UTF8);
        }
    }
    const auto* performers =
        dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(tag.frameList("TPE1").front());
    EXPECT_EQ(performers->fieldList(), TagLib::StringList(TagLib::String("A")).append("B"));
    // The empty description marks the plain comment, as opposed to "Notes", which is in the file
    // too.
    const auto* comment = TagLib::ID3v2::CommentsFrame::findByDescription(&tag, "");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->textEncoding(), TagLib::String::UTF8);
    EXPECT_EQ(comment->text(), Text("Ça va"));
}

TEST_F(OutputTagWriterTest, KeepsWhatTheFieldsDoNotTouchAndDropsWhatHeldForTheFirstTrackOnly) {
    const QString path = Tagged("first.mp3");
    OutputTagWriter::Write(path, {"New", {"New artist"}, "", 0, 0, {}, "New comment"});
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    const TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();

    ASSERT_EQ(tag.frameList("APIC").size(), 1u);
    const auto* picture =
        dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(tag.frameList("APIC").front());
    EXPECT_EQ(picture->picture(), TagLib::ByteVector(3000, 'p'));
    EXPECT_EQ(picture->mimeType(), "image/png");
    // The find function asks for a non-const tag, hence the const_cast; nothing is changed through
    // it.
    const TagLib::ID3v2::UserTextIdentificationFrame* mood =
        TagLib::ID3v2::UserTextIdentificationFrame::find(const_cast<TagLib::ID3v2::Tag*>(&tag),
                                                         "MOOD");
    ASSERT_NE(mood, nullptr);
    const auto* notes = TagLib::ID3v2::CommentsFrame::findByDescription(&tag, "Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "kept");

    for (const char* id : {"TLEN", "RVA2", "CHAP", "CTOC"})
        EXPECT_TRUE(tag.frameList(id).isEmpty()) << id;
    // The one left is MOOD, so both ReplayGain texts are gone whatever their case.
    EXPECT_EQ(tag.frameList("TXXX").size(), 1u) << "ReplayGain left";
    // The two are "Notes" and the new comment, which has taken the place of the old one with the
    // empty description.
    EXPECT_EQ(tag.frameList("COMM").size(), 2u) << "a player's gain or length left";
    EXPECT_EQ(tag.title(), "New");
    EXPECT_EQ(tag.comment(), "New comment");
}

// The audio after the tag stays byte for byte, whether the new tag fits the old one's room or
// not, and in a file large enough for the room to grow in place as in one too small for that.
TEST_F(OutputTagWriterTest, LeavesTheAudioFramesAsTheyWere) {
    // Takes 4096 bytes where "Old comment" took eleven.
    const QString longComment = QString(4096, QLatin1Char('c'));
    const struct {
        const char* name;
        bool tagged;
        int frames;
        QString comment;
    } cases[] = {
        {"fits the old room", true, 40, "short"},
        {"outgrows a small file's room", true, 40, longComment},
        {"outgrows a large file's room", true, 6000, longComment},
        {"a large file without a tag", false, 6000, longComment},
        {"a small file without a tag", false, 40, "short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.tagged ? Tagged("in.mp3", c.frames) : Untagged("in.mp3", c.frames);
        // Taken before the write. As AudioOf goes by the size in the tag header, the comparison
        // holds even when the audio has moved within the file.
        const QByteArray audio = AudioOf(path);
        const OutputTag tag{"T", {"A", "B"}, "Al", 2020, 2, {"G"}, c.comment};
        OutputTagWriter::Write(path, tag);
        EXPECT_EQ(AudioOf(path), audio);
        EXPECT_EQ(OutputTagReader::Read(path), tag);
        // Written twice, the same tag takes the same room.
        const qint64 size = QFileInfo(path).size();
        OutputTagWriter::Write(path, tag);
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

TEST_F(OutputTagWriterTest, AFileThatIsNoMp3FailsNamingIt) {
    const QString path = dir_.filePath("notes.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, 'x'));
    file.close();
    // One target exists but holds no MP3 frames in spite of its name; the other does not exist at
    // all.
    for (const QString& target : {path, dir_.filePath("gone.mp3")}) {
        try {
            OutputTagWriter::Write(target, {"T"});
            // Reached only when Write returns without throwing, which would pass unnoticed
            // otherwise.
            ADD_FAILURE() << "wrote a tag into " << target.toStdString();
        } catch (const std::runtime_error& error) {
            // The message must hold the full path, so that a user can tell which file failed.
            EXPECT_NE(QString(error.what()).indexOf(target), -1) << error.what();
        }
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation

namespace Corvane::Tessellon::Presentation {
namespace {

// A 1 x 1 PNG image.
const QByteArray Png = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// Gives an empty text when the tool is not installed, which the callers take as the sign to leave
// out their checks. A tool that does run gets up to 30 seconds.
QString ToolOutput(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Adds cover files to the fixture above and a way to look at single frames of a written file.
class OutputTagCoverTest : public OutputTagWriterTest {
protected:
    // The QFile closes when the function returns, so the content is on disk before anyone uses the
    // path.
    QString File(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The list holds pointers to frames that belong to the opened file, so file_ keeps that file
    // alive. The next call replaces it, and lists from earlier calls must not be used after that.
    TagLib::ID3v2::FrameList Frames(const QString& path, const char* id) {
        file_ = std::make_unique<TagLib::MPEG::File>(QFile::encodeName(path).constData());
        return file_->ID3v2Tag(true)->frameList(id);
    }
    std::unique_ptr<TagLib::MPEG::File> file_;
};

// Written as TPE2, TPOS and APIC, as TagLib, mutagen and ffprobe read them (each where installed).
TEST_F(OutputTagCoverTest, AlbumArtistDiscAndACoverFileReadBackEverywhere) {
    const QString path = Tagged("joined.mp3");
    // Fields that are not named keep their defaults. The cover is a PNG under a .jpg name, so a
    // type taken from the name would show up as wrong below.
    const OutputTag tag{.Title = "T",
                        .AlbumArtist = "Vårious",
                        .Disc = 2,
                        .Cover = CoverSource::File,
                        .CoverFile = File("cover.jpg", Png)};
    OutputTagWriter::Write(path, tag);

    const OutputTag read = OutputTagReader::Read(path);
    EXPECT_EQ(read.AlbumArtist, "Vårious");
    EXPECT_EQ(read.Disc, 2u);
    const TagLib::ID3v2::FrameList pictures = Frames(path, "APIC");
    ASSERT_EQ(pictures.size(), 1u) << "the first track's picture gave way";
    const auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
    EXPECT_EQ(picture->mimeType(), "image/png") << "by the content, not the name";
    EXPECT_EQ(picture->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    // The image is embedded byte for byte, not encoded anew.
    EXPECT_EQ(QByteArray(picture->picture().data(), int(picture->picture().size())), Png);

    // Mutagen's own tool, of the Debian package python3-mutagen.
    if (const QString mutagen = ToolOutput("mutagen-inspect", {path}); !mutagen.isEmpty()) {
        EXPECT_TRUE(mutagen.contains("TPE2=Vårious")) << mutagen.toStdString();
        EXPECT_TRUE(mutagen.contains("TPOS=2")) << mutagen.toStdString();
        EXPECT_TRUE(mutagen.contains("APIC=") && mutagen.contains("image/png"))
            << mutagen.toStdString();
    }
    // The picture shows up in ffprobe as a stream of its own, with the codec png and the
    // attached_pic mark. The option nw=1 leaves out the section lines, so that the output is plain
    // key=value lines.
    if (const QString probe = ToolOutput("ffprobe", {"-v", "error", "-show_entries",
                                                     "format_tags:stream=codec_name:stream_"
                                                     "disposition=attached_pic",
                                                     "-of", "default=nw=1", path});
        !probe.isEmpty()) {
        EXPECT_TRUE(probe.contains("TAG:album_artist=Vårious")) << probe.toStdString();
        EXPECT_TRUE(probe.contains("TAG:disc=2")) << probe.toStdString();
        EXPECT_TRUE(probe.contains("codec_name=png") && probe.contains("attached_pic=1"))
            << probe.toStdString();
    }
}

TEST_F(OutputTagCoverTest, TheFirstTracksPicturesStayOrGoAsAsked) {
    // Each choice is paired with the number of APIC frames that must remain of the one Tagged puts
    // in.
    for (const auto& [cover, pictures] :
         {std::pair{CoverSource::FirstTrack, 1u}, std::pair{CoverSource::None, 0u}}) {
        const QString path = Tagged("joined.mp3");
        OutputTagWriter::Write(path, {.Title = "T", .Cover = cover});
        EXPECT_EQ(Frames(path, "APIC").size(), pictures);
        // Closes the file before it is removed and built again under the same name.
        file_.reset();
        QFile::remove(path);
    }
}

// Refused naming the image, before anything is written; the file's name says nothing.
TEST_F(OutputTagCoverTest, ACoverThatIsNoImageOrTooLargeIsRefusedByName) {
    QByteArray huge = Png;
    // Keeps the PNG's start and grows to one byte over the limit, so the size alone is at fault.
    huge.resize(CoverImage::MaxBytes + 1);
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {File("text.jpg", "not a picture at all, only words"), "not an image in JPEG, PNG"},
        {File("empty.png", ""), "not an image in JPEG, PNG"},
        {File("huge.png", huge), "the picture has 16,777,217 bytes, more than the 16,777,216 (16 MiB)"},
        {dir_.filePath("missing.png"), "the file does not exist"},
        {dir_.path(), "not a file"},
    };
    const QString path = Tagged("joined.mp3");
    // Compared with the file's bytes after all the refused calls, to prove that a bad cover is
    // found before the MP3 is touched.
    const QByteArray before = ReadAll(path);
    for (const auto& c : cases) {
        const OutputTag tag{.Title = "T", .Cover = CoverSource::File, .CoverFile = c.path};
        // Writing, rendering only the header, and the check on its own must all refuse a cover
        // with the same path and reason. The lambdas hold references to the loop's variables and
        // are run within the same pass.
        for (const auto& write : std::initializer_list<std::function<void()>>{
                 [&] { OutputTagWriter::Write(path, tag); },
                 [&] { OutputTagWriter::RenderHeaderData(path, tag); },
                 [&] { CoverImage::Check(c.path); }}) {
            try {
                write();
                ADD_FAILURE() << "accepted " << c.path.toStdString();
            } catch (const Failure& failure) {
                // The path is the image's and not the MP3's, although two of the three calls were
                // given both.
                EXPECT_EQ(failure.Path(), c.path);
                // Only the start is compared, so the reason may go on with further detail.
                EXPECT_TRUE(failure.Reason().startsWith(c.reason))
                    << failure.Reason().toStdString();
            }
        }
    }
    EXPECT_EQ(ReadAll(path), before);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
