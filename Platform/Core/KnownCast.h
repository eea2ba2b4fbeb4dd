#pragma once

#include <typeinfo>
#include <unordered_map>

namespace platform {

/// What dynamic_cast<T*> gives, for code that asks it of many objects again and again, such as the renderer looking
/// for the drawables among a scene's components. The answer is kept for each dynamic type, so that asking costs a
/// lookup instead of a walk through the classes. Main thread only.
template <class T, class Base>
T* KnownCast(Base* object) {
    static std::unordered_map<const std::type_info*, bool> isA;
    if (!object) return nullptr;
    const auto [entry, isNew] = isA.try_emplace(&typeid(*object), false);
    if (isNew) entry->second = dynamic_cast<T*>(object) != nullptr;
    return entry->second ? static_cast<T*>(object) : nullptr;
}

} // namespace platform
