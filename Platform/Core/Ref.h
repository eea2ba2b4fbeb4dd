#pragma once

#include "Platform/Core/Errors.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace platform {

/// Tells whether one particular object still exists. It names a slot and the generation that the slot had while the
/// object held it; slots are reused but never freed, so asking is always safe.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return slot_ && *slot_ == generation_; }
    bool IsSet() const { return slot_ != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::uint64_t* slot_ = nullptr;
    std::uint64_t generation_ = 0;
};

/// Base of everything that others may refer to, or subscribe for, without owning it. Main thread only.
/// A copy is another object with a lifetime of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

    const Lifetime& GetLifetime() const { return lifetime_; }

    /// Unique among all objects of the process, and never 0.
    std::uint64_t ObjectId() const { return lifetime_.generation_; }

protected:
    /// Makes every reference read as destroyed ahead of the destructor.
    void EndLifetime();

private:
    Lifetime lifetime_;
};

/// The lifetime of an object, also when it is seen through an interface that does not itself derive from Tracked.
template <class T>
Lifetime LifetimeOf(const T* object) {
    if (!object) return {};
    if constexpr (std::derived_from<T, Tracked>) {
        return object->GetLifetime();
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive the class from Tracked");
        const auto* tracked = dynamic_cast<const Tracked*>(object);
        if (!tracked) throw ArgumentError("The object must derive from Tracked");
        return tracked->GetLifetime();
    }
}

/// A reference that does not own its target. It is false once the target is destroyed, and using it then throws
/// NullReferenceError. T may be incomplete where the reference is only declared, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(LifetimeOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.GetLifetime()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime_.IsAlive()) ThrowNullReference(TypeNameOf<T>(), lifetime_.IsSet(), this);
        return target_;
    }

    /// The same target as another class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return lifetime_; }

    /// References are equal when they name the same live object; all empty and stale ones equal null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? lifetime_ == other.GetLifetime() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

struct NoOwnerTag {};

/// Says that a callback must run whatever happens to the object that asked for it.
inline constexpr NoOwnerTag NoOwner;

/// On whose behalf a callback runs: it is skipped once that object is destroyed.
class Owner {
public:
    constexpr Owner(NoOwnerTag) : unowned_(true) {}
    template <class T>
    Owner(const T* object) : lifetime_(LifetimeOf(object)) {}
    template <class T>
    Owner(const Ref<T>& object) : lifetime_(object.GetLifetime()) {}
    Owner(const Tracked& object) : lifetime_(object.GetLifetime()) {}

    bool IsAlive() const { return unowned_ || lifetime_.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Lifetime lifetime_;
    bool unowned_ = false;
};

} // namespace platform
