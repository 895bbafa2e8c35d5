// SPDX-License-Identifier: GPL-3.0-or-later
// Joins one or two fuzzed files, trimmed as the input's last bytes say, and reads the output back.
//
// The input is the file bytes followed by a trailer, so that a plain MP3 file is a good seed:
//   flags (1 byte): bit 0 two tracks, bit 1 join into a file by path rather than into a buffer
//     (and into a stream that cannot seek, which must get the same bytes),
//     bits 2 to 5 whether the start and end of the first and second track are trimmed, bit 6 a
//     join that keeps the later header frames;
//   four 16-bit trim values: where in each track's time (plus a little) a trim lies;
//   a 32-bit split: where the first file ends when there are two.

#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/fuzz/FuzzFiles.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Corvane::Tessellon;
using Presentation::FrameJoiner;
using Presentation::JoinTrack;
using Presentation::Mp3FileReader;
using Presentation::Mp3FrameHeader;
using Presentation::TimeSpan;
using Presentation::TrackItem;

namespace {

constexpr std::size_t TrailerSize = 1 + 4 * 2 + 4;

struct Trailer {
    bool twoTracks;
    bool toPath;
    bool keepHeaders;
    bool trimmed[2][2]; // [track][start, end]
    std::uint16_t trims[2][2];
    std::uint32_t split;
};

Trailer ReadTrailer(const std::uint8_t* t) {
    Trailer trailer{};
    trailer.twoTracks = t[0] & 1;
    trailer.toPath = t[0] & 2;
    trailer.keepHeaders = t[0] & 64;
    for (int i = 0; i < 4; ++i) {
        trailer.trimmed[i / 2][i % 2] = t[0] & (4 << i);
        trailer.trims[i / 2][i % 2] = static_cast<std::uint16_t>(t[1 + 2 * i] | t[2 + 2 * i] << 8);
    }
    trailer.split = t[9] | t[10] << 8 | t[11] << 16 | std::uint32_t(t[12]) << 24;
    return trailer;
}

// Frames are compared by content: equal bytes, equal id. A Layer III frame counts by its header
// and side information but for its bitrate, main_data_begin and CRC, which a join rewrites with
// the main data after a cut.
class FrameIds {
public:
    int Of(std::span<const std::uint8_t> bytes) {
        return ids_.try_emplace(Key(bytes), int(ids_.size())).first->second;
    }

private:
    static std::string Key(std::span<const std::uint8_t> bytes) {
        const auto header = bytes.size() >= Mp3FrameHeader::Size
                                ? Mp3FrameHeader::Parse(bytes.data())
                                : std::nullopt;
        if (!header || header->Layer() != 3 || bytes.size() < std::size_t(header->SideInfoEnd()))
            return std::string(bytes.begin(), bytes.end());
        std::string key(bytes.begin(), bytes.begin() + header->SideInfoEnd());
        const int side = Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
        key[2] = static_cast<char>(key[2] & 0x0F);
        if (header->HasCrc())
            key[4] = key[5] = 0;
        key[side] = 0;
        if (header->Version() == Presentation::MpegVersion::Mpeg1)
            key[side + 1] = static_cast<char>(key[side + 1] & 0x7F);
        return key;
    }

    std::map<std::string, int> ids_;
};

struct Stream {
    std::vector<std::uint8_t> headerData;
    std::vector<int> frames;
    std::optional<Presentation::XingHeader> xing;
    bool infoFrame = false; // the first frame is a Xing, Info or VBRI frame, sound or not
    // The frames with those at the start whose main data begin before the stream silenced: the
    // side information zeroed, main_data_begin with it.
    std::vector<int> orphansSilenced;
    std::optional<Mp3FrameHeader> firstAudio;
};

// The first audio frame's header and side information with the side information zeroed, or
// nothing where the frame's main data lie within the bytes of the frames before it (reservoir).
std::optional<std::vector<std::uint8_t>> Silenced(std::span<const std::uint8_t> raw,
                                                  std::int64_t reservoir) {
    const auto header =
        raw.size() >= Mp3FrameHeader::Size ? Mp3FrameHeader::Parse(raw.data()) : std::nullopt;
    if (!header || header->Layer() != 3 || raw.size() < std::size_t(header->SideInfoEnd()))
        return std::nullopt;
    const std::size_t side = Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
    // main_data_begin: the first 9 bits of the side information at MPEG-1, 8 elsewhere.
    const int begin = header->Version() == Presentation::MpegVersion::Mpeg1
                          ? raw[side] << 1 | raw[side + 1] >> 7
                          : raw[side];
    if (begin <= reservoir)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(raw.begin(), raw.begin() + header->SideInfoEnd());
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(side), bytes.end(), 0);
    return bytes;
}

