#include "_Game/Scripts/UI/Backdrop.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/Sprite.h"

#include <algorithm>

void Backdrop::WhenEnabled() {
    image_ = Object().Get<platform::Image>();
    if (image_) image_->SetTouchTarget(false);
    LateFrame();
}

void Backdrop::FirstFrame() {
    StartRoutine(KeepSurroundsAhead());
}

void Backdrop::LateFrame() {
    for (std::size_t i = std::min(sources_.size(), surrounds_.size()); i-- > 0;) {
        if (sources_[i] && sources_[i]->Object().IsActiveInHierarchy()) return Show(surrounds_[i]);
    }
    Show(sprite_);
}

void Backdrop::Show(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!image_ || image_->GetSprite() == sprite) return;
    image_->SetSprite(sprite);
    image_->SetEnabled(sprite != nullptr);
}

Routine Backdrop::KeepSurroundsAhead() {
    for (;; co_await Seconds(readAheadSeconds)) {
        auto* renderer = platform::FindService<platform::Renderer>();
        if (renderer && ShowsBeside()) renderer->Prefetch(surrounds_);
    }
}

bool Backdrop::ShowsBeside() const {
    const auto front = std::ranges::find_if(sources_.rbegin(), sources_.rend(), [](const Ref<platform::Image>& source) {
        return source && source->Object().IsActiveInHierarchy() && source->Object().Rectangle();
    });
    if (front == sources_.rend()) return false;
    const platform::Rect area = (*front)->Rectangle().WorldRect();
    const Vec2 one = platform::Canvas::WorldToScreen({area.Min(), 0});
    const Vec2 other = platform::Canvas::WorldToScreen({area.Max(), 0});
    const Vec2 window = platform::Screen::Size();
    // Within a pixel, the source covers the window.
    constexpr float pixel = 1;
    return std::min(one.x, other.x) > pixel || std::min(one.y, other.y) > pixel ||
           std::max(one.x, other.x) < window.x - pixel || std::max(one.y, other.y) < window.y - pixel;
}

void Backdrop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite_);
    fields("sources", sources_);
    fields("surrounds", surrounds_);
}
