// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/ReadOnlyTagFile.h"

#include "platform/mp3/Id3v2Header.h"
#include "platform/tags/BoundedTag.h"

#include <QFile>
#include <taglib/id3v2framefactory.h>
#include <taglib/mpegfile.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// The leading tag, rewritten by BoundedTag, when TagLib may not read it as it is.
std::optional<BoundedTag> Rewritten(TagLib::FileStream& stream) {
    const TagLib::ByteVector start = stream.readBlock(Id3v2Header::Size);
    const auto header =
        Id3v2Header::Parse({reinterpret_cast<const std::uint8_t*>(start.data()), start.size()});
    stream.seek(0);
    if (!header || !BoundedTag::MayNeedRewrite(header->BodySize, header->Flags))
        return std::nullopt;
    const TagLib::ByteVector tag = stream.readBlock(Id3v2Header::Size + header->BodySize);
    stream.seek(0);
    return BoundedTag::Of({reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size()});
}

} // namespace

ReadOnlyTagFile::ReadOnlyTagFile(const QString& path)
    : stream_(QFile::encodeName(path).constData(), true) {
    if (!stream_.isOpen())
        return;
    if (const auto bounded = Rewritten(stream_)) {
        // The rewritten tag alone: a tag at the file's end is not looked for then.
        cut_ = std::make_unique<TagLib::ByteVectorStream>(TagLib::ByteVector(
            reinterpret_cast<const char*>(bounded->Bytes.data()), unsigned(bounded->Bytes.size())));
        ref_ = TagLib::FileRef(
            new TagLib::MPEG::File(cut_.get(), TagLib::ID3v2::FrameFactory::instance(), false));
        return;
    }
    ref_ = TagLib::FileRef(&stream_, false);
}

} // namespace Corvane::Tessellon::Presentation
