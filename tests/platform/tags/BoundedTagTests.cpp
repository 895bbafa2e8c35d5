// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/BoundedTag.h"

#include <gtest/gtest.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Builds ID3v2 tags byte by byte for versions 2.2 to 2.4 and checks how BoundedTag::Of cuts them
// down to MaxFrames frames. Size encodes the length fields, Tag puts a whole tag together from a
// Case, and TagLib then parses the bounded bytes as an independent reader. The tests cover tags
// over and under the limit, a frame with a false size, and bytes that hold no complete tag.
struct Case {
    const char* name;
    int version;
    std::uint8_t flags;
};

// Writes size with the highest byte first, using 7 bits of each byte when synchsafe and 8
// otherwise. In four bytes, 300 becomes 0 0 2 44 synchsafe (2 * 128 + 44) and 0 0 1 44 plain.
std::vector<std::uint8_t> Size(std::uint32_t size, int bytes, bool synchsafe) {
    std::vector<std::uint8_t> field;
    for (int i = bytes - 1; i >= 0; --i)
        field.push_back(
            std::uint8_t(synchsafe ? (size >> (7 * i)) & 0x7F : (size >> (8 * i)) & 0xFF));
    return field;
}

// A title, then count frames of one "x" each, as the version writes them; an extended header
// and a tag-wide unsynchronisation where the flags say so, with an 0xFF in every frame.
std::vector<std::uint8_t> Tag(const Case& c, int count) {
    const bool v2 = c.version == 2;
    const auto frame = [&](const char* id, const std::string& text) {
        std::vector<std::uint8_t> bytes(id, id + (v2 ? 3 : 4));
        // The size counts the encoding byte besides the text. Version 2.2 has three-byte ids and
        // sizes and no flags; only 2.4 makes frame sizes synchsafe.
        const auto size = Size(std::uint32_t(1 + text.size()), v2 ? 3 : 4, c.version == 4);
        bytes.insert(bytes.end(), size.begin(), size.end());
        if (!v2)
            bytes.insert(bytes.end(), {0, 0});
        // Encoding 0 declares the text as ISO-8859-1.
        bytes.push_back(0);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    std::vector<std::uint8_t> body;
    if (c.flags & 0x40) {
        // Version 2.3 counts the six bytes after the size field, while 2.4 counts the whole header
        // with the size field included. That is why the 2.4 body is cut back to six bytes in all:
        // the size, a count of one flag byte, and that flag byte.
        const auto size = c.version == 3 ? Size(6, 4, false) : Size(6, 4, true);
        body.insert(body.end(), size.begin(), size.end());
        body.insert(body.end(), {0, 0, 0, 0, 0, 0});
        if (c.version == 4)
            body.resize(6, 0), body[4] = 1;
    }
    const auto title = frame(v2 ? "TT2" : "TIT2", "Kept");
    body.insert(body.end(), title.begin(), title.end());
    const bool unsynch = (c.flags & 0x80) != 0;
    for (int i = 0; i < count; ++i) {
        const auto more = frame(v2 ? "TXX" : "TXXX", unsynch ? "\xFF" : "x");
        body.insert(body.end(), more.begin(), more.end());
    }
    // Puts a zero after every 0xFF of the body. The tag size is worked out afterwards, so it
    // counts the stored bytes with these zeros.
    if (unsynch) {
        std::vector<std::uint8_t> stored;
        for (std::size_t i = 0; i < body.size(); ++i) {
            stored.push_back(body[i]);
            if (body[i] == 0xFF)
                stored.push_back(0);
        }
        body = stored;
    }
    std::vector<std::uint8_t> tag{'I', 'D', '3', std::uint8_t(c.version), 0, c.flags};
    const auto size = Size(std::uint32_t(body.size()), 4, true);
    tag.insert(tag.end(), size.begin(), size.end());
    tag.insert(tag.end(), body.begin(), body.end());
    tag.insert(tag.end(), {0xFF, 0xFB, 0x90, 0x64}); // what follows the tag stays
    return tag;
}

TEST(BoundedTagTest, KeepsTheFirstFramesOfEveryVersionAsTagLibReadsThem) {
    for (const Case& c : {Case{"2.2", 2, 0}, Case{"2.3", 3, 0}, Case{"2.4", 4, 0},
                          Case{"2.3 unsynchronised", 3, 0x80}, Case{"2.3 extended", 3, 0x40},
                          Case{"2.4 extended", 4, 0x40}}) {
        SCOPED_TRACE(c.name);
        // An extended header is left out whatever the count of frames.
        const bool extended = (c.flags & 0x40) != 0;
        // The title comes on top of these, so the first count fills the limit exactly and the
        // second goes ten frames over it.
        for (const int more : {BoundedTag::MaxFrames - 1, BoundedTag::MaxFrames + 9}) {
            const auto bounded = BoundedTag::Of(Tag(c, int(more)));
            // A tag that needs no change gives no result.
            if (!extended && more < BoundedTag::MaxFrames) {
                EXPECT_FALSE(bounded);
                continue;
            }
            ASSERT_TRUE(bounded);
            // For the second count this is MaxFrames + 9 + 1 - MaxFrames = 10; an extended tag of
            // exactly MaxFrames frames loses its header but no frame, hence 0.
            EXPECT_EQ(bounded->FramesLeftOut,
                      std::max<std::int64_t>(more + 1 - BoundedTag::MaxFrames, 0));
            EXPECT_FALSE(bounded->DamagedAt);
            const std::vector<std::uint8_t> tail{0xFF, 0xFB, 0x90, 0x64};
            EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bounded->Bytes.end() - 4));
            TagLib::ByteVectorStream stream(
                TagLib::ByteVector(reinterpret_cast<const char*>(bounded->Bytes.data()),
                                   unsigned(bounded->Bytes.size())));
            // The false turns off the reading of audio properties, as no real audio follows the
            // tag.
            TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
            ASSERT_TRUE(file.ID3v2Tag());
            EXPECT_EQ(file.ID3v2Tag()->title(), "Kept");
            EXPECT_EQ(file.ID3v2Tag()->frameList().size(),
                      unsigned(std::min<std::int64_t>(more + 1, BoundedTag::MaxFrames)));
        }
    }
}

