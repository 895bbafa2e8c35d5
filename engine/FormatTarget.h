// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <span>

namespace Corvane::Tessellon::Presentation {

// A bitrate and sample rate that tracks are brought to so that their frames can follow each other
// in one stream; as a track's format, also whether its bitrate varies and its MPEG layer.
struct FormatTarget {
    // Higher bitrates are lowered to this: it is also the highest that MPEG-2 and 2.5 allow.
    static constexpr int BitRateCap = 160;

    int BitRate = 0;    // kbit/s; the average of a variable bitrate
    int SampleRate = 0; // Hz
    bool VariableBitRate = false;
    int Layer = 3;
    // One channel; as the common format, that every track has one.
    bool Mono = false;
    // The track's frames change sample rate, layer or channel count partway: no header can
    // describe them, so it is always converted.
    bool Changing = false;

    // The format that tracks of these formats, in join order, have to share: the highest bitrate
    // (capped) and the highest sample rate. None when their frames can follow each other as they
    // are: one sample rate, one layer, one channel count (a stream that switches it plays in part
    // in most decoders) and one bitrate among those of constant bitrate (a variable bitrate never
    // asks for a conversion), and no track that changes format partway. Tracks of bitrate 0 before
    // the first with a known bitrate take no part in that decision.
    // A bitRate other than 0 is the one that conversions target instead; it fails with a
    // std::runtime_error when MPEG audio at the common sample rate has no such bitrate.
    static std::optional<FormatTarget> CommonFormat(std::span<const FormatTarget> formats,
                                                    int bitRate = 0);
    // Whether layer III frames at sampleRate (Hz) can have bitRate (kbit/s).
    static bool IsBitRate(int bitRate, int sampleRate);
    // Whether a track of format has to be converted to this common format. Layer I and II
    // tracks always do: a stream that changes layer plays in no decoder.
    bool Needs(const FormatTarget& format) const {
        return format.SampleRate != SampleRate || format.Layer != 3 || format.Mono != Mono ||
               format.Changing || (!format.VariableBitRate && format.BitRate != BitRate);
    }

    // What makes Needs true for a track of format, one text per difference.
    QStringList Differences(const FormatTarget& format) const;
    // "128 kbps, 44.1 kHz"
    QString Text() const;

    bool operator==(const FormatTarget&) const = default;

    Q_DECLARE_TR_FUNCTIONS(FormatTarget)
};

} // namespace Corvane::Tessellon::Presentation