Stream ReadStream(const QString& path, FrameIds& ids) {
    Mp3FileReader reader(path);
    Stream stream{reader.GetHeaderData(), {}, reader.XingHeader(), reader.HasInfoFrame(), {}, {}};
    // Orphans are sought in the audio frames that follow one another from the first on: past a
    // gap or a frame of another layer the reservoir is no longer theirs.
    std::int64_t reservoir = 0, next = -1;
    bool seeking = true;
    while (const auto frame = reader.ReadNextFrame()) {
        const int id = ids.Of(frame->RawData());
        stream.frames.push_back(id);
        const bool audio = stream.frames.size() > (stream.infoFrame ? 1u : 0u);
        if (!audio) {
            stream.orphansSilenced.push_back(id);
            continue;
        }
        if (!stream.firstAudio)
            stream.firstAudio = frame->Header();
        seeking = seeking && (next < 0 || frame->FileOffset() == next) &&
                  frame->Header().Layer() == 3 &&
                  frame->RawData().size() >= std::size_t(frame->Header().SideInfoEnd());
        const auto silenced = seeking ? Silenced(frame->RawData(), reservoir) : std::nullopt;
        stream.orphansSilenced.push_back(silenced ? ids.Of(*silenced) : id);
        if (seeking)
            reservoir += frame->Header().FrameLength() - frame->Header().SideInfoEnd();
        next = frame->FileOffset() + static_cast<std::int64_t>(frame->RawData().size());
    }
    return stream;
}

// The output as written: the header data, then frames one after another to its end, each
// found where the one before ends. This needs no search for sync, so it holds for any frames.
Stream ParseOutput(const QByteArray& output, std::size_t headerLength, FrameIds& ids,
                   std::vector<Mp3FrameHeader>& headers) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(output.constData());
    const auto size = static_cast<std::size_t>(output.size());
    Stream stream{{bytes, bytes + headerLength}, {}, {}, false, {}, {}};
    for (std::size_t at = headerLength; at < size;) {
        const auto header =
            size - at >= Mp3FrameHeader::Size ? Mp3FrameHeader::Parse(bytes + at) : std::nullopt;
        Fuzz::Require(header && std::size_t(header->FrameLength()) <= size - at,
                      "the output holds bytes that are no whole frame");
        const std::span<const std::uint8_t> raw(bytes + at, std::size_t(header->FrameLength()));
        if (headers.empty())
            stream.xing = Presentation::XingHeader::Load(
                Presentation::Mp3Frame(*header, static_cast<std::int64_t>(at), raw));
        stream.frames.push_back(ids.Of(raw));
        headers.push_back(*header);
        at += raw.size();
    }
    return stream;
}

// Whether the output ends in what any reader takes for the end of a trailing tag: frames may hold
// these bytes by chance.
bool EndsLikeATag(const QByteArray& output) {
    const auto at = [&](qsizetype fromEnd, const char* text) {
        return output.size() >= fromEnd && output.sliced(output.size() - fromEnd).startsWith(text);
    };
    return at(128, "TAG") || at(32, "APETAGEX") || at(9, "LYRICS200") || at(9, "LYRICSEND") ||
           at(10, "3DI");
}

