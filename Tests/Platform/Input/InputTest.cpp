/*
 * Posts a burst of input at once and checks how later BeginFrame calls hand it out in order,
 * merging what one frame can show and leaving the rest queued.
 */
#include "Platform/Input/Input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(InputQueueTest, AQuickDragBeginsMovesAndEndsInSeparateFrames) {
    Input::PostTouch(TouchPhase::Began, {10, 10});
    Input::PostTouch(TouchPhase::Moved, {20, 10});
    Input::PostTouch(TouchPhase::Moved, {40, 10});
    Input::PostTouch(TouchPhase::Ended, {40, 10});
    Input::PostTouch(TouchPhase::Began, {5, 5});
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Input::BeginFrame();
        const Touch& touch = Input::GetTouch(0);
        seen.push_back(EnumName(touch.phase) + " " + std::to_string(int(touch.position.x)) + " " +
                       std::to_string(int(touch.delta.x)));
    }
    // Both moves fall into one frame, which reports the latest x, 40, and a delta of 40 - 10 = 30.
    // The fifth frame finds nothing queued, so the touch turns Stationary.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Began 10 0", "Moved 40 30", "Ended 40 0", "Began 5 0", "Stationary 5 0"}));
}

TEST(InputQueueTest, TypingAndEditingKeepTheirOrder) {
    Input::PostText("ab");
    Input::PostKey(Key::Backspace, true);
    Input::PostKey(Key::Backspace, true);
    Input::PostText("c");
    std::string seen;
    while (Input::HasPending()) {
        Input::BeginFrame();
        seen += Input::TypedText() + (Input::KeyDown(Key::Backspace) ? "<|" : "|");
    }
    // The second press waits for a frame of its own; merged with the first, one deletion would be
    // lost.
    EXPECT_EQ(seen, "ab|<|<|c|");
}

} // namespace
} // namespace platform
