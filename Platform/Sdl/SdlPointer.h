#pragma once

#include <SDL_thread.h>

#include <memory>

namespace platform {

template <auto Release>
struct SdlDeleter {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object that the library frees with that function.
template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

/// The library keeps state for each thread that calls it, such as its last error, and frees it only for threads that
/// it started itself. Work that calls it on a thread of ours, such as decoding pictures or opening the sound device,
/// calls this first, so that the state goes with the thread.
inline void ReleaseSdlStateWithThisThread() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    thread_local const Release release;
}

} // namespace platform
