#pragma once

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/OrderedMap.h"

#include <string>
#include <string_view>

namespace platform {

/// Carries messages of one class, which may be any, to listeners by name. Delivery is inside `Send`. The empty name
/// is a channel like any other.
///
///     MessageBus<ProgressMessage>::Named("progressUpdate").Add(this, &Bar::OnProgress);
///     MessageBus<ProgressMessage>::Send("progressUpdate", message);
template <class Message>
class MessageBus {
public:
    using Channel = Event<const Message&>;

    /// Use the result at once: it moves when another name is first used.
    static Channel& Named(std::string_view name) { return channels_->named[name]; }
    /// Hears every message of the class, after the listeners of its name.
    static Channel& All() { return channels_->all; }

    static void Send(std::string_view name, const Message& message) {
        if (const Channel* channel = channels_->named.Find(name)) channel->Raise(message);
        All().Raise(message);
    }
    static void Send(const Message& message) { Send({}, message); }

private:
    struct Channels {
        OrderedMap<std::string, Channel> named;
        Channel all;
    };

    static inline AppStatic<Channels> channels_;
};

} // namespace platform
