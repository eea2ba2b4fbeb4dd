/*
 * Collects posted events in a queue and shows them to the game frame by frame. Posting changes
 * nothing that the queries for touches, keys and text return; BeginFrame clears what lasted one
 * frame and then applies events in order. It stops at the first one that State refuses, which
 * waits with all those behind it, so the order is never changed.
 */
#include "Platform/Input/Input.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Errors.h"

#include <algorithm>
#include <bitset>
#include <variant>
#include <vector>

namespace platform::Input {
namespace {

struct WheelTurn {
    Vec2 notches;
};

struct KeyChange {
    Key key;
    bool down;
};

using Posted = std::variant<Touch, WheelTurn, KeyChange, std::string>;
using Keys = std::bitset<32>;

/// This frame's input. Each Take applies one posted event, or refuses it when it belongs in a later frame.
struct State {
    std::vector<Posted> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Vec2 wheel{0};
    Keys keysDown;
    Keys keysHeld;
    std::string typed;
    bool textInputActive = false;

    // A touch shows one phase per frame: a beginning, a movement and an end posted together take
    // three frames. Movements within one frame are added up.
    bool Take(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // For a finger that is not down, other phases add no touch; they move the pointer only
            // while there are no touches at all.
            if (event.phase == TouchPhase::Began) touches.push_back(event);
            if (touches.empty()) pointer = event.position;
        } else {
            // A second Began for a finger that is still down counts as a movement.
            const TouchPhase phase = event.IsOver() ? event.phase : TouchPhase::Moved;
            // A touch that is over takes nothing more, so a finger that comes down again at once
            // waits until BeginFrame has removed the old touch.
            if (touch->phase != TouchPhase::Stationary && (touch->phase != phase || touch->IsOver())) return false;
            // Without a change of position the touch remains Stationary.
            if (phase == TouchPhase::Moved && event.position == touch->position) return true;
            touch->phase = phase;
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        if (!touches.empty()) pointer = touches.front().position;
        return true;
    }

    bool Take(const WheelTurn& event) {
        wheel += event.notches;
        return true;
    }

    bool Take(const KeyChange& event) {
        const auto bit = static_cast<std::size_t>(event.key);
        // A reader could not tell the order of two editing keys, or of one and a text, within a frame.
        if (event.down && IsEditing(event.key) && (HasEditingKey() || !typed.empty())) return false;
        // A key pressed and released within one frame is still reported as down, though no longer
        // as held.
        if (event.down) keysDown.set(bit);
        keysHeld.set(bit, event.down);
        return true;
    }

    bool Take(const std::string& text) {
        if (HasEditingKey()) return false;
        typed += text;
        return true;
    }

    static bool IsEditing(Key key) { return key != Key::Other && key != Key::Space; }

    bool HasEditingKey() const {
        // Works on a copy, so the state keeps both bits.
        return Keys(keysDown).reset(std::size_t(Key::Other)).reset(std::size_t(Key::Space)).any();
    }
};

AppStatic<State> state;

} // namespace

std::span<const Touch> Touches() {
    // Looks into the state's own list, which BeginFrame changes, so the span must not be kept
    // beyond the frame.
    return state->touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

const Touch& GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw OutOfRangeError("There is no such touch");
    return Touches()[index];
}

Vec2 PointerPosition() {
    return state->pointer;
}

bool PointerDown() {
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}

bool PointerHeld() {
    return TouchCount() > 0 && !GetTouch(0).IsOver();
}

bool PointerUp() {
    return TouchCount() > 0 && GetTouch(0).IsOver();
}

Vec2 Wheel() {
    return state->wheel;
}

bool KeyDown(Key key) {
    return state->keysDown[static_cast<std::size_t>(key)];
}

bool KeyHeld(Key key) {
    return state->keysHeld[static_cast<std::size_t>(key)];
}

bool AnyKeyDown() {
    return state->keysDown.any() || std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

const std::string& TypedText() {
    return state->typed;
}

void SetTextInputActive(bool active) {
    state->textInputActive = active;
}

bool IsTextInputActive() {
    return state->textInputActive;
}

void PostTouch(TouchPhase phase, Vec2 position, int fingerId) {
    state->queue.emplace_back(Touch{fingerId, phase, position});
}

void PostWheel(Vec2 notches) {
    state->queue.emplace_back(WheelTurn{notches});
}

void PostKey(Key key, bool down) {
    state->queue.emplace_back(KeyChange{key, down});
}

void PostText(std::string_view text) {
    state->queue.emplace_back(std::string(text));
}

bool HasPending() {
    return !state->queue.empty();
}

void BeginFrame() {
    State& now = *state;
    // Must come before the phases are reset, which would make ended touches look as if they were
    // still down.
    std::erase_if(now.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : now.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    now.wheel = Vec2(0);
    // The held keys are left alone: they last until a release is applied.
    now.keysDown.reset();
    now.typed.clear();

    // After the clearing above nothing can refuse the first event, so a queue that is not empty
    // gets shorter with each frame.
    auto next = now.queue.begin();
    while (next != now.queue.end() && std::visit([&](const auto& event) { return now.Take(event); }, *next)) ++next;
    now.queue.erase(now.queue.begin(), next);
}

} // namespace platform::Input