// A frame whose size runs past the tag ends what is kept, and says where it starts.
TEST(BoundedTagTest, EndsBeforeADamagedFrame) {
    auto tag = Tag({"2.3", 3, 0}, 2);
    // Skips the 10-byte tag header, the title frame (10 + 1 + 4 bytes), the first TXXX (10 + 1 +
    // 1) and the second one's id, which lands on the top byte of its size.
    tag[10 + 15 + 12 + 4] = 0x7F; // the second TXXX claims more than the tag holds
    const auto bounded = BoundedTag::Of(tag);
    ASSERT_TRUE(bounded);
    // The place is counted from the end of the tag header, so it is 27 here and not 37.
    EXPECT_EQ(bounded->DamagedAt, 15 + 12);
    // The damaged frame is reported by its place alone and does not count as left out.
    EXPECT_EQ(bounded->FramesLeftOut, 0);
    TagLib::ByteVectorStream stream(TagLib::ByteVector(
        reinterpret_cast<const char*>(bounded->Bytes.data()), unsigned(bounded->Bytes.size())));
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    ASSERT_TRUE(file.ID3v2Tag());
    EXPECT_EQ(file.ID3v2Tag()->frameList().size(), 2u);
}

TEST(BoundedTagTest, LeavesWhatIsNoWholeTagAlone) {
    // Whole, this tag would be over the limit and get cut, so the first check below can get no
    // result only because the bytes end too early.
    const auto tag = Tag({"2.3", 3, 0}, BoundedTag::MaxFrames + 1);
    EXPECT_FALSE(BoundedTag::Of(std::span(tag).first(tag.size() - 100))); // runs past the bytes
    EXPECT_FALSE(BoundedTag::Of(std::vector<std::uint8_t>(100'000, 0xFF)));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
