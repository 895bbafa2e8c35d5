// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"
#include "tests/support/Mp3Builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;

// Qt takes the locale's character set on Linux to be UTF-8, so bytes that are valid UTF-8 read as
// UTF-8 and all others as ISO-8859-1.
const QByteArray Utf8Bytes = QStringLiteral("Ærø Ünïcødé 日本").toUtf8();
// Not valid UTF-8: 0xE9 would need continuation bytes but a space follows, and 0xFC never occurs
// in UTF-8.
const QByteArray Latin1Bytes = QByteArray("Caf\xe9 M\xfcller \xbd");
const QString Latin1Decoded = QStringLiteral("Café Müller ½");

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// An ID3v2.3 tag with one TIT2 frame whose text is declared as Latin-1.
QByteArray Id3v2Title(const QByteArray& text) {
    // Four bytes of id, four of size and two of flags; the size sits at offsets 4 to 7.
    QByteArray frame = QByteArray("TIT2") + QByteArray(4, '\0') + QByteArray(2, '\0');
    const int frameSize = static_cast<int>(text.size()) + 1;
    // Version 2.3 stores frame sizes with 8 bits per byte. Only the two low bytes are set, so the
    // text must stay below 65,535 bytes.
    frame[6] = static_cast<char>(frameSize >> 8);
    frame[7] = static_cast<char>(frameSize & 0xff);
    frame += '\0' + text;
    QByteArray tag = QByteArray("ID3\x03\x00\x00", 6) + QByteArray(4, '\0');
    // The tag's own size is synchsafe, 7 bits per byte, and two bytes reach up to 16,383. For
    // "plain" the frame has 10 + 1 + 5 = 16 bytes, which gives 0 and 16.
    tag[8] = static_cast<char>(frame.size() >> 7 & 0x7f);
    tag[9] = static_cast<char>(frame.size() & 0x7f);
    return tag + frame;
}

// An ID3v1 tag whose title field holds text, padded with NULs.
QByteArray Id3v1Title(const QByteArray& text) {
    // A text of more than 30 bytes is cut here, so the tag keeps its fixed 128 bytes.
    QByteArray tag = "TAG" + text.leftJustified(30, '\0', true);
    return tag.leftJustified(128, '\0');
}

class Latin1Text : public testing::Test {
protected:
    void SetUp() override { InstallLatin1Handlers(); }

    // An ID3v2 tag goes in as the prefix and an ID3v1 tag as the suffix, since the one is looked
    // for at the start of a file and the other in its last 128 bytes. The path is the same for
    // every call.
    QString Write(const QByteArray& prefix, const QByteArray& suffix) {
        const QString path = folder_.filePath(QStringLiteral("tagged.mp3"));
        Mp3Builder().Bytes(Bytes(prefix)).Frames(10).Bytes(Bytes(suffix)).WriteTo(path);
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(Latin1Text, Id3v2TextIsReadInTheLocalesSetAndOtherwiseAsIso88591) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {Utf8Bytes, QString::fromUtf8(Utf8Bytes)},
        {Latin1Bytes, Latin1Decoded},
        {"plain", QStringLiteral("plain")},
    };
    for (const auto& c : cases) {
        TagLib::MPEG::File file(QFile::encodeName(Write(Id3v2Title(c.bytes), {})).constData());
        ASSERT_TRUE(file.hasID3v2Tag());
        EXPECT_EQ(ToQString(file.ID3v2Tag()->title()), c.text);
    }
}

TEST_F(Latin1Text, Id3v1TextIsReadInTheLocalesSetAndOtherwiseAsIso88591) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {Utf8Bytes, QString::fromUtf8(Utf8Bytes)},
        {Latin1Bytes, Latin1Decoded},
        {"padded   ", QStringLiteral("padded")},
    };
    // The padded case shows that spaces at the end of an ID3v1 field count as padding and are
    // dropped.
    for (const auto& c : cases) {
        TagLib::MPEG::File file(QFile::encodeName(Write({}, Id3v1Title(c.bytes))).constData());
        ASSERT_TRUE(file.hasID3v1Tag());
        EXPECT_EQ(ToQString(file.ID3v1Tag()->title()), c.text);
    }
}

TEST_F(Latin1Text, Id3v1IsWrittenInTheLocalesSetAndCutAtAWholeCharacter) {
    // The field holds 30 bytes. This letter takes two in UTF-8, so 15 fit; after an "a" only 14
    // do, as 1 + 28 = 29 and the next would end at 31.
    const QString cyrillic = QString(20, QChar(0x0416));
    // Four bytes in UTF-8 but two QChars each: seven fit in 28 bytes, which is left(14). After 29
    // x's not even one fits.
    const QString emoji = QStringLiteral("\U0001F3B5").repeated(10);
    const struct {
        QString title;
        QString kept;
    } cases[] = {
        {QStringLiteral("Žluťoučký kůň"), QStringLiteral("Žluťoučký kůň")},
        {cyrillic, cyrillic.left(15)},
        {u'a' + cyrillic, u'a' + cyrillic.left(14)},
        {emoji, emoji.left(14)},
        {QStringLiteral("x").repeated(29) + emoji, QStringLiteral("x").repeated(29)},
    };
    for (const auto& c : cases) {
        const QString path = Write({}, {});
        {
            // The inner block closes the file before its bytes are read from disk.
            TagLib::MPEG::File file(QFile::encodeName(path).constData());
            file.ID3v1Tag(true)->setTitle(ToTagString(c.title));
            ASSERT_TRUE(file.save(TagLib::MPEG::File::ID3v1));
        }
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        // Looks at the stored bytes themselves: the title follows the three bytes of "TAG" in the
        // last 128.
        EXPECT_TRUE(raw.readAll().right(128).mid(3, 30).startsWith(c.kept.toUtf8()));

        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        EXPECT_EQ(ToQString(file.ID3v1Tag()->title()), c.kept) << c.title.toStdString();
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
