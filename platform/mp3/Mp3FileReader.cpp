// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FileReader.h"

#include "platform/framework/Failure.h"
#include "platform/mp3/FrameWalk.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

Mp3FileReader::Mp3FileReader(const QString& path, FileWindow::Reading reading)
    : path_(path), file_(path, reading), scanner_(file_) {
    const auto first = scanner_.FindFirstFrame(scanner_.SkipId3v2Tags(0));
    if (!first)
        Fail(scanner_.SawFreeFormat()
                 ? tr("no MPEG audio frame found (free-format bit rates are not supported)")
                 : tr("no MPEG audio frame found"));
    firstFrameOffset_ = first->offset;
    firstHeader_ = first->header;
    // Reading starts on the first frame itself, so ReadNextFrame also returns an info frame;
    // callers that want audio only check HasInfoFrame.
    position_ = firstFrameOffset_;
    const Mp3Frame frame(first->header, first->offset,
                         file_.View(first->offset, first->header.FrameLength()));
    xingHeader_ = Presentation::XingHeader::Load(frame);
    vbriHeader_ = Presentation::VbriHeader::Load(frame);
    hasInfoFrame_ =
        Presentation::XingHeader::IsTagged(frame) || Presentation::VbriHeader::IsTagged(frame);
}

std::vector<std::uint8_t> Mp3FileReader::GetHeaderData() const {
    return file_.Read(0, firstFrameOffset_);
}

std::optional<Mp3Frame> Mp3FileReader::ReadNextFrame() {
    const auto next = scanner_.NextFrame(position_);
    if (!next) {
        // Parks the position at the end of the audio, so that a further call searches from there
        // and not over the last stretch again.
        position_ = scanner_.AudioEnd();
        return std::nullopt;
    }
    const int length = next->header.FrameLength();
    position_ = next->offset + length;
    return Mp3Frame(next->header, next->offset, file_.View(next->offset, length));
}

// The first call fills the mutable index_ without a lock, so even a const reader needs its first
// use kept to one thread.
std::shared_ptr<const FrameIndex> Mp3FileReader::SharedIndex() const {
    if (index_)
        return index_;
    return Keep(FrameWalk::Walk(file_, Stream()));
}

std::shared_ptr<const FrameIndex> Mp3FileReader::WalkInOrder(const FrameWalk::Visit& frame) {
    // An index that is already there, from SharedIndex or an earlier walk, would leave the visitor
    // without its frames, so this is an error of the caller and not answered from the cache.
    if (index_)
        throw std::logic_error("Mp3FileReader: walked already");
    return Keep(FrameWalk::InOrder(file_, Stream(), frame));
}

FrameWalk::Stream Mp3FileReader::Stream() const {
    return {.FirstFrameOffset = firstFrameOffset_,
            .FirstHeader = firstHeader_,
            .AudioEnd = scanner_.AudioEnd(),
            .HasInfoFrame = hasInfoFrame_};
}

// Completes the walked index with what only the reader knows, then publishes it as const. The
// fields have to be set before the move, which leaves index null. Holders of the shared pointer
// can outlive the reader.
std::shared_ptr<const FrameIndex> Mp3FileReader::Keep(std::shared_ptr<FrameIndex> index) const {
    index->Stamp = file_.Stamp();
    index->HeaderDataLength = firstFrameOffset_;
    index->Xing = xingHeader_;
    index->Vbri = vbriHeader_;
    index_ = std::move(index);
    return index_;
}

// Opening accepts a file whose single frame is an info frame; this catches it. It needs the index,
// so the first call may walk the whole file.
void Mp3FileReader::RequireAudio() const {
    if (Index().AudioFrames() == 0)
        Fail(tr("no MPEG audio frame found (its only frame is a header frame, which carries no "
                "audio)"));
}

void Mp3FileReader::Fail(const QString& what) const {
    Presentation::Fail(path_, what);
}

} // namespace Corvane::Tessellon::Presentation
