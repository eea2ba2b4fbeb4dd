#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// One finger in one frame. Positions are screen pixels from the lower left.
struct Touch {
    /// The lowest number that was free when the finger came down. The mouse is 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement since the frame before.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys that mean something by themselves. Paste stands for the system's shortcut, and Other for all the rest.
enum class Key { Other, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };
ENUM_NAMES(Key, Other, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste)

/// What the player does, as of this frame. The host and the tests post to one queue, and each frame takes as much of
/// it as it can show: a touch's beginning, its movement and its end never share a frame, nor do a key and typed text.
namespace Input {

/// Oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
int TouchCount();
/// Raises OutOfRangeError.
const Touch& GetTouch(int index);

/// Where the first touch or the hovering mouse is, or last was.
Vec2 PointerPosition();
/// The first touch began, is down, or ended or was cancelled in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();

/// Notches turned in this frame; y is positive away from the player.
Vec2 Wheel();

/// Pressed in this frame, or repeated by being held.
bool KeyDown(Key key);
bool KeyHeld(Key key);
/// A key or a touch went down in this frame.
bool AnyKeyDown();
/// The UTF-8 text typed in this frame.
const std::string& TypedText();

/// A text field says when it has the focus, so that the host can offer a keyboard or an input method.
void SetTextInputActive(bool active);
bool IsTextInputActive();

// The queue. Main thread only.

/// A Moved for finger 0 while it is not down is the mouse hovering.
void PostTouch(TouchPhase phase, Vec2 position, int fingerId = 0);
void PostWheel(Vec2 notches);
void PostKey(Key key, bool down);
void PostText(std::string_view text);
/// Whether something posted has yet to reach a frame.
bool HasPending();

/// For the frame loop.
void BeginFrame();

} // namespace Input
} // namespace platform