// Where the ID3v2 tags at the start of the header data end. A tag whose size reaches past the
// header data would swallow frames of the output: in the track it ran past the audio and was
// taken for no tag, but the output is longer.
std::size_t Id3v2TagsEnd(const QByteArray& output, std::size_t headerLength) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(output.constData());
    const auto size = static_cast<std::size_t>(output.size());
    std::size_t at = 0;
    while (at + 10 <= size && std::memcmp(b + at, "ID3", 3) == 0 && b[at + 3] >= 2 &&
           b[at + 3] <= 4 && b[at + 4] != 0xFF &&
           ((b[at + 6] | b[at + 7] | b[at + 8] | b[at + 9]) & 0x80) == 0) {
        const std::size_t tagSize = std::size_t(b[at + 6]) << 21 | std::size_t(b[at + 7]) << 14 |
                                    std::size_t(b[at + 8]) << 7 | b[at + 9];
        const bool footer = b[at + 3] == 4 && (b[at + 5] & 0x10) != 0;
        const std::size_t end = at + 10 + tagSize + (footer ? 10 : 0);
        if (end > headerLength) {
            Fuzz::Require(end > size, "an ID3v2 tag of the header data covers the output's frames");
            break;
        }
        at = end;
    }
    return at;
}

// Whether the header data after its tags holds what looks like a frame reaching past it: in the
// track that frame met other bytes than in the output, so the reader may judge it otherwise.
bool HeaderDataMayHoldAFrame(const QByteArray& output, std::size_t headerLength) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(output.constData());
    const auto size = static_cast<std::size_t>(output.size());
    for (std::size_t at = Id3v2TagsEnd(output, headerLength);
         at < headerLength && at + Mp3FrameHeader::Size <= size; ++at) {
        if (bytes[at] != 0xFF)
            continue;
        const auto header = Mp3FrameHeader::Parse(bytes + at);
        if (header && at + header->FrameLength() + Mp3FrameHeader::Size > headerLength)
            return true;
    }
    return false;
}

// The reader finds the frames as written wherever they leave it no doubt: two frames or more, all
// of one version, layer and sample rate, no frame's look-alike in the header data and no tag's
// signature at the end.
void CheckReadBack(const QString& path, const QByteArray& output, const Stream& written,
                   const std::vector<Mp3FrameHeader>& headers, FrameIds& ids) {
    const bool plain =
        headers.size() >= 2 && !EndsLikeATag(output) &&
        !HeaderDataMayHoldAFrame(output, written.headerData.size()) &&
        std::ranges::all_of(headers, [&](const auto& h) { return h.Agrees(headers[0]); });
    try {
        const Stream read = ReadStream(path, ids);
        if (!plain)
            return;
        Fuzz::Require(read.headerData == written.headerData,
                      "the output reads back with other header data than was written");
        if (read.frames != written.frames) {
            const auto [r, w] = std::ranges::mismatch(read.frames, written.frames);
            std::fprintf(stderr, "%zu frames written, %zu read; they differ from frame %td\n",
                         written.frames.size(), read.frames.size(), w - written.frames.begin());
            Fuzz::Require(false, "the output reads back with other frames than were written");
        }
    } catch (const std::runtime_error&) {
        Fuzz::Require(!plain, "the output cannot be read back");
    }
}

// z[i]: the length of the longest common prefix of s and s from i.
std::vector<std::size_t> ZFunction(const std::vector<int>& s) {
    std::vector<std::size_t> z(s.size());
    for (std::size_t i = 1, l = 0, r = 0; i < s.size(); ++i) {
        if (i < r)
            z[i] = std::min(r - i, z[i - l]);
        while (i + z[i] < s.size() && s[z[i]] == s[i + z[i]])
            ++z[i];
        if (i + z[i] > r)
            l = i, r = i + z[i];
    }
    return z;
}

// The longest prefix of pattern that is a run of consecutive frames of text.
std::size_t LongestRunPrefix(const std::vector<int>& pattern, const std::vector<int>& text) {
    std::vector<int> joined = pattern;
    joined.push_back(-1);
    joined.insert(joined.end(), text.begin(), text.end());
    const auto z = ZFunction(joined);
    const auto best =
        std::max_element(z.begin() + static_cast<std::ptrdiff_t>(pattern.size()) + 1, z.end());
    return best == z.end() ? 0 : *best;
}

std::vector<int> Reversed(std::vector<int> s) {
    std::ranges::reverse(s);
    return s;
}

