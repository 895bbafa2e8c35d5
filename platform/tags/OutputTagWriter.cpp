#include "platform/tags/OutputTagWriter.h"

#include "platform/framework/Failure.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"

#include <QFile>
#include <memory>
#include <stdexcept>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

namespace Corvane::Tessellon::Presentation {

namespace {

using TagLib::ID3v2::Frame;
using TagLib::ID3v2::Tag;

std::unique_ptr<TagLib::MPEG::File> Open(const QString& path) {
    auto file = std::make_unique<TagLib::MPEG::File>(QFile::encodeName(path).constData(), false);
    if (!file->isValid() || file->readOnly())
        Fail(path, "cannot be opened to write its tag");
    if (file->firstFrameOffset() < 0)
        Fail(path, "no MPEG audio frame found, so no tag is written");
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

void Apply(Tag& tag, const OutputTag& fields) {
    SetText(tag, "TIT2", Single(fields.Title));
    SetText(tag, "TPE1", fields.Performers());
    SetText(tag, "TALB", Single(fields.Album));
    SetText(tag, "TCON", fields.Genres());
    SetText(tag, "TDRC", Number(fields.Year));
    SetText(tag, "TRCK", Number(fields.Track));
    SetComment(tag, fields.Comment);
    DropFirstTrackFrames(tag);
}

void Save(TagLib::MPEG::File& file, const QString& path) {
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                   TagLib::File::DoNotDuplicate))
        Fail(path, "cannot write its tag");
}

} // namespace

void OutputTagWriter::Write(const QString& path, const OutputTag& tag) {
    InstallLatin1Handlers();
    const auto file = Open(path);
    Apply(*file->ID3v2Tag(true), tag);
    Save(*file, path);
}

// The tag is written into a small file of the first track's header data and first frames, so
// that the join can put it before the frames: written after them, a tag that outgrows the old
// one's room would make TagLib rewrite the whole joined file.
std::vector<std::uint8_t> OutputTagWriter::RenderHeaderData(const QString& firstTrack,
                                                            const OutputTag& tag) {
    constexpr int Frames = 3; // enough for TagLib to find the audio
    const std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(QStringLiteral("mp3"));
    {
        QFile head(copy->FileName());
        if (!head.open(QIODevice::WriteOnly))
            Fail(firstTrack, "cannot make a temporary file to write the tag");
        Mp3FileReader reader(firstTrack);
        const auto header = reader.GetHeaderData();
        head.write(reinterpret_cast<const char*>(header.data()),
                   static_cast<qint64>(header.size()));
        for (int i = 0; i < Frames; ++i) {
            const auto frame = reader.ReadNextFrame();
            if (!frame)
                break;
            head.write(reinterpret_cast<const char*>(frame->RawData().data()),
                       static_cast<qint64>(frame->RawData().size()));
        }
        if (!head.flush())
            Fail(firstTrack, "cannot make a temporary file to write the tag");
    }
    Write(copy->FileName(), tag);
    return Mp3FileReader(copy->FileName()).GetHeaderData();
}

} // namespace Corvane::Tessellon::Presentation
