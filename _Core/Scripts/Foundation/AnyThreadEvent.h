/*
 * Keeps a list of handlers behind a mutex and raises them from a copy, so that the lock is never
 * held while a handler runs.
 */
#pragma once

#include "Platform/Core/Event.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace kessor {

/// Like Event, but any thread may add and remove handlers. It is still raised on the main thread only.
template <class... Args>
class AnyThreadEvent {
public:
    using HandlerType = platform::Handler<Args...>;

    template <class... Parts>
    HandlerType Add(Parts&&... parts) {
        const std::lock_guard guard(lock_);
        return handlers_.emplace_back(std::forward<Parts>(parts)...);
    }

    template <class... Parts>
    void Remove(Parts&&... parts) {
        const HandlerType handler(std::forward<Parts>(parts)...);
        const std::lock_guard guard(lock_);
        // The search runs backwards, so of several equal handlers the one added last goes; without
        // a match nothing happens.
        const auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (last != handlers_.rend()) handlers_.erase(std::prev(last.base()));
    }

    void Raise(Args... args) {
        std::unique_lock guard(lock_);
        std::erase_if(handlers_, [](const HandlerType& handler) { return !handler.IsAlive(); });
        const std::vector<HandlerType> snapshot = handlers_;
        // The mutex is not recursive, so a handler that adds or removes one would deadlock if it
        // were still held. Such changes take effect at the next raise.
        guard.unlock();
        for (const HandlerType& handler : snapshot) handler(args...);
    }

private:
    std::mutex lock_;
    std::vector<HandlerType> handlers_;
};

} // namespace kessor