// The output's frames after the first track's Xing frame must be a run of consecutive frames of
// the first track followed by a run of the second's; a track that is not trimmed gives them all.
void CheckFrames(const std::vector<int>& out, const std::vector<const Stream*>& inputs,
                 const std::vector<bool>& whole, std::size_t firstSkipped) {
    const std::vector<int> first(inputs[0]->frames.begin() + firstSkipped, inputs[0]->frames.end());
    std::size_t prefixMin = 0, prefixMax = 0;
    if (whole[0]) {
        const bool starts =
            out.size() >= first.size() && std::equal(first.begin(), first.end(), out.begin());
        Fuzz::Require(starts, "frames of an untrimmed first track are missing or changed");
        prefixMin = prefixMax = first.size();
    } else {
        prefixMax = LongestRunPrefix(out, first);
    }
    if (inputs.size() == 1) {
        Fuzz::Require(prefixMax == out.size() && prefixMin <= out.size(),
                      "the output's frames are no run of the track's frames");
        return;
    }
    const std::vector<int>& second = inputs[1]->frames;
    std::size_t suffixMin = 0, suffixMax = 0;
    if (whole[1]) {
        const bool ends =
            out.size() >= second.size() && std::equal(second.rbegin(), second.rend(), out.rbegin());
        Fuzz::Require(ends, "frames of an untrimmed second track are missing or changed");
        suffixMin = suffixMax = second.size();
    } else {
        suffixMax = LongestRunPrefix(Reversed(out), Reversed(second));
    }
    // Some split of the output gives the first track a prefix and the second the rest.
    const std::size_t splitLow = std::max(prefixMin, out.size() - std::min(out.size(), suffixMax));
    const std::size_t splitHigh = std::min(prefixMax, out.size() - std::min(out.size(), suffixMin));
    Fuzz::Require(splitLow <= splitHigh,
                  "the output's frames are no run of the first track's then of the second's");
}

void CheckXing(const Stream& out, std::int64_t outputSize) {
    Fuzz::Require(out.xing.has_value(), "the first track's Xing frame is gone");
    const auto& xing = *out.xing;
    // The frames after the Xing frame, as LAME counts them.
    if (xing.Frames())
        Fuzz::Require(*xing.Frames() == out.frames.size() - 1,
                      "Xing frame count is not the output's");
    const std::int64_t streamBytes = outputSize - static_cast<std::int64_t>(out.headerData.size());
    if (xing.Bytes() && streamBytes <= std::int64_t(UINT32_MAX))
        Fuzz::Require(*xing.Bytes() == streamBytes, "Xing byte count is not the output's");
    if (const auto toc = xing.Toc())
        Fuzz::Require((*toc)[0] == 0 && std::ranges::is_sorted(*toc), "Xing seek table unordered");
    // A header without fields is left as it came, CRC and all.
    if (xing.HasLameTag() && (xing.Frames() || xing.Bytes() || xing.Toc()))
        Fuzz::Require(xing.LameTagCrc() == xing.ComputeLameTagCrc(), "LAME tag CRC not updated");
}

// A pipe: bytes in order, no seeking.
class Pipe final : public QIODevice {
public:
    Pipe() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        bytes.append(data, length);
        return length;
    }
};

QByteArray JoinToBytes(const std::function<std::vector<JoinTrack>()>& tracks, bool toPath,
                       bool keepHeaders) {
    int lastPercent = -1;
    const FrameJoiner::ProgressCallback progress = [&lastPercent](int percent) {
        Fuzz::Require(percent >= lastPercent && percent <= 100, "progress goes back or past 100");
        lastPercent = percent;
        return false;
    };
    QByteArray bytes;
    if (toPath) {
        const QString out = Fuzz::ScratchPath(QStringLiteral("out.mp3"));
        QFile::remove(out);
        FrameJoiner::Join(tracks(), out, progress, {.KeepHeaders = keepHeaders});
        QFile file(out);
        Fuzz::Require(file.open(QIODevice::ReadOnly), "a completed join left no output file");
        bytes = file.readAll();
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Fuzz::Require(FrameJoiner::Join(tracks(), buffer, progress, {.KeepHeaders = keepHeaders}),
                      "a join stopped unasked");
        Pipe pipe;
        FrameJoiner::Join(tracks(), pipe, {}, {.KeepHeaders = keepHeaders});
        Fuzz::Require(pipe.bytes == bytes, "a pipe gets other bytes than a buffer");
    }
    Fuzz::Require(lastPercent == 100, "progress did not reach 100");
    return bytes;
}

