#pragma once

#include "Platform/Core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

/// A callback with an owner and an identity. Two handlers are equal when they name the same target and member, or the
/// same function, or when one is a copy of the other. The callback takes all of the arguments or none.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Target, class Member>
        requires std::is_member_function_pointer_v<Member>
    Handler(Target* target, Member member) : owner_(target), identity_(BytesOf(member)) {
        Bind([target, member](Args... args) {
            if constexpr (std::is_invocable_v<Member, Target*, Args&...>) {
                (target->*member)(args...);
            } else {
                (target->*member)();
            }
        });
    }

    template <class Target, class Member>
        requires std::is_member_function_pointer_v<Member>
    Handler(const Ref<Target>& target, Member member) : Handler(&*target, member) {}

    template <class Function>
        requires std::is_function_v<Function>
    Handler(Function* function) : identity_(BytesOf(function)) {
        Bind(function);
    }

    template <class Callable>
        requires(!std::is_member_function_pointer_v<Callable>)
    Handler(Owner owner, Callable callable) : owner_(owner) {
        Bind(std::move(callable));
    }

    bool IsAlive() const { return call_ && owner_.IsAlive(); }
    const Owner& GetOwner() const { return owner_; }

    /// Does nothing when the handler is empty or its owner is gone.
    void operator()(Args... args) const {
        if (!IsAlive()) return;
        const auto call = call_; // the callback may overwrite this very handler
        (*call)(args...);
    }

    bool operator==(const Handler& other) const {
        return call_ == other.call_ ||
               (identity_ != Identity{} && identity_ == other.identity_ && owner_ == other.owner_);
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    static Identity BytesOf(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Identity));
        Identity bytes{};
        std::memcpy(bytes.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
        return bytes;
    }

    template <class Callable>
    void Bind(Callable callable) {
        using Call = std::function<void(Args...)>;
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            call_ = std::make_shared<Call>(std::move(callable));
        } else {
            call_ = std::make_shared<Call>([callable = std::move(callable)](Args...) mutable { callable(); });
        }
    }

    Owner owner_ = NoOwner;
    Identity identity_{};
    std::shared_ptr<const std::function<void(Args...)>> call_;
};

/// A list of handlers. Raising walks a snapshot, so handlers may add, remove or destroy anything, the event included;
/// one whose owner has been destroyed is skipped. An error in a handler ends the raising and reaches the raiser.
///
///     changed.Add(this, &Label::Refresh);
///     changed.Add(this, [this](int value) { Show(value); });
///     changed.Add(&FreeFunction);
template <class... Args>
class Event {
public:
    using HandlerType = Handler<Args...>;

    /// Appends a handler, also when an equal one is there. The result removes it again, which a lambda needs.
    template <class... Parts>
    HandlerType Add(Parts&&... parts) {
        HandlerType handler(std::forward<Parts>(parts)...);
        Edit().push_back(handler);
        return handler;
    }

    /// Removes the last handler equal to the one named, if any.
    template <class... Parts>
    void Remove(Parts&&... parts) {
        const HandlerType handler(std::forward<Parts>(parts)...);
        List& list = Edit();
        for (auto at = list.end(); at != list.begin();) {
            if (*--at == handler) {
                list.erase(at);
                return;
            }
        }
    }

    void RemoveAllOf(const Owner& owner) {
        std::erase_if(Edit(), [&](const HandlerType& handler) { return handler.GetOwner() == owner; });
    }

    void Clear() { handlers_.reset(); }

    bool HasHandlers() const {
        if (!handlers_) return false;
        for (const HandlerType& handler : *handlers_) {
            if (handler.IsAlive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const HandlerType& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<HandlerType>;

    // The list is copied only while a snapshot shares it, so raising never allocates.
    List& Edit() {
        if (!handlers_) {
            handlers_ = std::make_shared<List>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<List>(*handlers_);
        }
        std::erase_if(*handlers_, [](const HandlerType& handler) { return !handler.IsAlive(); });
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
};

} // namespace platform
