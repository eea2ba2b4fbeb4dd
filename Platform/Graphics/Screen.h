#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Graphics/TextLayout.h"

#include <optional>
#include <span>
#include <string>

namespace platform {

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// What the host, or a test, knows about the place where the picture shows.
struct Display {
    /// The pixels that the picture covers, without any bars beside it.
    Resolution size{720, 1280};
    /// 0 when unknown.
    float dpi = 160;
    /// In those pixels; none means all of them.
    std::optional<Rect> safeArea;
};

/// A box, or a label if it has a text, in front of everything else.
struct OverlayItem {
    Rect rect;
    Color color;
    std::string text;
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::TopLeft;
};

/// The picture that the player sees. Screen points are pixels from its lower left corner.
namespace Screen {

inline constexpr int NeverSleep = -1;
inline constexpr int SystemSleep = -2;

int Width();
int Height();
Vec2 Size();
float Dpi();
Rect SafeArea();
/// The display's own pixels, whatever resolution was asked for.
Resolution CurrentResolution();

/// Asks for a screen of fewer pixels, which is stretched over the display. The shape stays the display's, and the
/// proportion holds when the display changes its size.
void SetResolution(int width, int height);

/// Below 1, the picture is drawn smaller and stretched. Unlike a resolution, it changes no coordinates.
float RenderScale();
void SetRenderScale(float scale);

/// Frames a second; 60 unless set. With 0 or less the host does not wait between frames.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Seconds, NeverSleep or SystemSleep.
int SleepTimeout();
void SetSleepTimeout(int timeout);

/// Both show for the current frame only, so call them in every frame.
void OverlayBox(const Rect& rect, Color color = {0, 0, 0, 0.5f});
void OverlayLabel(const Rect& rect, std::string text, float fontSize, Color color, TextAlignment alignment);
std::span<const OverlayItem> Overlay();

// For the host and the frame loop.
void SetDisplay(const Display& display);
void ClearOverlay();

} // namespace Screen
} // namespace platform
