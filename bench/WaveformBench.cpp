// SPDX-License-Identifier: GPL-3.0-or-later
// The time to a track's full waveform against `mpg123 -t` decoding the same file, side by side in
// rounds, and the memory that 2,000 tracks' peaks take. Run by bench/waveform.sh; never a test.
//
//   tessellon-waveform-bench RUNS FILE.mp3
// Prints: seconds of the peaks (median), seconds of mpg123 -t (median), points per track,
// bytes of 2,000 tracks' peaks as counted, and the growth of the resident set they caused.
#include "bench/Timing.h"
#include "platform/audio/PeakDecoder.h"
#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/audio/WaveformPeaks.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

constexpr int Tracks = 2000;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

std::unique_ptr<WaveformPeaks> NewPeaks(const Mp3FileReader& reader) {
    const FrameIndex& index = reader.Index();
    const auto& header = index.FirstAudioHeader();
    return std::make_unique<WaveformPeaks>(index.AudioTime(), header.SampleCount(),
                                           header.SampleRate());
}

double PeaksOnce(const QString& path) {
    const Mp3FileReader reader(path);
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    const std::int64_t modified = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const auto peaks = NewPeaks(reader);
    const double seconds =
        Bench::Seconds([&] { PeakDecoder::Run(path, st.st_size, modified, *peaks); });
    if (peaks->CurrentState() != WaveformPeaks::State::Done) {
        std::fprintf(stderr, "%s\n", qPrintable(peaks->Failure()));
        std::exit(1);
    }
    return seconds;
}

double Mpg123Once(const QString& path) {
    return Bench::Seconds([&] {
        if (QProcess::execute(QStringLiteral("mpg123"), {"-q", "-t", path}) != 0) {
            std::fprintf(stderr, "mpg123 -t failed on %s\n", qPrintable(path));
            std::exit(1);
        }
    });
}

// The coarse samples of a whole decode, to fill many tracks' peaks without decoding each.
std::vector<std::int16_t> OverviewSamples(Mp3FileReader& reader, int& rate) {
    const auto stream =
        WaveFormatConversionStream::CreatePcmStream(reader, PcmRange::WholeOverview());
    rate = stream->Format().SampleRate;
    std::vector<std::int16_t> samples;
    std::int16_t buffer[8192];
    while (const std::int64_t bytes = stream->Read(reinterpret_cast<char*>(buffer), sizeof buffer))
        samples.insert(samples.end(), buffer, buffer + bytes / 2);
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessellon-waveform-bench RUNS FILE.mp3\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const QString path = QString::fromLocal8Bit(argv[2]);

    // A round of each warms the page cache and the programs; then rounds of both, alternating.
    PeaksOnce(path);
    Mpg123Once(path);
    std::vector<double> peaks;
    std::vector<double> reference;
    for (int r = 0; r < runs; ++r) {
        ::sync();
        reference.push_back(Mpg123Once(path));
        ::sync();
        peaks.push_back(PeaksOnce(path));
    }

    Mp3FileReader reader(path);
    int rate = 0;
    const std::vector<std::int16_t> samples = OverviewSamples(reader, rate);
    const long before = ResidentKb();
    std::vector<std::unique_ptr<WaveformPeaks>> held;
    std::size_t counted = 0;
    for (int t = 0; t < Tracks; ++t) {
        held.push_back(NewPeaks(reader));
        held.back()->Add(samples.data(), static_cast<std::int64_t>(samples.size()), rate);
        held.back()->Finish(WaveformPeaks::State::Done);
        counted += held.back()->MemorySize();
    }
    const long grown = ResidentKb() - before;
    std::printf("%.4f %.4f %d %zu %ld\n", Bench::Median(peaks), Bench::Median(reference),
                WaveformPeaks::DefaultPoints, counted, grown * 1024);
    return 0;
}
