// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/BlockAlignReductionStream.h"
#include "platform/audio/SoundDevice.h"
#include "platform/audio/WaveOut.h"
#include "platform/audio/WaveStream.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace Corvane::Tessellon::Presentation {
namespace {

// PCM counted byte by byte, handed out in whole blocks and never more than chunk bytes at once.
class CountingPcm final : public WaveStream {
public:
    // Both numbers are bytes and must be multiples of the 4-byte block; otherwise Read would hand
    // out part of a block.
    CountingPcm(std::int64_t size, std::int64_t chunk) : size_(size), chunk_(chunk) {}

    const WaveFormat& Format() const override { return format_; }
    // The byte at position p has the value p modulo 256, so a lost, repeated or swapped byte shows
    // up in the output. At the end the count is 0.
    std::int64_t Read(char* buffer, std::int64_t count) override {
        EXPECT_EQ(count % format_.BlockAlign(), 0) << "a read of part of a block";
        const std::int64_t n = std::min({count, chunk_, size_ - position_});
        for (std::int64_t i = 0; i < n; ++i)
            buffer[i] = static_cast<char>(position_ + i);
        position_ += n;
        return n;
    }

private:
    WaveFormat format_{44100, 2};
    std::int64_t size_;
    std::int64_t chunk_;
    std::int64_t position_ = 0;
};

// The lengths include some below one block, some that are no multiple of it and one larger than
// the whole source. The source accepts only whole blocks, so the stream has to keep the left-over
// bytes for the next read.
TEST(BlockAlignReductionStreamTest, ServesReadsOfAnyLengthInFullUntilTheEnd) {
    constexpr std::int64_t Size = 40'000; // 10'000 blocks of 4 bytes
    for (const std::int64_t length : {1, 3, 4, 6, 1001, 4096, 65'537}) {
        for (const std::int64_t chunk : {4, 4608}) {
            SCOPED_TRACE(testing::Message() << "reads of " << length << ", source gives " << chunk);
            CountingPcm source(Size, chunk);
            BlockAlignReductionStream stream(source);
            std::vector<char> all, buffer(std::size_t(length), 0);
            std::int64_t read = 0;
            while ((read = stream.Read(buffer.data(), length)) > 0) {
                // A read may be short only when less than its length is left. With 1001 bytes, 39
                // full reads give 39039, and the last one gets the remaining 961.
                if (std::int64_t(all.size()) + length <= Size) {
                    ASSERT_EQ(read, length) << "a short read before the end";
                }
                all.insert(all.end(), buffer.begin(), buffer.begin() + read);
            }
            ASSERT_EQ(std::int64_t(all.size()), Size);
            for (std::int64_t i = 0; i < Size; ++i)
                ASSERT_EQ(all[std::size_t(i)], static_cast<char>(i)) << "at byte " << i;
            EXPECT_EQ(stream.Read(buffer.data(), length), 0) << "a read after the end";
        }
    }
}

class WaveOutTest : public testing::Test {
protected:
    // The backend is static and would outlast the test, so the one set there is taken back here.
    ~WaveOutTest() override { SoundDevice::SetBackend({}); }

    // 4000 bytes are about 23 ms of sound, so the end comes quickly.
    CountingPcm source_{4000, 4000};
};

TEST_F(WaveOutTest, WithoutASoundOutputDeviceInitFailsClearly) {
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has a sound output device";
    WaveOut output(WaveCallbackInfo::FunctionCallback());
    try {
        output.Init(source_);
        FAIL() << "Init succeeded without a sound output device";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No sound output device is available");
    }
    // Both calls must also work after an Init that failed.
    output.Stop();
    output.Dispose();
}

TEST_F(WaveOutTest, ReportsTheEndOnceOffTheCallersThread) {
    SoundDevice::SetBackend(SoundDevice::NullBackend());
    WaveOut output(WaveCallbackInfo::FunctionCallback());
    std::atomic<int> reports = 0;
    std::promise<std::thread::id> reporter;
    // A direct connection runs the lambda on the thread that emits the signal. A queued one would
    // wait for an event loop, which this test does not run, and the future below would never be
    // set.
    QObject::connect(
        &output, &WaveOut::PlaybackStopped, &output,
        [&] {
            // A second set_value would throw, so only the first report sets the promise; further
            // ones are just counted.
            if (reports++ == 0)
                reporter.set_value(std::this_thread::get_id());
        },
        Qt::DirectConnection);
    output.Init(source_);
    output.Play();
    EXPECT_NE(reporter.get_future().get(), std::this_thread::get_id());
    // Neither stopping after the end nor disposing twice may report the end again.
    output.Stop();
    output.Dispose();
    output.Dispose();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
