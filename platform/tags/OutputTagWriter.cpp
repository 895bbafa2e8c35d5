// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/OutputTagWriter.h"

#include "platform/framework/Failure.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/mp3/Id3v2Header.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/BoundedTag.h"
#include "platform/tags/CoverImage.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <taglib/attachedpictureframe.h>
#include <taglib/chapterframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tableofcontentsframe.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>

namespace Corvane::Tessellon::Presentation {

namespace {

using TagLib::ID3v2::Frame;
using TagLib::ID3v2::Tag;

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

// Read before the tag is made, so that its failure names the image.
std::optional<CoverImage> CoverOf(const OutputTag& fields) {
    if (fields.Cover != CoverSource::File)
        return std::nullopt;
    return CoverImage::Read(fields.CoverFile);
}

// The first track's pictures stay as they are; another cover takes their place.
void SetCover(Tag& tag, CoverSource source, const std::optional<CoverImage>& image) {
    if (source == CoverSource::FirstTrack)
        return;
    tag.removeFrames("APIC");
    if (!image)
        return;
    auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
    frame->setTextEncoding(TagLib::String::UTF8);
    frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    frame->setMimeType(ToTagString(image->MimeType));
    frame->setPicture(TagLib::ByteVector(image->Data.constData(), unsigned(image->Data.size())));
    tag.addFrame(frame);
}

void Apply(Tag& tag, const OutputTag& fields, const std::optional<CoverImage>& cover,
           const JoinedAudioTag& audio) {
    SetText(tag, "TIT2", Single(fields.Title));
    SetText(tag, "TPE1", fields.Performers);
    SetText(tag, "TALB", Single(fields.Album));
    SetText(tag, "TCON", fields.Genres);
    SetText(tag, "TDRC", Number(fields.Year));
    SetText(tag, "TRCK", Number(fields.Track));
    SetText(tag, "TPE2", Single(fields.AlbumArtist));
    SetText(tag, "TPOS", Number(fields.Disc));
    SetComment(tag, fields.Comment);
    SetCover(tag, fields.Cover, cover);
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

// The largest few by name and the rest as a count: a tag of thousands of frames left out
// makes one line, not a line of megabytes.
void Describe(const std::vector<const Frame*>& frames, std::uint64_t bytes, QStringList* leftOut) {
    constexpr std::size_t Named = 3;
    for (std::size_t i = 0; i < frames.size() && i < Named; ++i) {
        leftOut->append(Described(*frames[i]));
        bytes -= frames[i]->size() + Frame::headerSize(4);
    }
    if (frames.size() > Named)
        //: A part of a tag that was left out: %1 counts frames, as "2,497", %2 is their size.
        leftOut->append(OutputTagWriter::tr("%1 more frames of %2")
                            .arg(QLocale().toString(qulonglong(frames.size() - Named)),
                                 FileSizeConverter::FormatSize(qint64(bytes))));
}

void LeaveOutOversizedFrames(Tag& tag, QStringList* leftOut) {
    std::vector<Frame*> frames(tag.frameList().begin(), tag.frameList().end());
    std::uint64_t total = 0;
    for (const Frame* frame : frames)
        total += frame->size() + Frame::headerSize(4);
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame* a, const Frame* b) { return a->size() > b->size(); });
    std::vector<const Frame*> removed;
    std::uint64_t removedBytes = 0;
    for (Frame* frame : frames) {
        if (total <= OutputTagWriter::MaxTagSize)
            break;
        const std::uint64_t bytes = frame->size() + Frame::headerSize(4);
        total -= bytes;
        removedBytes += bytes;
        removed.push_back(frame);
    }
    if (leftOut)
        Describe(removed, removedBytes, leftOut);
    for (const Frame* frame : removed)
        tag.removeFrame(const_cast<Frame*>(frame));
}

void Save(TagLib::MPEG::File& file, const QString& path) {
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                   TagLib::File::DoNotDuplicate))
        Fail(path, OutputTagWriter::tr("cannot write its tag"));
}

void Render(TagLib::MPEG::File& file, const QString& path, const OutputTag& tag,
            const std::optional<CoverImage>& cover, const JoinedAudioTag& audio,
            QStringList* leftOut) {
    Apply(*file.ID3v2Tag(true), tag, cover, audio);
    LeaveOutOversizedFrames(*file.ID3v2Tag(), leftOut);
    Save(file, path);
}

} // namespace

void OutputTagWriter::Write(const QString& path, const OutputTag& tag, const JoinedAudioTag& audio,
                            QStringList* leftOut) {
    InstallLatin1Handlers();
    const std::optional<CoverImage> cover = CoverOf(tag);
    Render(*Open(path), path, tag, cover, audio, leftOut);
}

