/*
 * Turns the library's window events into posts to the input queue. `Handle` sorts them by type,
 * and the mouse and the fingers share the slots of `fingers_`, where a slot's index is the touch's
 * number. A press fills a slot, a move updates it and a release empties it, so `CancelTouches` can
 * end whatever is still down at its last position.
 */
#include "Platform/Sdl/SdlInput.h"

#include "Platform/Input/Input.h"
#include "Platform/Sdl/SdlWindow.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The id that marks slot 0 as held by the mouse and not by a finger.
constexpr SDL_FingerID mouse = -1;

Key KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::Other;
    }
}

} // namespace

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) HandleMouse(event.type, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION: HandleMouse(event.type, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
        // Paste is pressed and released at once, because the later release of V goes through
        // `KeyOf` and arrives as `Key::Other`.
        if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
            Input::PostKey(Key::Paste, true);
            Input::PostKey(Key::Paste, false);
        } else {
            Input::PostKey(KeyOf(event.key), true);
        }
        break;
    case SDL_KEYUP: Input::PostKey(KeyOf(event.key), false); break;
    case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
    default: break;
    }
}

void SdlInput::CancelTouches() {
    for (int number = 0; number < std::ssize(fingers_); ++number) {
        // The slot is emptied as it is read, so a second call posts nothing, and a late lift of
        // that finger finds no slot and is dropped.
        if (const auto finger = std::exchange(fingers_[number], {})) {
            Input::PostTouch(TouchPhase::Canceled, finger->position, number);
        }
    }
}

void SdlInput::HandleMouse(Uint32 type, int x, int y) {
    std::optional<Finger>& finger = fingers_[0];
    // While a finger holds slot 0, the mouse is ignored.
    if (finger && finger->id != mouse) return;
    // The half aims at the middle of the pixel: x = 0 in a window 540 wide becomes 0.5 / 540 of
    // the screen's width.
    const Vec2 position = window_.ToScreenPoint(Vec2(x, y) + 0.5f);
    TouchPhase phase = TouchPhase::Moved;
    if (type == SDL_MOUSEBUTTONDOWN) {
        // A press that began outside the window is not meant for the game.
        if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(position)) return;
        phase = TouchPhase::Began;
    } else if (type == SDL_MOUSEBUTTONUP) {
        phase = TouchPhase::Ended;
        finger.reset();
    }
    // A move with no button down is posted but takes no slot, so there is nothing to cancel for
    // it.
    if (finger || phase == TouchPhase::Began) finger = Finger{mouse, position};
    Input::PostTouch(phase, position);
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Touchpads and the like are not direct devices, and their fingers are dropped.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool begins = event.type == SDL_FINGERDOWN;
    const bool ends = event.type == SDL_FINGERUP;
    // A new finger takes the first free slot, others are found by id. With fingers in 0 and 1,
    // lifting the first frees 0 for the next, while the second stays 1.
    const auto finger = std::ranges::find_if(fingers_, [&](const std::optional<Finger>& slot) {
        return begins ? !slot : slot && slot->id == event.fingerId;
    });
    // An eleventh finger finds no slot, nor do its moves and its lift.
    if (finger == fingers_.end()) return;

    // Finger coordinates come as shares of the window, from 0 to 1, unlike the mouse's.
    const Vec2 position = window_.ToScreenPoint(Vec2(event.x, event.y) * window_.Size());
    *finger = ends ? std::nullopt : std::optional(Finger{event.fingerId, position});
    const TouchPhase phase = begins ? TouchPhase::Began : ends ? TouchPhase::Ended : TouchPhase::Moved;
    Input::PostTouch(phase, position, static_cast<int>(finger - fingers_.begin()));
}

} // namespace platform
