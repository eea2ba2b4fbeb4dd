/*
 * Keeps an Image set to the surround that belongs to the frontmost active source. Each LateFrame
 * asks Shown for the picture and hands it to Show, which touches the Image only on a change.
 * Beside this, a routine started in FirstFrame prefetches the surrounds while ShowsBeside finds
 * the window not covered. sources_ and surrounds_ are matched by index, so their order must agree.
 */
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
    // Called by hand, so that the picture is chosen on enabling and does not wait for the next
    // LateFrame.
    LateFrame();
}

void Backdrop::FirstFrame() {
    StartRoutine(KeepSurroundsAhead());
}

void Backdrop::LateFrame() {
    Show(Shown(&SceneObject::IsActiveInHierarchy));
}

const std::shared_ptr<platform::Sprite>&
Backdrop::Shown(const std::function<bool(const SceneObject&)>& isActive) const {
    // Backwards, since the last source is in front. With 3 sources and 2 surrounds, only indexes 1
    // and 0 are looked at. `i-- > 0` tests before it counts down, so the body never sees an
    // unsigned index that has wrapped.
    for (std::size_t i = std::min(sources_.size(), surrounds_.size()); i-- > 0;) {
        if (sources_[i] && isActive(sources_[i]->Object())) return surrounds_[i];
    }
    return sprite_;
}

void Backdrop::AddContents(platform::ScreenContents& contents) const {
    // Here `contents` decides what counts as active, where LateFrame goes by the hierarchy.
    if (contents.Gathered() == platform::Parts::Active)
        return contents.AddPicture(Shown([&](const SceneObject& source) { return contents.IsActiveWithin(source); }));
    contents.AddPictures(surrounds_);
    contents.AddPicture(sprite_);
}

void Backdrop::Show(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!image_ || image_->GetSprite() == sprite) return;
    image_->SetSprite(sprite);
    image_->SetEnabled(sprite != nullptr);
}

Routine Backdrop::KeepSurroundsAhead() {
    for (;; co_await Seconds(readAheadSeconds)) {
        // Looked up in each round, so a renderer that is not there yet only costs a wait until the
        // next one.
        auto* renderer = platform::FindService<platform::Renderer>();
        if (renderer && ShowsBeside()) renderer->Prefetch(surrounds_);
    }
}

bool Backdrop::ShowsBeside() const {
    // A zoom between sources scales them for a moment, to nothing or to twice their size: what shows beside them at
    // rest decides, so each is taken at its own scale of 1.
    const auto front = std::ranges::find_if(sources_.rbegin(), sources_.rend(), [](const Ref<platform::Image>& source) {
        if (!source || !source->Object().IsActiveInHierarchy() || !source->Object().Rectangle()) return false;
        const Vec3 scale = source->Object().LocalScale();
        // A source scaled to nothing is passed over, which also keeps the division by its scale
        // below from dividing by zero.
        return scale.x > 0 && scale.y > 0;
    });
    if (front == sources_.rend()) return false;
    const platform::Rect shown = (*front)->Rectangle().WorldRect();
    // A source that is 400 wide at scale 2 gives 400 / (2 * 2) = 100, half of its 200 at rest.
    const Vec2 halfAtRest = shown.Size() / (2.0f * Vec2((*front)->Object().LocalScale()));
    const Vec2 one = platform::Canvas::WorldToScreen({shown.Center() - halfAtRest, 0});
    const Vec2 other = platform::Canvas::WorldToScreen({shown.Center() + halfAtRest, 0});
    const Vec2 window = platform::Screen::Size();
    // Within a pixel, the source covers the window.
    constexpr float pixel = 1;
    // min and max make the test independent of which corner lands on which side. In a window 1920
    // wide, edges at 0.5 and 1919.5 count as covering it, while a left edge at 5 does not.
    return std::min(one.x, other.x) > pixel || std::min(one.y, other.y) > pixel ||
           std::max(one.x, other.x) < window.x - pixel || std::max(one.y, other.y) < window.y - pixel;
}

void Backdrop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite_);
    fields("sources", sources_);
    fields("surrounds", surrounds_);
}
