// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tags/Latin1Text.h"

#include "platform/tags/TagText.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <mutex>
#include <optional>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>

namespace Corvane::Tessellon::Presentation {

namespace {

QString DecodeLocal(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArrayView View(const TagLib::ByteVector& data) {
    return QByteArrayView(data.data(), data.size());
}

class LocalId3v2Handler : public TagLib::ID3v2::Latin1StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& data) const override {
        return ToTagString(DecodeLocal(View(data)));
    }
};

class LocalId3v1Handler : public TagLib::ID3v1::StringHandler {
public:
    // A field is padded with NULs and often with blanks.
    TagLib::String parse(const TagLib::ByteVector& data) const override {
        const QByteArrayView bytes = View(data);
        const qsizetype end = bytes.indexOf('\0');
        return ToTagString(DecodeLocal(end < 0 ? bytes : bytes.first(end)).trimmed());
    }

    TagLib::ByteVector render(const TagLib::String& text) const override {
        const std::optional<QByteArray> bytes = EncodeWithinField(ToQString(text));
        if (!bytes)
            return TagLib::ID3v1::StringHandler::render(text);
        return TagLib::ByteVector(bytes->constData(), static_cast<unsigned>(bytes->size()));
    }

private:
    // TagLib cuts every field to its width in bytes; cutting at a whole character instead keeps
    // the widest fields (title, artist, album) valid in the locale's set. None when the set cannot
    // encode the text.
    static std::optional<QByteArray> EncodeWithinField(const QString& text) {
        constexpr qsizetype FieldWidth = 30;
        QStringEncoder encoder(QStringConverter::System, QStringConverter::Flag::Stateless);
        QString kept = text.left(FieldWidth); // no character takes less than a byte
        if (kept.size() < text.size() && kept.back().isHighSurrogate())
            kept.chop(1);
        QByteArray bytes = encoder(kept);
        while (bytes.size() > FieldWidth) {
            kept.chop(kept.back().isLowSurrogate() ? 2 : 1);
            bytes = encoder(kept);
        }
        if (encoder.hasError())
            return std::nullopt;
        return bytes;
    }
};

} // namespace

void InstallLatin1Handlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        // TagLib keeps the pointers for the rest of the process.
        static const LocalId3v1Handler id3v1;
        static const LocalId3v2Handler id3v2;
        TagLib::ID3v1::Tag::setStringHandler(&id3v1);
        TagLib::ID3v2::Tag::setLatin1StringHandler(&id3v2);
    });
}

} // namespace Corvane::Tessellon::Presentation
