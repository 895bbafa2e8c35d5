// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/MessageBox.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

// Swaps the backend behind MessageBox::Show and checks where the texts go. The backend is shared
// by the whole process, so each test keeps what SetBackend returns and puts it back before its
// locals, which the lambdas capture by reference, go away.
TEST(MessageBox, ShowGoesToTheInstalledBackendAndSetBackendGivesBackTheOldOne) {
    QStringList first, second;
    const auto original = MessageBox::SetBackend([&](const QString& text) { first << text; });
    MessageBox::Show(QStringLiteral("<b>song.mp3</b>"));
    const auto replaced = MessageBox::SetBackend([&](const QString& text) { second << text; });
    MessageBox::Show(QStringLiteral("two"));
    replaced(QStringLiteral("three"));
    MessageBox::SetBackend(original);

    EXPECT_EQ(first, QStringList({"<b>song.mp3</b>", "three"}));
    EXPECT_EQ(second, QStringList{"two"});
}

TEST(MessageBox, DefaultBackendWritesOneLineToStandardError) {
    // A null backend selects the default one, which writes to standard error.
    const auto previous = MessageBox::SetBackend(nullptr);
    testing::internal::CaptureStderr();
    MessageBox::Show(QStringLiteral("1:30 is not a valid time"));
    const std::string written = testing::internal::GetCapturedStderr();
    MessageBox::SetBackend(previous);
    EXPECT_EQ(written, "1:30 is not a valid time\n");
}

TEST(MessageBox, ShowFromManyThreadsWhileTheBackendChanges) {
    std::mutex mutex;
    int count = 0;
    // Show may call this from four threads at once, hence the lock.
    const MessageBox::Backend counting = [&](const QString&) {
        const std::lock_guard lock(mutex);
        ++count;
    };
    const auto previous = MessageBox::SetBackend(counting);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                MessageBox::Show(QStringLiteral("message"));
        });
    // Installs the same backend again, so the total of 4 * 200 = 800 does not depend on timing.
    for (int i = 0; i < 200; ++i)
        MessageBox::SetBackend(counting);
    for (auto& thread : threads)
        thread.join();
    // Restored after the joins, or late messages would miss the counter.
    MessageBox::SetBackend(previous);
    EXPECT_EQ(count, 800);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
