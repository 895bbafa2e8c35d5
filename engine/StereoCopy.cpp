// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StereoCopy.h"

#include "engine/JoinStopped.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/ReachablePath.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns a mono MP3 file into a stereo WAV file in two steps. Make has lame decode the file into a
// temporary WAV, then Duplicate checks that WAV's chunks and writes each sample twice behind a
// header from WaveHeader. Failures go through Fail, which names the MP3 file rather than a
// temporary one; a requested stop is thrown as JoinStopped instead.
[[noreturn]] void Fail(const QString& path, const QString& why) {
    throw std::runtime_error(StereoCopy::tr("%1: lame could not decode it to make it stereo (%2)")
                                 .arg(path, why)
                                 .toStdString());
}

// Builds the plain 44-byte header for two channels of 16 bits. The caller must keep dataBytes + 36
// within 32 bits, as Duplicate does before it calls.
QByteArray WaveHeader(int sampleRate, std::uint32_t dataBytes) {
    QByteArray header(44, '\0');
    char* h = header.data();
    const auto put32 = [h](int at, std::uint32_t value) { qToLittleEndian(value, h + at); };
    const auto put16 = [h](int at, std::uint16_t value) { qToLittleEndian(value, h + at); };
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 2);
    put32(24, static_cast<std::uint32_t>(sampleRate));
    // Two channels of two bytes make 4 bytes per sample frame, so 44100 Hz gives 176400 bytes a
    // second.
    put32(28, static_cast<std::uint32_t>(sampleRate) * 4);
    put16(32, 4);
    put16(34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(40, dataBytes);
    return header;
}

// Writes the mono 16-bit PCM of the WAV file at from into a stereo WAV file at to.
void Duplicate(const QString& path, const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        Fail(path, in.errorString());
    const QByteArray head = in.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        Fail(path, StereoCopy::tr("its output is no WAV file"));
    int rate = 0;
    for (;;) {
        const QByteArray chunk = in.read(8);
        if (chunk.size() < 8)
            Fail(path, StereoCopy::tr("its output holds no audio"));
        const auto size = qFromLittleEndian<std::uint32_t>(chunk.constData() + 4);
        // Leaves the file positioned on the first sample, where the size and the copy below start
        // from.
        if (chunk.startsWith("data"))
            break;
        // Chunks are padded to an even length, so one of 17 bytes takes 18. Worked out before the
        // format is read, which moves the position.
        const qint64 next = in.pos() + size + (size & 1);
        if (chunk.startsWith("fmt ")) {
            const QByteArray body = in.read(std::min<qint64>(size, 16));
            if (body.size() < 16 || qFromLittleEndian<std::uint16_t>(body.constData()) != 1 ||
                qFromLittleEndian<std::uint16_t>(body.constData() + 2) != 1 ||
                qFromLittleEndian<std::uint16_t>(body.constData() + 14) != 16)
                Fail(path, StereoCopy::tr("its output is not mono 16-bit PCM"));
            rate = static_cast<int>(qFromLittleEndian<std::uint32_t>(body.constData() + 4));
        }
        if (!in.seek(next))
            Fail(path, StereoCopy::tr("its output holds no audio"));
    }
    // The data chunk came before any format chunk, or the format declared a rate of 0.
    if (rate == 0)
        Fail(path, StereoCopy::tr("its output has no format"));
    // The data run to the end of the file, whatever size their chunk declares.
    const qint64 samples = (in.size() - in.pos()) / 2;
    // Each mono sample becomes 4 bytes, and the header adds 36 to their sum in 32 bits. That
    // allows 1,073,741,814 samples, about 6 hours 45 minutes at 44100 Hz.
    if (samples * 4 > std::numeric_limits<std::uint32_t>::max() - 36)
        Fail(path, StereoCopy::tr("it is too long for a WAV file in stereo"));
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(WaveHeader(rate, static_cast<std::uint32_t>(samples * 4))) != 44)
        Fail(path, out.errorString());
    constexpr qint64 Chunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray mono = in.read(Chunk * 2);
        // Halving first drops an odd last byte: 5 bytes read give 8 written, which matches the
        // sample count in the header.
        QByteArray stereo(mono.size() / 2 * 4, Qt::Uninitialized);
        for (qsizetype i = 0; i + 1 < mono.size(); i += 2) {
            // The sample at bytes 2 and 3 goes to bytes 4 and 5 for the left channel and 6 and 7
            // for the right.
            stereo[2 * i] = stereo[2 * i + 2] = mono[i];
            stereo[2 * i + 1] = stereo[2 * i + 3] = mono[i + 1];
        }
        if (out.write(stereo) != stereo.size())
            Fail(path, out.errorString());
    }
}

// An unnamed temporary file is reached through its handle, which lame has to inherit.
std::vector<int> Inherited(const TemporaryFile& file) {
    return file.Handle() >= 0 ? std::vector<int>{file.Handle()} : std::vector<int>{};
}

} // namespace

std::unique_ptr<TemporaryFile> StereoCopy::Make(const QString& lame, const QString& path,
                                                const std::function<bool()>& stopRequested) {
    const auto decoded = TemporaryFile::Create(QStringLiteral("wav"));
    const ProcessRun run = RunProcess(lame,
                                      {QStringLiteral("--quiet"), QStringLiteral("--decode"),
                                       ReachablePath(path), ReachablePath(decoded->FileName())},
                                      stopRequested, Inherited(*decoded));
    // Asked before the exit code, or a lame ended by the stop would be reported as a failed
    // decode.
    if (run.Stopped)
        throw JoinStopped();
    // ExitCode may be empty, which also differs from 0; that case is told as a crash.
    if (!run.Started || run.ExitCode != 0)
        Fail(path, !run.Started   ? tr("it did not start")
                   : run.ExitCode ? tr("exit code %1").arg(*run.ExitCode)
                                  : tr("it crashed"));
    auto stereo = TemporaryFile::Create(QStringLiteral("wav"));
    Duplicate(path, decoded->FileName(), stereo->FileName());
    return stereo;
}

} // namespace Corvane::Tessellon::Presentation
