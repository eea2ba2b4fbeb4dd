#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct SdlDeleter {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object that the library frees with that function.
template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

} // namespace platform
