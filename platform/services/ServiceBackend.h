// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <type_traits>
#include <utility>

namespace Corvane::Tessellon::Presentation {

// The replaceable backend of a service front: set and read from any thread. Install returns the
// backend it replaces, so that a test can put the old one back; an empty one (a backend that
// converts to false) restores the default.
template <class Backend> class ServiceBackend {
public:
    explicit ServiceBackend(Backend fallback)
        : fallback_(fallback), current_(std::move(fallback)) {}

    Backend Get() const {
        const std::lock_guard lock(mutex_);
        return current_;
    }

    Backend Install(Backend backend) {
        const std::lock_guard lock(mutex_);
        return std::exchange(current_, IsSet(backend) ? std::move(backend) : fallback_);
    }

private:
    static bool IsSet(const Backend& backend) {
        if constexpr (std::is_constructible_v<bool, const Backend&>)
            return static_cast<bool>(backend);
        else
            return true;
    }

    mutable std::mutex mutex_;
    const Backend fallback_;
    Backend current_;
};

} // namespace Corvane::Tessellon::Presentation
