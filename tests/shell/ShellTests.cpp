// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/DefaultObject.h"
#include "platform/services/FileDialogOptions.h"
#include "shell/JoinerAppContext.h"
#include "shell/Properties/Resources.h"
#include "shell/Properties/Settings.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

using Properties::Resources;
using Properties::Settings;

// Checks the settings store, the application context and the embedded images through their public
// calls. The settings and the context are single objects for the whole process, reached through
// Default(), so what a test changes in them outlives it; the settings test therefore removes its
// file at both ends. Messages the context would show are read back from ScriptedServices. The
// image test walks a table of loader functions and then reads one PNG directly from the resources.
TEST(Settings, FirstRunDefaultsThenWrittenValuesPersistInTheUserConfigFolder) {
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Goes before the first use of the settings in this test, so that values left by an earlier
    // run do not stand in for the defaults.
    QFile::remove(configFolder + "/Corvane/Tessellon.conf");

    Settings& settings = Settings::Default();
    EXPECT_EQ(&settings, &Settings::Default());
    EXPECT_EQ(settings.FileName(), configFolder + "/Corvane/Tessellon.conf");
    EXPECT_TRUE(settings.ShowAfterMerge());
    EXPECT_FALSE(settings.PlayAfterMerge());

    settings.SetShowAfterMerge(false);
    settings.SetPlayAfterMerge(true);
    EXPECT_FALSE(settings.ShowAfterMerge());
    // Read by name through the Qt property, so the property and the getter have to agree on the
    // stored value.
    EXPECT_TRUE(settings.property("PlayAfterMerge").toBool());
    // Saved at once, under the settings' own names.
    const QSettings onDisk(settings.FileName(), QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("ShowAfterMerge").toBool(), false);
    EXPECT_EQ(onDisk.value("PlayAfterMerge").toBool(), true);

    // Reads and writes from several threads go through the store's lock.
    std::vector<std::thread> threads;
    // Threads with an odd and an even t write opposite values at the same step: at i = 0, thread 0
    // writes true and thread 1 false. No value is checked afterwards, since the last writer
    // depends on scheduling.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&settings, t] {
            for (int i = 0; i < 50; ++i) {
                settings.SetPlayAfterMerge((i + t) % 2 == 0);
                settings.ShowAfterMerge();
            }
        });
    for (auto& thread : threads)
        thread.join();
    QFile::remove(settings.FileName());
}

TEST(JoinerAppContext, OneContextThatKeepsFailuresFromEndingTheProgram) {
    // Made before the context is used, so that the messages below land in its lists.
    Testing::ScriptedServices services;
    JoinerAppContext& context = JoinerAppContext::Default();
    EXPECT_EQ(&context, &JoinerAppContext::Default());
    // With this off the handler returns after reporting, and the test can go on to read the
    // message.
    EXPECT_FALSE(context.EndOnUnhandledFailure);
    EXPECT_TRUE(DefaultObject<FileDialogOptions>::Default().RememberLastFolder);

    context.HandleUnhandledFailure(
        std::make_exception_ptr(std::runtime_error("tag.mp3: cannot be opened")));
    // The user sees exactly the text of the exception, once and with nothing added.
    EXPECT_EQ(services.Errors(), QStringList{"tag.mp3: cannot be opened"});

    // The name stays set for the rest of the process, so later tests in the same run see it too.
    QCoreApplication::setApplicationName("Tessellon");
    context.Help();
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(services.Infos().size(), 1);
    EXPECT_TRUE(services.Infos()[0].startsWith("Tessellon"));
}

// Each row pairs a loader with the edge length expected of its square image.
TEST(Resources, EveryImageIsAnRgbaPngOfItsSize) {
    Testing::TestApplication();
    const std::pair<QImage (*)(), int> images[] = {
        {Resources::AddFile_128, 128},
        {Resources::AddFiles_16, 16},
        {Resources::AddFiles_32, 32},
        {Resources::AddFolder_16, 16},
        {Resources::AddFolder_32, 32},
        {Resources::InsertFiles_16, 16},
        {Resources::InsertFiles_32, 32},
        {Resources::Remove_16, 16},
        {Resources::Remove_32, 32},
        {Resources::Clear_16, 16},
        {Resources::Clear_32, 32},
        {Resources::MoveUp_16, 16},
        {Resources::MoveUp_32, 32},
        {Resources::MoveDown_16, 16},
        {Resources::MoveDown_32, 32},
        {Resources::Merge_16, 16},
        {Resources::Merge_32, 32},
        {Resources::ControlPlay16, 16},
        {Resources::ControlPlay32, 32},
        {Resources::Pause_16, 16},
        {Resources::Pause_32, 32},
        {Resources::Stop_16, 16},
        {Resources::Stop_32, 32},
        {Resources::Open_16, 16},
        {Resources::Open_32, 32},
        {Resources::Copy_Tag_Select_16, 16},
        {Resources::Copy_Tag_Select_32, 32},
        {Resources::Copy_Tag_File_16, 16},
        {Resources::Copy_Tag_File_32, 32},
        {Resources::Clear_Tag_16, 16},
        {Resources::Clear_Tag_32, 32},
        {Resources::Export_16, 16},
        {Resources::Export_32, 32},
        {Resources::Selection_16, 16},
        {Resources::Selection_32, 32},
        {Resources::Document_Properties_16, 16},
        {Resources::Document_Properties_32, 32},
        {Resources::ContactUs_16, 16},
        {Resources::ContactUs_32, 32},
        {Resources::Exit_16, 16},
        {Resources::Reset_16, 16},
        {Resources::Reset_32, 32},
        {Resources::Processing_16, 16},
        {Resources::Tick_16, 16},
        {Resources::Wait_16, 16},
        {Resources::Cross_16, 16},
    };
    // Guards against a row lost or added by accident; a new image needs a row above and a higher
    // count here.
    ASSERT_EQ(std::size(images), 46u);
    for (const auto& [image, size] : images) {
        const QImage loaded = image();
        EXPECT_EQ(loaded.size(), QSize(size, size));
        // Qt's PNG reader gives this format for 8-bit RGBA, while a palette or plain RGB file
        // would load in another one.
        EXPECT_EQ(loaded.format(), QImage::Format_ARGB32);
        EXPECT_TRUE(loaded.hasAlphaChannel());
    }
    // The PNG header itself: 8 bits per channel, colour type 6 (RGBA).
    QFile file(":/Corvane/Tessellon/Presentation/Properties/Images/AddFiles_16.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The signature takes 8 bytes, the chunk length and type 8 more, and width and height another
    // 8, so the bit depth is byte 24 and the colour type byte 25.
    const QByteArray header = file.read(26);
    EXPECT_EQ(header[24], 8);
    EXPECT_EQ(header[25], 6);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