void Trim(TrackItem& track, const Trailer& trailer, int index) {
    const std::int64_t range = track.Time().Ticks() / TimeSpan::TicksPerMillisecond + 100;
    const auto at = [&](int which) {
        return TimeSpan::FromMilliseconds(trailer.trims[index][which] * range / 65535);
    };
    if (trailer.trimmed[index][0])
        track.SetStartTime(at(0));
    if (trailer.trimmed[index][1])
        track.SetEndTime(at(1));
}

// What the join writes before the output's first frame: the first track's leading ID3v2 tag
// alone, nothing else of its header data. A tag that claims more bytes than the header data has
// is cut to them.
std::vector<std::uint8_t> ExpectedHeaderData(const std::vector<std::uint8_t>& headerData) {
    if (headerData.size() < 10 || std::memcmp(headerData.data(), "ID3", 3) != 0 ||
        ((headerData[6] | headerData[7] | headerData[8] | headerData[9]) & 0x80) != 0)
        return {};
    const std::size_t declared =
        10 +
        (std::size_t(headerData[6]) << 21 | std::size_t(headerData[7]) << 14 |
         std::size_t(headerData[8]) << 7 | headerData[9]) +
        ((headerData[5] & 0x10) != 0 ? 10 : 0);
    auto tag = headerData;
    const std::size_t size = headerData.size() - 10;
    if (declared > headerData.size() && size < (1u << 28)) {
        tag[5] &= ~0x10;
        for (int i = 0; i < 4; ++i)
            tag[6 + i] = static_cast<std::uint8_t>((size >> (21 - 7 * i)) & 0x7F);
    }
    tag.resize(std::min(declared, headerData.size()));
    return tag;
}

// Whether the join puts a silent frame after its new header frame: a Layer III first track that
// has no LAME tag to tell players its delay, and starts uncut.
bool ExpectsSilentFrame(const Stream& first, const TrackItem& track) {
    return first.firstAudio && first.firstAudio->Layer() == 3 &&
           !(first.xing && first.xing->HasLameTag()) && track.StartTime().IsZero();
}

// The silent frame: the first audio frame's header without CRC, padding, private bit and mode
// extension, and zeros to its end.
void CheckSilentFrame(std::span<const std::uint8_t> raw, const Mp3FrameHeader& firstAudio) {
    const auto header = Mp3FrameHeader::Parse(raw.data());
    Fuzz::Require(header && header->Layer() == 3 && !header->HasCrc() && !header->Padding() &&
                      header->Version() == firstAudio.Version() &&
                      header->SampleRate() == firstAudio.SampleRate() &&
                      header->BitRate() == firstAudio.BitRate() &&
                      header->Channels() == firstAudio.Channels() &&
                      std::all_of(raw.begin() + Mp3FrameHeader::Size, raw.end(),
                                  [](std::uint8_t b) { return b == 0; }),
                  "no silent frame in the first track's format after the new header frame");
}

