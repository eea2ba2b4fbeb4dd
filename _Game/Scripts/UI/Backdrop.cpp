#include "_Game/Scripts/UI/Backdrop.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/Sprite.h"

void Backdrop::WhenEnabled() {
    image_ = Object().Get<platform::Image>();
    if (image_) image_->SetTouchTarget(false);
    LateFrame();
}

void Backdrop::LateFrame() {
    Show(Shown(&SceneObject::IsActiveInHierarchy));
}

const std::shared_ptr<platform::Sprite>&
Backdrop::Shown(const std::function<bool(const SceneObject&)>& isActive) const {
    for (std::size_t i = std::min(sources_.size(), surrounds_.size()); i-- > 0;) {
        if (sources_[i] && isActive(sources_[i]->Object())) return surrounds_[i];
    }
    return sprite_;
}

void Backdrop::AddContents(platform::ScreenContents& contents) const {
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

void Backdrop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite_);
    fields("sources", sources_);
    fields("surrounds", surrounds_);
}
