#pragma once

#include "Platform/Core/Math.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace platform {

class SdlWindow;

/// Posts a window's mouse, touch and keyboard events to the input queue.
class SdlInput {
public:
    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    void Handle(const SDL_Event& event);
    /// Cancels whatever is down, for when its release will never arrive.
    void CancelTouches();

private:
    struct Finger {
        SDL_FingerID id;
        Vec2 position;
    };

    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleMouse(Uint32 type, int x, int y);

    const SdlWindow& window_;
    /// By the number that the game knows them by.
    std::array<std::optional<Finger>, 10> fingers_;
};

} // namespace platform
