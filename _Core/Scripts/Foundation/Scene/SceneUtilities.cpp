/*
 * Draws a readout from a smoothed frame time every frame, and sets the render scale once, on its
 * component's first frame, from the design width over the screen width.
 */
#include "_Core/Scripts/Foundation/Scene/SceneUtilities.h"

#include "Platform/Graphics/Screen.h"

namespace kessor {

namespace Screen = platform::Screen;

void FPSDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("line", line);
}

void FPSDisplay::EveryFrame() {
    // Moves the average a tenth of the way to the newest frame time, which steadies the figures.
    // It starts at 0, so at an even 20 ms the first frame shows 2 ms.
    deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;

    constexpr float boxWidth = 350;
    const int wholeSize = 2 * Screen::Height() / 140;
    const auto size = static_cast<float>(wholeSize);
    const Vec2 screen = Screen::Size();
    const float boxHeight = static_cast<float>(line) * size;
    Screen::OverlayBox({screen.x - boxWidth, screen.y - boxHeight, boxWidth, boxHeight});

    const auto write = [&](float row, std::string text) {
        Screen::OverlayLabel({0, screen.y - row * size, screen.x, size}, std::move(text), size, {1, 1, 0, 1},
                             platform::TextAlignment::Right);
    };
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    const platform::Resolution display = Screen::CurrentResolution();
    write(1,
          platform::FormatPattern("{0:0.0} ms {1:0.}/{2:0.} fps", deltaTime * 1000, rate, Screen::TargetFrameRate()));
    write(2, platform::FormatPattern("({0},{1})|{2} DPI", display.width, display.height, Screen::Dpi()));
}

float RenderScaler::CalculateRenderScale() const {
    // With the default width of 750, a screen 1000 wide gives 0.7 + 0.3 * 0.75 = 0.925. The clamp
    // keeps the result between 0.88 and 1.
    return 0.7f + 0.3f * platform::Clamp(designSize.width / Screen::Size().x, 0.6f, 1.0f);
}

void RenderScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("designSize", designSize);
}

void RenderScaler::FirstFrame() {
    Screen::SetRenderScale(CalculateRenderScale());
}

} // namespace kessor
