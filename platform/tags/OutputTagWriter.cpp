// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/OutputTagWriter.h"

#include "platform/framework/Failure.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <taglib/chapterframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tableofcontentsframe.h>
#include <taglib/textidentificationframe.h>

namespace Corvane::Tessellon::Presentation {

namespace {

using TagLib::ID3v2::Frame;
using TagLib::ID3v2::Tag;

// Writing the output tag in the temporary folder failed; a full folder is the likely cause,
// and said only when it is so.
[[noreturn]] void FailTemporary(const QString& firstTrack, const QString& why) {
    const QString full = TemporaryFile::FullFolder();
    const QString reason = !full.isEmpty()
                               ? full
                               : OutputTagWriter::tr("in the temporary folder %1: %2")
                                     .arg(QDir::toNativeSeparators(QDir::tempPath()), why);
    //: %1 says why: "the temporary folder ... is full", or "in the temporary folder ...: ...".
    Fail(firstTrack,
         OutputTagWriter::tr("the output tag cannot be made from its tag; %1").arg(reason));
}

std::unique_ptr<TagLib::MPEG::File> Open(const QString& path) {
    auto file = std::make_unique<TagLib::MPEG::File>(QFile::encodeName(path).constData(), false);
    if (!file->isValid() || file->readOnly())
        Fail(path, OutputTagWriter::tr("cannot be opened to write its tag"));
    if (file->firstFrameOffset() < 0)
        Fail(path, OutputTagWriter::tr("no MPEG audio frame found, so no tag is written"));
    return file;
}

void SetText(Tag& tag, const char* id, const QStringList& values) {
    tag.removeFrames(id);
    if (values.isEmpty())
        return;
    auto* frame = new TagLib::ID3v2::TextIdentificationFrame(id, TagLib::String::UTF8);
    TagLib::StringList texts;
    for (const QString& value : values)
        texts.append(ToTagString(value));
    frame->setText(texts);
    tag.addFrame(frame);
}

QStringList Single(const QString& text) {
    return text.isEmpty() ? QStringList() : QStringList{text};
}

QStringList Number(quint32 value) {
    return value == 0 ? QStringList() : QStringList{QString::number(value)};
}

// The comment is the comment frame without a description. Described ones stay beside a comment;
// an empty comment removes them too, since TagLib reads the first of them as the comment then.
void SetComment(Tag& tag, const QString& text) {
    if (text.isEmpty()) {
        tag.removeFrames("COMM");
        return;
    }
    TagLib::ByteVector language("eng");
    for (Frame* frame : TagLib::ID3v2::FrameList(tag.frameList("COMM"))) {
        auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame);
        if (comment && comment->description().isEmpty()) {
            language = comment->language();
            tag.removeFrame(comment);
        }
    }
    auto* frame = new TagLib::ID3v2::CommentsFrame(TagLib::String::UTF8);
    frame->setLanguage(language);
    frame->setText(ToTagString(text));
    tag.addFrame(frame);
}

bool IsReplayGain(const Frame* frame) {
    const auto* text = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
    return text && text->description().upper().startsWith("REPLAYGAIN_");
}

// A player's loudness and gapless notes: the latter holds the first track's sample count, at
// which such a player would end the joined file.
bool IsPlayerGainOrLength(const Frame* frame) {
    const auto* comment = dynamic_cast<const TagLib::ID3v2::CommentsFrame*>(frame);
    return comment &&
           (comment->description() == "iTunNORM" || comment->description() == "iTunSMPB");
}

// They tell the first track's length, loudness and chapters, not the joined file's.
void DropFirstTrackFrames(Tag& tag) {
    for (const char* id : {"TLEN", "RVA2", "CHAP", "CTOC"})
        tag.removeFrames(id);
    for (Frame* frame : TagLib::ID3v2::FrameList(tag.frameList("TXXX")))
        if (IsReplayGain(frame))
            tag.removeFrame(frame);
    for (Frame* frame : TagLib::ID3v2::FrameList(tag.frameList("COMM")))
        if (IsPlayerGainOrLength(frame))
            tag.removeFrame(frame);
}

// Players and ffmpeg misread an embedded frame of more than 127 bytes in an ID3v2.4 tag and drop
// its chapter; a longer title is cut to fit, at a character, and ends in an ellipsis.
TagLib::String ChapterTitle(const QString& title) {
    constexpr qsizetype MaxBytes = 126; // and the encoding byte
    if (title.toUtf8().size() <= MaxBytes)
        return ToTagString(title);
    const QString ellipsis(QChar(0x2026));
    QString cut = title;
    while (!cut.isEmpty() && (cut + ellipsis).toUtf8().size() > MaxBytes)
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return ToTagString(cut + ellipsis);
}

TagLib::ByteVector ChapterId(qsizetype index) {
    return TagLib::ByteVector(QByteArray("chp").append(QByteArray::number(index)).constData());
}

// A chapter per track and one ordered top-level table of them, as players look for it.
void AddChapters(Tag& tag, const QList<JoinedAudioTag::Chapter>& chapters) {
    if (chapters.isEmpty())
        return;
    TagLib::ByteVectorList children;
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const JoinedAudioTag::Chapter& c = chapters[i];
        auto* title = new TagLib::ID3v2::TextIdentificationFrame("TIT2", TagLib::String::UTF8);
        title->setText(ChapterTitle(c.Title));
        TagLib::ID3v2::FrameList embedded;
        embedded.append(title);
        tag.addFrame(new TagLib::ID3v2::ChapterFrame(ChapterId(i), c.StartMs, c.EndMs,
                                                     c.StartOffset, c.EndOffset, embedded));
        children.append(ChapterId(i));
    }
    auto* contents = new TagLib::ID3v2::TableOfContentsFrame("toc", children);
    contents->setIsTopLevel(true);
    contents->setIsOrdered(true);
    tag.addFrame(contents);
}

