#pragma once

#include <atomic>
#include <memory>
#include <new>

namespace platform {

/// The untyped half of AppStatic: creation under a lock, and the list that is emptied when the application ends.
class AppStaticBase {
public:
    /// Destroys every value, newest first. The next use of each makes a fresh one.
    static void DestroyAll();

protected:
    struct Kind {
        void* (*allocate)();
        void (*construct)(void*);
        void (*destruct)(void*);
        void (*release)(void*);
    };

    constexpr AppStaticBase() = default;
    void* Peek() const { return ready_.load(std::memory_order_acquire); }
    void* Create(const Kind& kind);

private:
    std::atomic<void*> ready_ = nullptr;
    void* storage_ = nullptr; // set from before the constructor runs until after the destructor has
    const Kind* kind_ = nullptr;
    AppStaticBase* older_ = nullptr;
};

/// Process-wide state that lasts for one run of the Application, so that a test can quit the program and start it
/// again. The value is made on first use, and its own constructor may use it again.
///
///     static inline AppStatic<Event<int>> onLevelUp;
///     onLevelUp->Add(this, &Hud::Refresh);
template <class T>
class AppStatic : public AppStaticBase {
public:
    constexpr AppStatic() = default;

    T& operator*() { return *operator->(); }
    T* operator->() {
        static constexpr Kind kind{
            []() -> void* { return std::allocator<T>().allocate(1); },
            [](void* at) { new (at) T(); },
            [](void* at) { static_cast<T*>(at)->~T(); },
            [](void* at) { std::allocator<T>().deallocate(static_cast<T*>(at), 1); },
        };
        void* value = Peek();
        return static_cast<T*>(value ? value : Create(kind));
    }

    /// The value if something has used it in this run; never makes it.
    T* IfMade() { return static_cast<T*>(Peek()); }
};

} // namespace platform
