/*
 * Holds the state of the screen that the rest of the program reads and the host sets. Sizes are
 * worked out from the display and a resolution share on every call, so a change of either shows at
 * once. The render scale is stored apart and touches no size here. Overlay items pile up until
 * ClearOverlay.
 */
#include "Platform/Graphics/Screen.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Numbers.h"

#include <algorithm>

namespace platform::Screen {
namespace {

constexpr float smallestScale = 0.1f;

struct State {
    Display display;
    float resolutionShare = 1;
    float renderScale = 1;
    int targetFrameRate = 60;
    int sleepTimeout = SystemSleep;
    std::vector<OverlayItem> overlay;
};

AppStatic<State> state;

// Never below 1, so callers may divide by a width or height.
int Reduced(int pixels) {
    return std::max(RoundToEven(float(pixels) * state->resolutionShare), 1);
}

} // namespace

int Width() {
    return Reduced(state->display.size.width);
}

int Height() {
    return Reduced(state->display.size.height);
}

Vec2 Size() {
    return {Width(), Height()};
}

float Dpi() {
    return state->display.dpi;
}

Rect SafeArea() {
    const std::optional<Rect>& area = state->display.safeArea;
    // Without a safe area the whole screen counts, already in reduced pixels. A given area is in
    // display pixels and has to be scaled, but is not rounded.
    if (!area) return Rect::FromCorners({0, 0}, Size());
    const float share = state->resolutionShare;
    return {area->x * share, area->y * share, area->width * share, area->height * share};
}

Resolution CurrentResolution() {
    return state->display.size;
}

void SetResolution(int width, int height) {
    const Resolution full = state->display.size;
    // The smaller ratio wins, which keeps the display's shape. On a display of 1080 by 1920,
    // asking for 540 by 1280 gives 0.5 and 0.67, so the screen becomes 540 by 960. Asking for more
    // than the display has gives a share of 1.
    const float share = std::min(float(width) / float(full.width), float(height) / float(full.height));
    state->resolutionShare = Clamp(share, smallestScale, 1.0f);
}

float RenderScale() {
    return state->renderScale;
}

void SetRenderScale(float scale) {
    state->renderScale = Clamp(scale, smallestScale, 1.0f);
}

int TargetFrameRate() {
    return state->targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    state->targetFrameRate = rate;
}

int SleepTimeout() {
    return state->sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    state->sleepTimeout = timeout;
}

void OverlayBox(const Rect& rect, Color color) {
    state->overlay.push_back({rect, color});
}

void OverlayLabel(const Rect& rect, std::string text, float fontSize, Color color, TextAlignment alignment) {
    // An item with an empty text would be drawn as a box, so an empty label is dropped.
    if (!text.empty()) state->overlay.push_back({rect, color, std::move(text), fontSize, alignment});
}

// A view into the list itself; adding or clearing items invalidates it.
std::span<const OverlayItem> Overlay() {
    return state->overlay;
}

void SetDisplay(const Display& display) {
    state->display = display;
    // At least 1 each way, since SetResolution divides by both.
    state->display.size = {std::max(display.size.width, 1), std::max(display.size.height, 1)};
}

void ClearOverlay() {
    state->overlay.clear();
}

} // namespace platform::Screen
