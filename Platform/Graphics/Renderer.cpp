#include "Platform/Graphics/Renderer.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Scene/Stage.h"

#include <algorithm>

namespace platform {

void Renderer::DrawFrame() {
    Renderer* renderer = FindService<Renderer>();
    if (!renderer) return;
    const Vec2 size = Screen::Size() * Screen::RenderScale();
    Guarded([&] {
        renderer->Render(Camera::MainView(), std::max(RoundToEven(size.x), 1), std::max(RoundToEven(size.y), 1));
    });
}

void Renderer::Render(const CameraView& view, int width, int height) {
    list_.Begin(atlas_, view, Vec2(width, height));
    AddDrawables();
    AddOverlay();
    backend_.Draw(list_.Result(), width, height, Pixel::From(view.background));
}

void Renderer::Collect(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawables_.emplace_back(drawable);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const SceneObject& child = object.Child(i); child.IsActive()) Collect(child);
    }
}

void Renderer::AddDrawables() {
    Stage& stage = Stage::Current();
    if (std::exchange(structureVersion_, stage.StructureVersion()) != stage.StructureVersion()) {
        drawables_.clear();
        Collect(stage.Root());
    }

    order_.clear();
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
        if (drawables_[i] && drawables_[i]->IsLive()) order_.push_back({drawables_[i]->DrawOrder(), i});
    }
    std::ranges::sort(order_);

    for (const Placed& placed : order_) {
        Guarded([&] {
            Drawable& drawable = *drawables_[placed.index];
            list_.SetTransform(drawable.Object().LocalToWorld());
            list_.SetClip({});
            drawable.Draw(list_);
        });
    }
}

void Renderer::AddOverlay() {
    list_.UseScreenSpace(Screen::Size());
    for (const OverlayItem& item : Screen::Overlay()) {
        if (item.text.empty()) {
            list_.AddRect(item.rect, item.color);
        } else {
            overlayText_.Build(item.text, {.size = item.fontSize, .alignment = item.alignment}, item.rect);
            list_.AddText(overlayText_, item.color);
        }
    }
}

} // namespace platform