void JoinAndReadBack(const std::vector<const Fuzz::FuzzFile*>& files, const Trailer& trailer) {
    std::vector<std::unique_ptr<TrackItem>> items;
    try {
        for (const auto* file : files)
            items.push_back(std::make_unique<TrackItem>(file->Path()));
    } catch (const std::runtime_error&) {
        return; // Not a track; the TrackItem target covers these.
    }
    std::vector<TrackItem*> joined;
    FrameIds ids;
    std::vector<Stream> inputs;
    std::vector<bool> whole;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TrackItem& track = *items[i];
        // One format throughout, so that the join copies frames and never calls the encoder.
        const auto mono = [](const TrackItem& t) {
            return t.Frames()->FirstAudioHeader().Channels() == Presentation::ChannelMode::Mono;
        };
        if (track.Layer() != items[0]->Layer() || mono(track) != mono(*items[0]) ||
            track.Frames()->ChangesFormat())
            return;
        Trim(track, trailer, static_cast<int>(i));
        whole.push_back(!trailer.trimmed[i][0] && !trailer.trimmed[i][1]);
        joined.push_back(&track);
        inputs.push_back(ReadStream(track.FullName(), ids));
        // A join leaves out the header frames of the later tracks unless it keeps them.
        if (i > 0 && !trailer.keepHeaders && inputs.back().infoFrame)
            inputs.back().frames.erase(inputs.back().frames.begin());
    }

    QByteArray output;
    try {
        const auto tracks = [&] {
            std::vector<JoinTrack> list;
            for (const TrackItem* track : joined) {
                list.push_back(JoinTrack::Of(*track));
                list.back().Format.BitRate = items[0]->BitRate();
                list.back().Format.SampleRate = items[0]->SampleRate();
            }
            return list;
        };
        output = JoinToBytes(tracks, trailer.toPath, trailer.keepHeaders);
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromStdString(error.what());
        bool namesFile = message.contains(Fuzz::ScratchPath(QStringLiteral("out.mp3")));
        for (const auto* file : files)
            namesFile = namesFile || message.contains(file->Path());
        Fuzz::Require(namesFile, "a failure that names no file");
        return;
    }

    const auto headerData = ExpectedHeaderData(inputs[0].headerData);
    Fuzz::Require(output.startsWith(QByteArrayView(reinterpret_cast<const char*>(headerData.data()),
                                                   static_cast<qsizetype>(headerData.size()))),
                  "header data not copied first");
    if (output.size() == static_cast<qsizetype>(headerData.size()))
        return; // Trimmed to nothing.
    const Fuzz::FuzzFile outFile(QStringLiteral("read-back.mp3"),
                                 {reinterpret_cast<const std::uint8_t*>(output.constData()),
                                  static_cast<std::size_t>(output.size())});
    std::vector<Mp3FrameHeader> headers;
    const Stream out = ParseOutput(output, headerData.size(), ids, headers);
    CheckReadBack(outFile.Path(), output, out, headers, ids);
    std::vector<const Stream*> streams;
    for (const auto& input : inputs)
        streams.push_back(&input);
    // A Layer III output starts with a Xing or Info frame: the first track's own, kept whatever
    // its trim, or a new one in place of any header frame it has.
    const std::size_t firstSkipped = inputs[0].infoFrame ? 1 : 0;
    if (out.xing) {
        CheckXing(out, output.size());
        std::size_t audio = 1;
        // After a silent frame the first track's orphaned frames play silenced.
        Stream first = inputs[0];
        if (ExpectsSilentFrame(inputs[0], *items[0])) {
            Fuzz::Require(headers.size() >= 2, "no silent frame after the new header frame");
            const auto at = headerData.size() + std::size_t(headers[0].FrameLength());
            CheckSilentFrame({reinterpret_cast<const std::uint8_t*>(output.constData()) + at,
                              std::size_t(headers[1].FrameLength())},
                             *inputs[0].firstAudio);
            first.frames = first.orphansSilenced;
            streams[0] = &first;
            audio = 2;
        }
        const std::vector<int> rest(out.frames.begin() + static_cast<std::ptrdiff_t>(audio),
                                    out.frames.end());
        CheckFrames(rest, streams, whole, firstSkipped);
    } else {
        Fuzz::Require(headers.empty() || headers.front().Layer() != 3,
                      "a Layer III output without a Xing or Info frame");
        CheckFrames(out.frames, streams, whole, firstSkipped);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SilenceTagLib();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < TrailerSize)
        return 0;
    const Trailer trailer = ReadTrailer(data + size - TrailerSize);
    const std::size_t fileSize = size - TrailerSize;
    const std::size_t split = trailer.twoTracks ? trailer.split % (fileSize + 1) : fileSize;
    const Fuzz::FuzzFile first(QStringLiteral("a.mp3"), {data, split});
    std::optional<Fuzz::FuzzFile> second;
    std::vector<const Fuzz::FuzzFile*> files{&first};
    if (trailer.twoTracks)
        files.push_back(
            &second.emplace(QStringLiteral("b.mp3"),
                            std::span<const std::uint8_t>(data + split, fileSize - split)));
    JoinAndReadBack(files, trailer);
    for (const auto* file : files)
        Fuzz::Require(file->IsUnchanged(), "joining changed an input file");
    return 0;
}