void AddUserText(Tag& tag, const char* description, const QString& text) {
    auto* frame = new TagLib::ID3v2::UserTextIdentificationFrame(TagLib::String::UTF8);
    frame->setDescription(description);
    frame->setText(ToTagString(text));
    tag.addFrame(frame);
}

// ReplayGain 2.0 as players read it from ID3v2, in texts of one width whatever the numbers, so
// that a tag written before the loudness is known keeps its size.
void AddLoudness(Tag& tag, const std::optional<JoinedAudioTag::Loudness>& gain) {
    if (!gain)
        return;
    AddUserText(tag, "REPLAYGAIN_TRACK_GAIN",
                QString::asprintf("%+06.2f dB", std::clamp(gain->GainDb, -99.99, 99.99)));
    AddUserText(tag, "REPLAYGAIN_TRACK_PEAK",
                QString::asprintf("%.6f", std::clamp(gain->Peak, 0.0, 9.999999)));
}

void Apply(Tag& tag, const OutputTag& fields, const JoinedAudioTag& audio) {
    SetText(tag, "TIT2", Single(fields.Title));
    SetText(tag, "TPE1", fields.Performers);
    SetText(tag, "TALB", Single(fields.Album));
    SetText(tag, "TCON", fields.Genres);
    SetText(tag, "TDRC", Number(fields.Year));
    SetText(tag, "TRCK", Number(fields.Track));
    SetComment(tag, fields.Comment);
    DropFirstTrackFrames(tag);
    AddChapters(tag, audio.Chapters);
    AddLoudness(tag, audio.Gain);
}

QString Described(const Frame& frame) {
    const QString size = FileSizeConverter::FormatSize(frame.size());
    if (frame.frameID() == "APIC")
        //: A part of a tag that was left out: %1 is its size, as "2.00 MiB".
        return OutputTagWriter::tr("a picture of %1").arg(size);
    //: A part of a tag that was left out: %1 is its ID3v2 frame's name, as "PRIV", %2 its size.
    return OutputTagWriter::tr("a %1 frame of %2")
        .arg(QString::fromLatin1(frame.frameID().data(), int(frame.frameID().size())), size);
}

void LeaveOutOversizedFrames(Tag& tag, QStringList* leftOut) {
    std::vector<Frame*> frames(tag.frameList().begin(), tag.frameList().end());
    std::uint64_t total = 0;
    for (const Frame* frame : frames)
        total += frame->size() + Frame::headerSize(4);
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame* a, const Frame* b) { return a->size() > b->size(); });
    for (Frame* frame : frames) {
        if (total <= OutputTagWriter::MaxTagSize)
            return;
        total -= frame->size() + Frame::headerSize(4);
        if (leftOut)
            leftOut->append(Described(*frame));
        tag.removeFrame(frame);
    }
}

void Save(TagLib::MPEG::File& file, const QString& path) {
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                   TagLib::File::DoNotDuplicate))
        Fail(path, OutputTagWriter::tr("cannot write its tag"));
}

} // namespace

void OutputTagWriter::Write(const QString& path, const OutputTag& tag, const JoinedAudioTag& audio,
                            QStringList* leftOut) {
    InstallLatin1Handlers();
    const auto file = Open(path);
    Apply(*file->ID3v2Tag(true), tag, audio);
    LeaveOutOversizedFrames(*file->ID3v2Tag(), leftOut);
    Save(*file, path);
}

namespace {

// The first track's header data and first frames, enough for TagLib to find the audio.
void WriteHead(const QString& firstTrack, const QString& head) {
    constexpr int Frames = 3;
    QFile out(head);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Mp3FileReader reader(firstTrack);
    const auto write = [&](std::span<const std::uint8_t> bytes) {
        written = written &&
                  out.write(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    };
    write(reader.GetHeaderData());
    for (int i = 0; i < Frames; ++i) {
        const auto frame = reader.ReadNextFrame();
        if (!frame)
            break;
        write(frame->RawData());
    }
    if (!written || !out.flush())
        FailTemporary(firstTrack, out.errorString());
}

} // namespace

// The tag is written into a small file of the first track's header data and first frames, so
// that the join can put it before the frames: written after them, a tag that outgrows the old
// one's room would make TagLib rewrite the whole joined file. The small file has no name the
// user knows: failures name the first track.
std::vector<std::uint8_t> OutputTagWriter::RenderHeaderData(const QString& firstTrack,
                                                            const OutputTag& tag,
                                                            const JoinedAudioTag& audio,
                                                            QStringList* leftOut) {
    const auto head = TemporaryFile::Create(QStringLiteral("mp3"));
    WriteHead(firstTrack, head->FileName());
    try {
        Write(head->FileName(), tag, audio, leftOut);
        return Mp3FileReader(head->FileName()).GetHeaderData();
    } catch (const std::runtime_error&) {
        FailTemporary(firstTrack, tr("TagLib could not write it"));
    }
}

} // namespace Corvane::Tessellon::Presentation
