// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameSelection.h"
#include "engine/JoinTrack.h"
#include "engine/SeamEncoder.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Encodes the seams between a join's tracks on every core, a number of seams ahead of the copy,
// which would otherwise wait for lame at every seam. Each seam is gathered as the join will
// gather it, from walks of the pool's own where a track was read only in part; the join takes
// an encoded seam only where the tail and head it gathered itself are the same, so that its
// output is the one it would have encoded itself.
class SeamPool {
public:
    // The trim and the pieces of a track as the join selects them; i is the track's place.
    using Select = std::function<FrameSelection::Trim(const JoinTrack& track, std::size_t i,
                                                      std::vector<FrameSelection::Piece>& pieces)>;

    // Starts on the seams between tracks, copied now; stopRequested as JoinOptions's.
    SeamPool(const std::vector<JoinTrack>& tracks, Select select,
             std::function<bool()> stopRequested);
    // Stops the encoders still running and waits for them.
    ~SeamPool();
    SeamPool(const SeamPool&) = delete;
    SeamPool& operator=(const SeamPool&) = delete;

    // The seam after tracks[seam], encoded from tail and head; none where the pool gathered
    // another one or could not close it. Once for each seam, in order; lets the pool go on
    // past it.
    std::optional<SeamEncoder::Seam> Take(std::size_t seam, const SeamEncoder::Tail& tail,
                                          const SeamEncoder::Head& head);

private:
    struct Encoded {
        SeamEncoder::Tail tail;
        SeamEncoder::Head head;
        SeamEncoder::Seam seam;
    };
    using Walk = std::shared_ptr<const FrameIndex>;
    struct Slot {
        Walk walk; // of the track before the seam, handed on by the seam before
        bool walked = false;
        std::optional<Encoded> encoded;
        bool done = false;
    };
    void Work();
    void Run(std::size_t seam);
    std::optional<Encoded> Close(std::size_t seam, const Walk& before, const Walk& after) const;
    Walk WalkOf(std::size_t track) const;
    bool Stopping() const;

    std::vector<JoinTrack> tracks_;
    Select select_;
    std::function<bool()> stopRequested_;
    std::size_t ahead_ = 0;
    std::atomic<bool> ending_ = false;
    // Guards what follows; moved_ tells of a seam done, a walk handed on, the join moving on.
    std::mutex mutex_;
    std::condition_variable moved_;
    std::vector<Slot> slots_;
    std::size_t next_ = 0;    // the next seam to start
    std::size_t awaited_ = 0; // the seam the join waits for, or the last it took
    std::vector<std::thread> workers_;
};

} // namespace Corvane::Tessellon::Presentation
