// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/FileStamp.h"
#include "platform/framework/TimeSpan.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <QString>
#include <cstdint>

namespace Corvane::Tessellon::Presentation {

class Mp3FileReader;

// What a file's first frames and its Xing, Info or VBRI header tell of the whole, read in a few
// kilobytes whatever the file's size. Length and bitrate are estimates: a header may promise
// more frames than the file holds, or fewer, and a stream without one may change its bitrate
// later. A walk over every frame gives the true figures.
struct FrameEstimate {
    // Frames looked at beyond the header frame; enough to tell most constant streams from
    // variable ones that carry no header.
    static constexpr int SampledFrames = 16;

    TimeSpan AudioTime;
    int BitRate =
        0; // kbit/s: the nominal bitrate of a constant stream, an average of a variable one
    bool VariableBitRate = false;
    Mp3FrameHeader FirstAudioHeader;
    // The file's identity when it was read.
    FileStamp Stamp;

    // Reads the first frames of the file at path. Fails as a walk would, naming the file, when
    // it cannot be read or carries no audio frame.
    static FrameEstimate Read(const QString& path);
    // From a reader that has not read a frame yet; reads a few.
    static FrameEstimate Of(Mp3FileReader& reader);
};

} // namespace Corvane::Tessellon::Presentation
