// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// The format of a track's frames as a join sees it, or the format that tracks are re-encoded to
// so that their frames can follow the others' in one stream.
struct FormatTarget {
    // Conversions take at most this bitrate unless asked: it is also the highest that MPEG-2 and
    // 2.5 allow.
    static constexpr int BitRateCap = 160;

    int BitRate = 0;    // kbit/s; the average of a variable bitrate
    int SampleRate = 0; // Hz
    bool VariableBitRate = false;
    int Layer = 3;
    bool Mono = false; // one channel
    // The track's frames change sample rate, layer or channel count partway: no header can
    // describe them, so it is always re-encoded.
    bool Changing = false;

    // Whether layer III frames at sampleRate (Hz) can have bitRate (kbit/s).
    static bool IsBitRate(int bitRate, int sampleRate);
    // The layer III bitrate nearest to kbps at sampleRate (the higher of two as near).
    static int NearestBitRate(int kbps, int sampleRate);
    // "128 kbit/s, 44.1 kHz": the one text of a format, in the window and on the command line.
    static QString Text(int bitRate, int sampleRate);
    // "44.1 kHz"
    static QString RateText(int sampleRate);
    // Text(BitRate, SampleRate), with ", variable" for a bitrate that varies.
    QString Text() const;

    bool operator==(const FormatTarget&) const = default;

    Q_DECLARE_TR_FUNCTIONS(FormatTarget)
};

} // namespace Corvane::Tessellon::Presentation
