// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FileWindow.h"
#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/FrameScanner.h"
#include "platform/mp3/FrameWalk.h"
#include "platform/mp3/Mp3Frame.h"
#include "platform/mp3/VbriHeader.h"
#include "platform/mp3/XingHeader.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Reads an MP3 file frame by frame. Everything before the first frame is header data; trailing
// ID3v1, APEv2 and Lyrics3 tags (and an appended ID3v2 tag) are never frames. Opening fails with a
// std::runtime_error naming the file when it cannot be read or holds no MPEG audio frame.
class Mp3FileReader {
    Q_DECLARE_TR_FUNCTIONS(Mp3FileReader)

public:
    // FileWindow::Reading::Sparing suits a reader that looks only at the first frames.
    explicit Mp3FileReader(const QString& path,
                           FileWindow::Reading reading = FileWindow::Reading::Sequential);
    Mp3FileReader(const Mp3FileReader&) = delete;
    Mp3FileReader& operator=(const Mp3FileReader&) = delete;

    const QString& FileName() const { return path_; }
    // The bytes before the first frame: ID3v2 tags and whatever else precedes the audio.
    std::vector<std::uint8_t> GetHeaderData() const;
    std::int64_t HeaderDataLength() const { return firstFrameOffset_; }
    // Where the audio ends: before any trailing tags.
    std::int64_t AudioEnd() const { return scanner_.AudioEnd(); }
    // The file as it was when it was opened.
    const FileStamp& Stamp() const { return file_.Stamp(); }
    // The Xing or Info header of the first frame, or none.
    const std::optional<Presentation::XingHeader>& XingHeader() const { return xingHeader_; }
    // The VBRI header of the first frame, or none.
    const std::optional<Presentation::VbriHeader>& VbriHeader() const { return vbriHeader_; }
    // Whether the first frame is a Xing, Info or VBRI frame, which carries no audio; true also
    // where the header in it is damaged.
    bool HasInfoFrame() const { return hasInfoFrame_; }
    // The next frame in file order, or none at the end; the first call gives the first frame.
    // The frame's RawData stays valid until the next call of ReadNextFrame.
    std::optional<Mp3Frame> ReadNextFrame();
    // Every frame of the file, walked once on first use with a window of its own, so that
    // frames in hand keep their bytes.
    const FrameIndex& Index() const { return *SharedIndex(); }
    std::shared_ptr<const FrameIndex> SharedIndex() const;
    // As SharedIndex, walked once in file order on this reader's own window (Window()), with
    // each frame handed to frame as soon as the index holds it, while its bytes are in the window.
    std::shared_ptr<const FrameIndex> WalkInOrder(const FrameWalk::Visit& frame);
    FileWindow& Window() { return file_; }
    // The length of the audio: the samples of every frame but an info frame, over their rates,
    // rounded down to the tick.
    TimeSpan TotalTime() const { return Index().AudioTime(); }
    // Fails, naming the file, when no frame carries audio.
    void RequireAudio() const;

private:
    FrameWalk::Stream Stream() const;
    std::shared_ptr<const FrameIndex> Keep(std::shared_ptr<FrameIndex> index) const;
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    FileWindow file_;
    FrameScanner scanner_;
    std::int64_t firstFrameOffset_ = 0;
    Mp3FrameHeader firstHeader_;
    std::optional<Presentation::XingHeader> xingHeader_;
    std::optional<Presentation::VbriHeader> vbriHeader_;
    bool hasInfoFrame_ = false;
    std::int64_t position_ = 0;
    mutable std::shared_ptr<const FrameIndex> index_;
};

} // namespace Corvane::Tessellon::Presentation
