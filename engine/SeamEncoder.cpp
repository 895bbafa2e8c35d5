// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeamEncoder.h"

#include "engine/FrameLocator.h"
#include "engine/JoinStopped.h"
#include "engine/SeamRules.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/ReachablePath.h"
#include "platform/framework/TemporaryFile.h"
#include "platform/framework/ToolPath.h"
#include "platform/loudness/Mp3Decoder.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The new frames encode what was decoded once already: at the highest bitrate, the second
// encoding adds next to nothing to the first one's error, where at the tracks' own it would
// double it. MPEG-2 and 2.5 stop at 160 kbit/s, where lame's constant bitrates play 5 % softer
// than their input: there its best varying one serves.
QStringList QualityArguments(int frameSamples) {
    // A frame of 1152 samples is MPEG-1 here; the other Layer III frames hold 576.
    if (frameSamples == 1152)
        return {QStringLiteral("-b"), QStringLiteral("320"), QStringLiteral("--cbr")};
    // The frames may then differ in bitrate, which BitRateOf reports as -1.
    return {QStringLiteral("-V"), QStringLiteral("0")};
}

// The message becomes the reason given for leaving a seam open. It must never return: the cases in
// TakeHead's switch have no break and would otherwise fall through.
[[noreturn]] void Refuse(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

// Reads frames [first, end) in one go, as the bytes from the first range's start to the last one's
// end. Whatever lies between two ranges in the file comes along.
std::vector<std::uint8_t> ReadFrames(FileWindow& file, const FrameIndex& index, std::int64_t first,
                                     std::int64_t end) {
    std::int64_t from = -1, to = 0;
    FrameLocator(index, file)
        .ForEachRange(first, end,
                      [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t offset,
                          std::int64_t bytes) {
                          if (from < 0)
                              from = offset;
                          to = offset + bytes;
                      });
    auto bytes = file.Read(from, to - from);
    // A short read means that the file no longer matches its index.
    if (static_cast<std::int64_t>(bytes.size()) != to - from)
        file.FailChanged();
    return bytes;
}

// Every sample of frames, interleaved in channels, from the first frame's start on.
std::vector<float> Decode(const std::vector<std::uint8_t>& frames, int frameCount, int frameSamples,
                          int channels) {
    // The decoder pulls its input: the first call hands over the whole buffer, the next ones an
    // empty span, which ends the stream. The span only refers to frames, so that vector must
    // outlive the decoder.
    bool fed = false;
    Mp3Decoder decoder(QStringLiteral("seam"),
                       [&]() -> std::span<const std::uint8_t> {
                           if (fed)
                               return {};
                           fed = true;
                           return frames;
                       },
                       {Mp3Decoder::Samples::Float32, channels, 0});
    std::vector<float> samples;
    std::int64_t position = 0;
    for (auto frame = decoder.ReadFrame(position); !frame.empty();
         frame = decoder.ReadFrame(position))
        samples.insert(samples.end(), frame.begin(), frame.end());
    // Encode finds samples by counting frames, so one frame too few would shift all that follows
    // or send an index past the end. Eight stereo frames of 1152 samples must give exactly 18432
    // floats.
    if (samples.size() != std::size_t(frameCount) * std::size_t(frameSamples * channels))
        Refuse(SeamEncoder::tr("the decoder did not give every frame at the seam"));
    return samples;
}

// Signed 16-bit samples, low byte first, matching the raw input and bit width that RunLame states
// to lame.
QByteArray ToPcm(const std::vector<float>& samples) {
    QByteArray pcm(qsizetype(samples.size() * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The upper bound is one step below full scale: 1.0 would scale to 32768, which does not
        // fit and would wrap to -32768. Clamped, it gives 32767, while -1.0 gives -32768 exactly.
        const auto value = static_cast<std::int16_t>(
            std::lround(std::clamp(samples[i], -1.0f, 32767.0f / 32768) * 32768));
        pcm[qsizetype(2 * i)] = char(value & 0xff);
        pcm[qsizetype(2 * i + 1)] = char((value >> 8) & 0xff);
    }
    return pcm;
}

// lame's frames of the samples, without its Info frame, and the delay that frame states.
struct Encoded {
    std::vector<std::uint8_t> frames;
    // Frame i occupies [starts[i], starts[i + 1]), so there is one entry more than there are
    // frames.
    std::vector<std::int64_t> starts; // of each frame in frames, and the end
    int delay = 0;
};

// Passes the samples through lame by way of two temporary files and indexes what comes out. What
// fails is thrown as a std::runtime_error with its reason, except a requested stop, which is
// thrown as JoinStopped.
Encoded RunLame(const std::vector<float>& samples, const SeamEncoder::Tail& tail,
                const std::function<bool()>& stopRequested) {
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    if (lame.isEmpty())
        Refuse(SeamEncoder::tr("lame was not found"));
    const auto input = TemporaryFile::Create(QStringLiteral("pcm"));
    const auto output = TemporaryFile::Create(QStringLiteral("mp3"));
    QFile pcm(input->FileName());
    const QByteArray bytes = ToPcm(samples);
    if (!pcm.open(QIODevice::WriteOnly) || pcm.write(bytes) != bytes.size())
        Refuse(pcm.errorString());
    // Closing writes out what QFile still buffers, before lame opens the file.
    pcm.close();
    // lame takes rates in kHz: 44100 becomes 44.1 and 22050 becomes 22.05. The same value goes to
    // --resample, so that lame does not pick an output rate of its own, which the copied frames
    // would not share.
    const QString rate = QString::number(tail.SampleRate / 1000.0);
    // Without a reservoir, the new frames' data lie in their own bytes: any of them can follow
    // the copied frames.
    const QStringList arguments = QualityArguments(tail.FrameSamples) +
                                  QStringList{QStringLiteral("--quiet"),
                                              QStringLiteral("-r"),
                                              QStringLiteral("-s"),
                                              rate,
                                              QStringLiteral("--resample"),
                                              rate,
                                              QStringLiteral("--bitwidth"),
                                              QStringLiteral("16"),
                                              QStringLiteral("-m"),
                                              tail.Mono ? QStringLiteral("m") : QStringLiteral("j"),
                                              QStringLiteral("--nores"),
                                              ReachablePath(input->FileName()),
                                              ReachablePath(output->FileName())};
    // Handles the child process is to inherit; a temporary file whose handle is negative has none
    // to pass on.
    std::vector<int> inherited;
    for (const auto* file : {input.get(), output.get()})
        if (file->Handle() >= 0)
            inherited.push_back(file->Handle());
    const ProcessRun run = RunProcess(lame, arguments, stopRequested, inherited);
    // Tested before the exit code, so that a stop is not reported as a failure of lame.
    if (run.Stopped)
        throw JoinStopped();
    if (!run.Started || run.ExitCode != 0)
        Refuse(SeamEncoder::tr("lame could not encode it (%1)").arg(run.ErrorOutput.trimmed()));
    const Mp3FileReader reader(output->FileName());
    const FrameIndex& index = reader.Index();
    const auto delay = index.Xing ? index.Xing->EncoderDelay() : std::nullopt;
    // The delay is read from the Info frame, and without it the samples could not be lined up with
    // the frames. Its presence also means that frame 0 is no audio, which is why the loop below
    // starts at 1.
    if (!delay || !index.HasInfoFrame())
        Refuse(SeamEncoder::tr("lame's frames state no delay"));
    Encoded encoded;
    encoded.delay = *delay;
    FileWindow file(output->FileName());
    FrameLocator locator(index, file);
    // One frame at a time, so that each adds its end, which is also the next one's start; the
    // first also adds its own start. Frames of 1045 and 1044 bytes from offset 1044 on give 1044,
    // 2089, 3133.
    for (std::int64_t frame = 1; frame < index.Frames(); ++frame)
        locator.ForEachRange(frame, frame + 1,
                             [&](const FrameRun& run, std::int64_t, std::int64_t,
                                 std::int64_t offset, std::int64_t length) {
                                 if (run.SamplesPerFrame != tail.FrameSamples ||
                                     run.SampleRate != tail.SampleRate)
                                     Refuse(SeamEncoder::tr("lame's frames are of another format"));
                                 if (encoded.starts.empty())
                                     encoded.starts.push_back(offset);
                                 encoded.starts.push_back(offset + length);
                             });
    if (encoded.starts.empty())
        Refuse(SeamEncoder::tr("lame gave no frames"));
    encoded.frames =
        file.Read(encoded.starts.front(), encoded.starts.back() - encoded.starts.front());
    // Turns file offsets into positions within encoded.frames: 1044, 2089, 3133 become 0, 1045,
    // 2089.
    const std::int64_t base = encoded.starts.front();
    for (auto& start : encoded.starts)
        start -= base;
    return encoded;
}

// The bitrate of frames [first, first + count) of encoded, kbit/s; -1 where it varies.
int BitRateOf(const Encoded& encoded, int first, int count) {
    std::optional<int> bitRate;
    for (int frame = first; frame < first + count; ++frame) {
        const auto header =
            Mp3FrameHeader::Parse(encoded.frames.data() + encoded.starts[std::size_t(frame)]);
        // For the first frame value_or compares the bitrate with itself, so only later frames can
        // differ. A header that does not parse counts as varying too.
        if (!header || bitRate.value_or(header->BitRate()) != header->BitRate())
            return -1;
        bitRate = header->BitRate();
    }
    return bitRate.value_or(-1);
}

// A frame's length in the file, for the reservoir that the pre-roll must reach.
std::function<std::int64_t(std::int64_t)> FrameBytes(FileWindow& file, const FrameIndex& index) {
    // The closure keeps one locator across calls, hence mutable. Use it only while file and index
    // are alive.
    return [locator = FrameLocator(index, file)](std::int64_t frame) mutable {
        std::int64_t length = 0;
        locator.ForEachRange(frame, frame + 1,
                             [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t,
                                 std::int64_t bytes) { length = bytes; });
        return length;
    };
}

} // namespace

// Settles the padding, lets SeamRules judge the track's end, looks for a pre-roll and only then
// reads the frames. The caller must pass at least one piece and an empty why, since an empty why
// is what counts as success below.
std::optional<SeamEncoder::Tail> SeamEncoder::HoldBack(FileWindow& file, const FrameIndex& index,
                                                       const FrameSelection::Trim& trim,
                                                       std::vector<FrameSelection::Piece>& pieces,
                                                       QString& why) {
    // Past an end cut, the samples to leave out are those after the cut, not the encoder's.
    const auto padding = trim.TrimsEnd
                             ? std::optional(FrameSelection::EndPadding(index, trim, pieces))
                         : index.Xing ? index.Xing->Padding()
                                      : std::nullopt;
    const Mp3FrameHeader& header = index.FirstAudioHeader();
    const int frameSamples = header.SampleCount();
    auto& last = pieces.back();
    const int heldFrames = SeamRules::SeamFrames(frameSamples);
    // With MPEG-1 two frames are held: a piece ending at 1000 is held from 998 on. The pre-roll
    // then starts at 992 or earlier; frames of 104 bytes carry so little data each that it reaches
    // back to 987.
    const std::int64_t held = last.End - heldFrames;
    std::optional<std::int64_t> preRoll;
    switch (SeamRules::EndRefusal(SeamRules::FormatOf(index), padding)) {
    case SeamRules::Refusal::NoPadding:
        why = tr("the track before it states no padding");
        break;
    case SeamRules::Refusal::NotLayerThree:
        why = tr("the track before it is not of one Layer III format");
        break;
    case SeamRules::Refusal::Padding:
        why = tr("the track before it states a padding of %1 samples").arg(*padding);
        break;
    default:
        // Reached when EndRefusal finds nothing wrong, so padding has a value from here on. The
        // pre-roll is sought within the one piece, so a selection of several pieces is refused as
        // well, with the same message.
        if (pieces.size() != 1 || !(preRoll = SeamRules::PreRollStart(
                                        last.First, held, frameSamples, FrameBytes(file, index))))
            why = tr("the track before it is too short");
    }
    if (!why.isEmpty())
        return std::nullopt;
    Tail tail{.PreRoll = ReadFrames(file, index, *preRoll, held),
              .Held = ReadFrames(file, index, held, last.End),
              .PreRollFrames = int(held - *preRoll),
              .HeldFrames = heldFrames,
              .FrameSamples = frameSamples,
              .UnitsPerFrame = FrameIndex::UnitsPerFrame(frameSamples, header.SampleRate()),
              .Padding = *padding,
              .SampleRate = header.SampleRate(),
              .Mono = header.Channels() == ChannelMode::Mono};
    // Shortened last: if a read above throws, pieces still holds all of the track's frames.
    last.End = held;
    return tail;
}

// Leaves pieces as they are: how many frames the new ones replace is told later, in
// Seam::Replaced. Every refusal is thrown.
SeamEncoder::Head SeamEncoder::TakeHead(const Tail& tail, FileWindow& file, const FrameIndex& index,
                                        const FrameSelection::Trim& trim,
                                        const std::vector<FrameSelection::Piece>& pieces) {
    const bool cut = trim.Start > TimeSpan::Zero();
    // After a start cut, the samples to leave out are those before the cut, not the encoder's.
    const auto delay = cut          ? std::optional(FrameSelection::LeadIn(index, trim, pieces))
                       : index.Xing ? index.Xing->EncoderDelay()
                                    : std::nullopt;
    const auto& first = pieces.front();
    // A tail exists only where HoldBack found Layer III throughout, so that much is given.
    const SeamRules::Format before{.LayerThree = true,
                                   .FrameSamples = tail.FrameSamples,
                                   .SampleRate = tail.SampleRate,
                                   .Mono = tail.Mono};
    // Past this switch delay has a value and the piece holds more frames than are decoded. The
    // sample rates are equal too, which in Layer III means equal frame sizes, so tail.FrameSamples
    // holds for this track as well.
    switch (SeamRules::StartRefusal(before, SeamRules::FormatOf(index), delay,
                                    first.End - first.First)) {
    case SeamRules::Refusal::NoDelay:
        Refuse(tr("the track after it states no delay"));
    case SeamRules::Refusal::Formats:
        Refuse(tr("the tracks differ in format"));
    case SeamRules::Refusal::TooShortAfter:
        Refuse(tr("the track after it is too short"));
    default:
        break;
    }
    const int decoded = SeamRules::DecodedAfter(tail.FrameSamples);
    // Frames after a cut decode as the track does only from a pre-roll before them, as before a
    // seam; at the track's own start there is nothing before them to miss.
    const std::int64_t audio = index.HasInfoFrame() ? 1 : 0;
    // PreRollStart steps back by the lead frames and one more; adding the lead frames first makes
    // it start from the frame just before the cut. With MPEG-1 and a first frame of 500 it looks
    // from 499 back and returns 496 or less. Where the cut is too near the track's start for that,
    // decoding begins at the first audio frame.
    const std::int64_t from =
        cut ? SeamRules::PreRollStart(audio, first.First + SeamRules::LeadFrames(tail.FrameSamples),
                                      tail.FrameSamples, FrameBytes(file, index))
                  .value_or(audio)
            : first.First;
    return {.Frames = ReadFrames(file, index, from, first.First + decoded),
            .PreRollFrames = int(first.First - from),
            .FrameCount = decoded,
            .Delay = *delay};
}

// Decodes both sides, lays them on one time line with the surplus silence overlapped, has lame
// encode the stretch around the seam and cuts the new frames out of the result. It works from tail
// and head alone, so SeamPool can reuse a result whose tail and head equal the join's. A stop is
// thrown as JoinStopped.
SeamEncoder::Seam SeamEncoder::Encode(const Tail& tail, const Head& head,
                                      const std::function<bool()>& stopRequested) {
    const int channels = tail.Mono ? 1 : 2;
    const int decoded = head.FrameCount;
    // Samples count from the held frames' start, as the joined stream decodes them.
    std::vector<std::uint8_t> before = tail.PreRoll;
    // Held begins where PreRoll ends, so together they decode as one continuous stream.
    before.insert(before.end(), tail.Held.begin(), tail.Held.end());
    const int frameSamples = tail.FrameSamples;
    const int replaced = SeamRules::SeamFrames(frameSamples);
    const int lead = SeamRules::LeadFrames(frameSamples);
    const auto a = Decode(before, tail.PreRollFrames + tail.HeldFrames, frameSamples, channels);
    auto b = Decode(head.Frames, head.PreRollFrames + decoded, frameSamples, channels);
    // The pre-roll only brings the decoder into the right state. Once dropped, b starts with the
    // first frame the track contributes, whereas a keeps its pre-roll, which the lead frames are
    // encoded from.
    b.erase(b.begin(), b.begin() + std::ptrdiff_t(head.PreRollFrames) * frameSamples * channels);
    const auto out = SeamRules::FramesTakenOut(tail.Padding, head.Delay, frameSamples);
    if (!out)
        Refuse(
            tr("the tracks' padding and delay come to %1 samples").arg(tail.Padding + head.Delay));
    // Padding 1000 and delay 576 with MPEG-1 come to 1576 samples, which takes out two frames: 2 +
    // 2 - 2 leaves two new ones.
    const int frames = tail.HeldFrames + replaced - *out;
    // Puts b's first frame after the replaced ones exactly at the end of the new frames, where
    // copying resumes. It is negative where there are fewer new frames than replaced ones.
    const int shift = (frames - replaced) * frameSamples; // where b's samples begin
    // One past a's last real sample. In the example above that is 1304 plus the decoder's delay,
    // and b starts at 576 plus the same delay, so 728 samples overlap: the two frames taken out,
    // 2304, less the 1576 of silence.
    const int endOfA = tail.HeldFrames * frameSamples - tail.Padding + FrameSelection::DecoderDelay;
    const int startOfB = head.Delay + FrameSelection::DecoderDelay + shift;
    // Negative, as the pre-roll lies before position 0; a's first sample is found there.
    const int aStart = -tail.PreRollFrames * frameSamples;
    const auto sampleAt = [&](int at, int channel) -> float {
        const auto fromA = [&] { return a[std::size_t((at - aStart) * channels + channel)]; };
        const auto fromB = [&] { return b[std::size_t((at - shift) * channels + channel)]; };
        // Where the silence fills whole frames exactly, startOfB equals endOfA. These two tests
        // then cover every position, and the fade below never divides by zero.
        if (at < startOfB)
            return fromA();
        if (at >= endOfA)
            return fromB();
        // Equal in power: what overlaps is a stretch apart in the recording, and unlike.
        const double phase = (at - startOfB + 0.5) / (endOfA - startOfB) * std::numbers::pi / 2;
        // The squares of the two weights add up to 1, and halfway both are about 0.71. The half
        // sample in phase makes the fade symmetric from end to end.
        return float(std::cos(phase) * fromA() + std::sin(phase) * fromB());
    };
    // The stretch that lame encodes, from the lead frames before the new ones on, ahead of them by
    // lame's delay and the decoder's: that delay is known once lame has run, and is its own.
    const auto stretch = [&](int lameDelay) {
        // Decoded, lame's output lags its input by both delays. Starting the input that much later
        // puts lame's first audio frame at -lead frames, and so the first new one at position 0.
        // The tail's pre-roll is longer than the lead frames, so a has samples there.
        const int from = -lead * frameSamples + lameDelay + FrameSelection::DecoderDelay;
        const int to = shift + decoded * frameSamples;
        std::vector<float> samples;
        samples.reserve(std::size_t((to - from) * channels));
        for (int at = from; at < to; ++at)
            for (int channel = 0; channel < channels; ++channel)
                samples.push_back(sampleAt(at, channel));
        return samples;
    };
    // A first assumption, which saves the second run wherever lame states the same delay.
    constexpr int LameDelay = 576;
    Encoded encoded = RunLame(stretch(LameDelay), tail, stopRequested);
    // Another delay would move every sample against the frame grid, so the stretch is cut again to
    // fit it.
    if (encoded.delay != LameDelay)
        encoded = RunLame(stretch(encoded.delay), tail, stopRequested);
    // One more than the frames needed, for the end offset: two lead and two new frames take five
    // entries.
    if (static_cast<int>(encoded.starts.size()) < lead + frames + 1)
        Refuse(tr("lame gave too few frames"));
    // The lead frames before this point and whatever lame made after the new ones are dropped;
    // they only gave the new frames their surroundings.
    const auto from = encoded.starts[std::size_t(lead)];
    const auto to = encoded.starts[std::size_t(lead + frames)];
    // LeadIn comes to head.Delay + shift, 576 in the example above, as the decoder's delay cancels
    // out.
    return {.Bytes = {encoded.frames.begin() + from, encoded.frames.begin() + to},
            .Frames = frames,
            .Replaced = replaced,
            .LeadIn = startOfB - FrameSelection::DecoderDelay,
            .BitRate = BitRateOf(encoded, lead, frames)};
}

} // namespace Corvane::Tessellon::Presentation
