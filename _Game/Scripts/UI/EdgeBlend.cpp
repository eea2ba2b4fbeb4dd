#include "_Game/Scripts/UI/EdgeBlend.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/Screen.h"

#include <algorithm>
#include <cmath>

void EdgeBlend::WhenEnabled() {
    image_ = Object().Get<platform::Image>();
    LateFrame();
}

void EdgeBlend::LateFrame() {
    if (image_) image_->SetEnabled(ShowsBeyond());
}

bool EdgeBlend::ShowsBeyond() const {
    const auto parent = Object().Parent();
    if (!parent || !parent->Rectangle() || !Object().Rectangle()) return false;
    // By the picture's shape at rest, so that a picture that grows during a change of area keeps what it shows; one
    // that shrinks, as the area in front does, brings each of its edges into the window.
    const Vec2 picture = parent->Rectangle()->LocalRect().Size();
    const Vec2 window = platform::Screen::Size();
    if (picture.x <= 0 || picture.y <= 0 || window.x <= 0 || window.y <= 0) return false;
    const auto owner = parent->Parent();
    const float shrunk = std::min(1.0f, parent->LocalScale().x * (owner ? owner->LocalScale().x : 1.0f));
    // The strip is anchored to the middle of its edge: to the top or the bottom, or to a side.
    const platform::RectTransform& strip = *Object().Rectangle();
    const Vec2 anchor = (strip.AnchorMin() + strip.AnchorMax()) * 0.5f - Vec2(0.5f);
    const bool acrossY = std::abs(anchor.y) > std::abs(anchor.x);
    // What the window shows beyond the picture, which fits it at rest, split between the two sides, in pixels.
    // Within a pixel on each side, the edge is the window's own.
    const Vec2 shown = picture * std::min(window.x / picture.x, window.y / picture.y) * shrunk;
    const float beyond = acrossY ? window.y - shown.y : window.x - shown.x;
    constexpr float pixels = 2;
    return beyond > pixels;
}