namespace {

// The first track's header data and first frames, enough for TagLib to find the audio, with
// the tag cut to what TagLib can read in bounded time and memory. Read into one buffer, which
// TagLib's frames then share: a huge picture is held once until it is left out.
struct Head {
    TagLib::ByteVector Bytes;
    std::size_t FramesSize = 0;
};

std::span<const std::uint8_t> Span(const TagLib::ByteVector& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

TagLib::ByteVector HeaderData(const QString& firstTrack, const Mp3FileReader& reader) {
    QFile file(firstTrack);
    TagLib::ByteVector bytes(unsigned(reader.HeaderDataLength()), '\0');
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(bytes.data(), bytes.size()) != qint64(bytes.size()))
        Fail(firstTrack, OutputTagWriter::tr("cannot read: %1").arg(file.errorString()));
    return bytes;
}

Head ReadHead(const QString& firstTrack, QStringList* leftOut) {
    constexpr int Frames = 3;
    Mp3FileReader reader(firstTrack);
    Head head{.Bytes = HeaderData(firstTrack, reader)};
    const auto claimed = Id3v2Header::Parse(Span(head.Bytes));
    // Bytes after the tag, or before the first frame without one, are no part of a tag and
    // would keep readers from the output's header frame.
    if (!claimed)
        head.Bytes.clear();
    else if (claimed->TagSize() < std::int64_t(head.Bytes.size()))
        head.Bytes.resize(unsigned(claimed->TagSize()));
    if (claimed && claimed->TagSize() > std::int64_t(head.Bytes.size())) {
        // The reader found the audio inside what the tag claims: the tag is no tag to copy.
        head.Bytes.clear();
        if (leftOut)
            //: A part of a tag that was left out: all of it. %1 counts bytes.
            leftOut->append(OutputTagWriter::tr("all of it, since it claims %1 bytes, past the "
                                                "end of the file")
                                .arg(claimed->TagSize()));
    } else if (const auto bounded = BoundedTag::Of(Span(head.Bytes))) {
        head.Bytes = TagLib::ByteVector(reinterpret_cast<const char*>(bounded->Bytes.data()),
                                        unsigned(bounded->Bytes.size()));
        if (leftOut && bounded->FramesLeftOut > 0)
            //: A part of a tag that was left out: %1 counts frames, %2 is their size, %3 the
            //: frames kept.
            leftOut->append(OutputTagWriter::tr("%1 frames of %2 past its first %3")
                                .arg(QLocale().toString(bounded->FramesLeftOut),
                                     FileSizeConverter::FormatSize(bounded->BytesLeftOut),
                                     QLocale().toString(BoundedTag::MaxFrames)));
        if (leftOut && bounded->DamagedAt)
            //: A part of a tag that was left out. %1 counts bytes.
            leftOut->append(OutputTagWriter::tr("what follows byte %1 of its frames, where a "
                                                "frame claims more bytes than the tag holds")
                                .arg(*bounded->DamagedAt));
    }
    for (int i = 0; i < Frames; ++i) {
        const auto frame = reader.ReadNextFrame();
        if (!frame)
            break;
        const auto raw = frame->RawData();
        head.Bytes.append(
            TagLib::ByteVector(reinterpret_cast<const char*>(raw.data()), unsigned(raw.size())));
        head.FramesSize += raw.size();
    }
    return head;
}

// Whether bytes begin with an ID3v2 tag that is more than padding.
bool HoldsFrames(const TagLib::ByteVector& bytes) {
    const auto header = Id3v2Header::Parse(Span(bytes));
    return header && header->BodySize > 0 && bytes.size() > unsigned(Id3v2Header::Size) &&
           bytes[Id3v2Header::Size] != 0;
}

} // namespace

// The tag is made in memory, on the first track's header data and first frames, so that the
// join can put it before the frames: written after them, a tag that outgrows the old one's room
// would make TagLib rewrite the whole joined file. Failures name the first track.
std::vector<std::uint8_t> OutputTagWriter::RenderHeaderData(const QString& firstTrack,
                                                            const OutputTag& tag,
                                                            const JoinedAudioTag& audio,
                                                            QStringList* leftOut) {
    InstallLatin1Handlers();
    const std::optional<CoverImage> cover = CoverOf(tag);
    Head head = ReadHead(firstTrack, leftOut);
    const bool holdsFrames = HoldsFrames(head.Bytes);
    TagLib::ByteVectorStream stream(head.Bytes);
    head.Bytes.clear();
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || file.firstFrameOffset() < 0)
        Fail(firstTrack, tr("no MPEG audio frame found, so no tag is written"));
    if (leftOut && holdsFrames && (!file.ID3v2Tag() || file.ID3v2Tag()->frameList().isEmpty()))
        //: A part of a tag that was left out: all of it.
        leftOut->append(tr("all of it, since its frames cannot be read"));
    try {
        Render(file, firstTrack, tag, cover, audio, leftOut);
    } catch (const std::runtime_error&) {
        Fail(firstTrack, tr("the output tag cannot be made from its tag"));
    }
    const TagLib::ByteVector& rendered = *stream.data();
    return {rendered.begin(), rendered.end() - std::ptrdiff_t(head.FramesSize)};
}

} // namespace Corvane::Tessellon::Presentation
