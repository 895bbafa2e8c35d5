#include "platform/framework/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {
namespace {

TEST(TemporaryFile, CreatesEmptyFileInTempFolderWithExtension) {
    auto file = TemporaryFile::Create(QStringLiteral("mp3"));
    const QFileInfo info(file->FileName());
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(info.suffix(), QStringLiteral("mp3"));
    EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
}

TEST(TemporaryFile, EachFileIsNewAndWritableByName) {
    auto first = TemporaryFile::Create(QStringLiteral("mp3"));
    auto second = TemporaryFile::Create(QStringLiteral("mp3"));
    EXPECT_NE(first->FileName(), second->FileName());

    QFile writer(first->FileName());
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(writer.write("abc"), 3);
}

TEST(TemporaryFile, DestructionRemovesTheFileEvenAfterItWasWritten) {
    auto file = TemporaryFile::Create(QStringLiteral("wav"));
    const QString name = file->FileName();
    {
        QFile writer(name);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        writer.write("data");
    }
    file.reset();
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST(TemporaryFile, FailureNamesTheFolder) {
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/tessellon-temp");
    try {
        TemporaryFile::Create(QStringLiteral("mp3"));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/tessellon-temp"), std::string::npos)
            << error.what();
    }
    qputenv("TMPDIR", saved);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
