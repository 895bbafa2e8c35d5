// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeamPool.h"

#include "platform/mp3/FileWindow.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// lame runs as a process of its own, and a seam's threads mostly wait for it: enough seams are
// under way for every core to run one while the next ones wait their turn.
constexpr std::size_t SeamsAheadPerThread = 2;

} // namespace

SeamPool::SeamPool(const std::vector<JoinTrack>& tracks, Select select,
                   std::function<bool()> stopRequested)
    : tracks_(tracks), select_(std::move(select)), stopRequested_(std::move(stopRequested)) {
    slots_.resize(tracks_.size() < 2 ? 0 : tracks_.size() - 1);
    const auto threads =
        std::min<std::size_t>(slots_.size(), std::max(1u, std::thread::hardware_concurrency()));
    ahead_ = threads * SeamsAheadPerThread;
    for (std::size_t i = 0; i < threads; ++i)
        workers_.emplace_back([this] { Work(); });
}

SeamPool::~SeamPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    moved_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

bool SeamPool::Stopping() const {
    return ending_ || (stopRequested_ && stopRequested_());
}

// Seams are started in order, each once the join comes near enough.
void SeamPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        const std::size_t seam = next_++;
        if (seam >= slots_.size())
            return;
        moved_.wait(lock, [&] { return ending_ || seam < awaited_ + ahead_; });
        lock.unlock();
        Run(seam);
    }
}

// Walks the track after the seam first and hands it on, so that the next seam, started later,
// never waits for one that waits itself.
void SeamPool::Run(std::size_t seam) {
    Walk after;
    Walk before;
    std::optional<Encoded> encoded;
    // Whatever fails here, the join meets again as it gathers the seam itself, and says so.
    try {
        if (!Stopping())
            after = WalkOf(seam + 1);
    } catch (...) {
    }
    {
        std::unique_lock lock(mutex_);
        if (seam + 1 < slots_.size()) {
            slots_[seam + 1].walk = after;
            slots_[seam + 1].walked = true;
            moved_.notify_all();
        }
        if (seam > 0) {
            moved_.wait(lock, [&] { return slots_[seam].walked; });
            before = std::move(slots_[seam].walk);
        }
    }
    try {
        if (seam == 0 && !Stopping())
            before = WalkOf(0);
        if (before && after && !Stopping())
            encoded = Close(seam, before, after);
    } catch (...) {
    }
    const std::lock_guard lock(mutex_);
    // A seam the join went past without taking it is of no more use.
    if (seam >= awaited_)
        slots_[seam].encoded = std::move(encoded);
    slots_[seam].done = true;
    moved_.notify_all();
}

SeamPool::Walk SeamPool::WalkOf(std::size_t track) const {
    const JoinTrack& joined = tracks_[track];
    return joined.Frames ? joined.Frames : joined.WalkFile();
}

std::optional<SeamPool::Encoded> SeamPool::Close(std::size_t seam, const Walk& before,
                                                 const Walk& after) const {
    JoinTrack first = tracks_[seam];
    JoinTrack second = tracks_[seam + 1];
    if (!first.Frames)
        first.TakeWalk(before);
    if (!second.Frames)
        second.TakeWalk(after);
    std::vector<FrameSelection::Piece> firstPieces, secondPieces;
    const auto firstTrim = select_(first, seam, firstPieces);
    // Only a few frames at either end are read: in small windows, without read-ahead.
    FileWindow firstFile(first.FullName, FileWindow::Reading::Sparing);
    QString why;
    auto tail = SeamEncoder::HoldBack(firstFile, *first.Frames, firstTrim, firstPieces, why);
    if (!tail)
        return std::nullopt;
    const auto secondTrim = select_(second, seam + 1, secondPieces);
    FileWindow secondFile(second.FullName, FileWindow::Reading::Sparing);
    auto head = SeamEncoder::TakeHead(*tail, secondFile, *second.Frames, secondTrim, secondPieces);
    auto encoded = SeamEncoder::Encode(*tail, head, [this] { return Stopping(); });
    return Encoded{std::move(*tail), std::move(head), std::move(encoded)};
}

std::optional<SeamEncoder::Seam> SeamPool::Take(std::size_t seam, const SeamEncoder::Tail& tail,
                                                const SeamEncoder::Head& head) {
    std::unique_lock lock(mutex_);
    for (std::size_t left = awaited_; left < seam; ++left)
        slots_[left].encoded.reset();
    awaited_ = std::max(awaited_, seam);
    moved_.notify_all();
    Slot& slot = slots_.at(seam);
    moved_.wait(lock, [&] { return slot.done; });
    auto encoded = std::move(slot.encoded);
    slot.encoded.reset();
    if (!encoded || !(encoded->tail == tail) || !(encoded->head == head))
        return std::nullopt;
    return std::move(encoded->seam);
}

} // namespace Corvane::Tessellon::Presentation
