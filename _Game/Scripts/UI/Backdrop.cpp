#include "_Game/Scripts/UI/Backdrop.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/Sprite.h"

void Backdrop::WhenEnabled() {
    image_ = Object().Get<platform::Image>();
    if (image_) image_->SetTouchTarget(false);
    LateFrame();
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

void Backdrop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite_);
    fields("sources", sources_);
    fields("surrounds", surrounds_);
}
