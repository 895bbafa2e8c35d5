// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the input as an MP3 file, walks every frame and reads its Xing header and total time.

#include "platform/mp3/Mp3FileReader.h"
#include "tests/fuzz/FuzzFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

using namespace Corvane::Tessellon;
using Presentation::Mp3FileReader;
using Presentation::TimeSpan;
using Presentation::XingHeader;

namespace {

// Every setter writes into the header's own copy of its frame and keeps the LAME tag's CRC true.
void CheckXingSetters(XingHeader xing) {
    if (xing.Frames()) {
        xing.SetFrames(123456789u);
        Fuzz::Require(xing.Frames() == 123456789u, "Xing frame count not kept");
    }
    if (xing.Bytes()) {
        xing.SetBytes(987654321u);
        Fuzz::Require(xing.Bytes() == 987654321u, "Xing byte count not kept");
    }
    if (xing.Toc()) {
        std::array<std::uint8_t, XingHeader::TocSize> toc{};
        for (int i = 0; i < XingHeader::TocSize; ++i)
            toc[i] = static_cast<std::uint8_t>(i * 2);
        xing.SetToc(toc);
        Fuzz::Require(std::ranges::equal(*xing.Toc(), toc), "Xing seek table not kept");
    }
    // Only a write brings the CRC up to date: a header without fields keeps the one it came with.
    if (xing.HasLameTag() && (xing.Frames() || xing.Bytes() || xing.Toc()))
        Fuzz::Require(xing.LameTagCrc() == xing.ComputeLameTagCrc(), "LAME tag CRC not updated");
    const auto frame = xing.Mp3Frame();
    Fuzz::Require(frame.RawData().size() == static_cast<std::size_t>(frame.Header().FrameLength()),
                  "Xing frame length");
    Fuzz::Require(XingHeader::Load(frame).has_value(), "a rewritten Xing frame no longer loads");
}

void Walk(Mp3FileReader& reader, std::int64_t fileSize) {
    Fuzz::Require(reader.HeaderDataLength() >= 0 && reader.HeaderDataLength() < fileSize,
                  "header data length outside the file");
    Fuzz::Require(reader.GetHeaderData().size() ==
                      static_cast<std::size_t>(reader.HeaderDataLength()),
                  "header data size");
    if (reader.XingHeader())
        CheckXingSetters(*reader.XingHeader());

    // Samples per sample rate, to compare the walk with the reader's own total.
    std::map<int, std::int64_t> samples;
    std::int64_t end = reader.HeaderDataLength();
    bool first = true;
    while (const auto frame = reader.ReadNextFrame()) {
        const auto raw = frame->RawData();
        Fuzz::Require(first ? frame->FileOffset() == reader.HeaderDataLength()
                            : frame->FileOffset() >= end,
                      "frames out of order or overlapping");
        Fuzz::Require(raw.size() == static_cast<std::size_t>(frame->Header().FrameLength()),
                      "frame bytes differ from the frame length");
        Fuzz::Require(frame->FileOffset() + static_cast<std::int64_t>(raw.size()) <= fileSize,
                      "frame past the end of the file");
        Fuzz::Require(raw[0] == 0xFF && (raw[1] & 0xE0) == 0xE0, "frame without a sync word");
        Fuzz::Require(frame->SampleRate() > 0 && frame->SampleCount() > 0, "frame without samples");
        // A Xing, Info or VBRI frame carries no audio.
        if (!first || !reader.HasInfoFrame())
            samples[frame->SampleRate()] += frame->SampleCount();
        end = frame->FileOffset() + static_cast<std::int64_t>(raw.size());
        first = false;
    }
    Fuzz::Require(!first, "a reader that opened has no frame");
    Fuzz::Require(!reader.ReadNextFrame(), "a frame after the end");

    double seconds = 0;
    for (const auto& [rate, count] : samples)
        seconds += static_cast<double>(count) / rate;
    const TimeSpan total = reader.TotalTime();
    // The reader rounds down to the tick per sample rate.
    const double tolerance = 1e-7 * static_cast<double>(samples.size() + 1) + 1e-12 * seconds;
    Fuzz::Require(std::abs(total.TotalSeconds() - seconds) <= tolerance,
                  "total time differs from the frames walked");
    Fuzz::Require(reader.TotalTime() == total, "total time changes when asked again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzFile input(QStringLiteral("input.mp3"), {data, size});
    try {
        Mp3FileReader reader(input.Path());
        Walk(reader, static_cast<std::int64_t>(size));
    } catch (const std::runtime_error& error) {
        Fuzz::Require(QString::fromStdString(error.what()).startsWith(input.Path()),
                      "a failure that does not name the file");
    }
    Fuzz::Require(input.IsUnchanged(), "reading changed the file");
    return 0;
}
