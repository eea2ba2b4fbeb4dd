/*
 * Turns the current stage into a list of draw commands and hands it to a backend, one picture per
 * call to Render. The drawables are collected again when the stage's structure version changes,
 * and their draw order is carried from picture to picture and only repaired. Sprites and glyphs to
 * be read ahead are merely queued by the prefetch methods; the next Render passes them to the
 * atlas or draw list, after the scene has been listed. The atlas must therefore have begun a
 * picture, through the list's Begin, before the queues are emptied.
 */
#include "Platform/Graphics/Renderer.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/KnownCast.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Stage.h"

#include <algorithm>

namespace platform {

// Does nothing without a Renderer service. The picture has the screen's size times the render
// scale: a screen of 1080 by 1920 at 0.5 gives 540 by 960. The lower limit of 1 keeps a tiny
// screen from asking for a picture without pixels.
void Renderer::DrawFrame() {
    Renderer* renderer = FindService<Renderer>();
    if (!renderer) return;
    const Vec2 size = Screen::Size() * Screen::RenderScale();
    Guarded([&] {
        renderer->Render(Camera::MainView(), std::max(RoundToEven(size.x), 1), std::max(RoundToEven(size.y), 1));
    });
}

void Renderer::Render(const CameraView& view, int width, int height) {
    // Any change in the load count starts the waiting afresh at ten pictures, even if an earlier
    // scene's were not used up.
    if (const std::uint64_t loads = Scene::LoadCount(); loads != sceneLoads_) {
        sceneLoads_ = loads;
        sceneFramesWaiting_ = sceneFramesWaitingAtMost;
    }
    const bool waitingForAll = sceneFramesWaiting_ > 0;

    // Optional, so that the span can be closed by hand before the backend draws; otherwise listing
    // and drawing would overlap in the costs.
    std::optional<CostSpan> listing(std::in_place, FrameCost::DrawList);
    list_.Begin(atlas_, view, Vec2(width, height));
    if (waitingForAll) atlas_.WaitForEverySprite();
    const bool covered = AddDrawables();
    // Once the atlas knows this picture's scale, which tells the size at rest, and after what the picture shows, so
    // that those pictures are decoded first. Those about to show come before what is read ahead.
    for (const auto& sprites : std::exchange(toShow_, {})) atlas_.Prefetch(sprites, true);
    // Asked once, so that emptying the queues here and the work after the list is finished follow
    // the same answer. While it is false the queues simply keep growing.
    const bool readsAhead = IsStartOver();
    if (readsAhead) {
        // The exchange leaves the member empty, so each group is handed over once.
        for (const auto& sprites : std::exchange(prefetching_, {})) atlas_.Prefetch(sprites);
        for (const TextGlyphs& text : std::exchange(prefetchingText_, {}))
            list_.PrefetchGlyphs(text.look, text.characters);
    }
    // Added after the scene, so that it lies in front.
    AddOverlay();
    list_.Finish();
    listing.reset();
    // A picture that had to wait takes one off, say from 10 to 9. The first that did not wait sets
    // the count to 0, which ends the waiting early.
    if (waitingForAll) sceneFramesWaiting_ = atlas_.HasWaited() ? sceneFramesWaiting_ - 1 : 0;
    // Left until the list is finished, so that the glyphs and sprites that this picture needs go
    // before those of later ones.
    if (readsAhead) {
        atlas_.RasterisePrefetchedGlyphs(glyphPrefetchTime);
        atlas_.MakeNextPageAhead();
    }
    const CostSpan drawing(FrameCost::Draw);
    // Black costs the backend no fill.
    backend_.Draw(list_.Result(), width, height, covered ? Pixel{0, 0, 0, 255} : Pixel::From(view.background));
}

// Without an application there is no start to wait for, so reading ahead begins at once.
bool Renderer::IsStartOver() {
    const Application* application = Application::Running();
    return !application || application->IsInteractive() || application->HasStarted();
}

void Renderer::Prefetch(std::vector<std::shared_ptr<Sprite>> sprites) {
    std::erase(sprites, nullptr);
    if (!sprites.empty()) prefetching_.push_back(std::move(sprites));
}

void Renderer::PrefetchToShow(std::vector<std::shared_ptr<Sprite>> sprites) {
    std::erase(sprites, nullptr);
    if (!sprites.empty()) toShow_.push_back(std::move(sprites));
}

// Null entries are skipped. The queues are cleared before the atlas lets go, since a sprite left
// in them would be read again by a coming picture.
void Renderer::Release(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // What is still queued to be read goes too, from whichever group asked for it.
    const auto forget = [](std::vector<std::vector<std::shared_ptr<Sprite>>>& groups, const auto& sprite) {
        for (auto& group : groups) std::erase(group, sprite);
        std::erase_if(groups, [](const auto& group) { return group.empty(); });
    };
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        forget(prefetching_, sprite);
        forget(toShow_, sprite);
        atlas_.Release(*sprite);
    }
}

// Null sprites count as at hand, and so does an empty list.
bool Renderer::HasAtHand(const std::vector<std::shared_ptr<Sprite>>& sprites) const {
    return std::ranges::all_of(sprites, [this](const auto& sprite) { return !sprite || atlas_.IsAtHand(*sprite); });
}

void Renderer::PrefetchGlyphs(const std::vector<TextGlyphs>& texts) {
    for (const TextGlyphs& text : texts) {
        // Keeps one entry per look, so that texts of the same look add only the characters that
        // are new to it: "abc" followed by "bcd" leaves "abcd".
        const auto same = std::ranges::find(prefetchingText_, text.look, &TextGlyphs::look);
        if (same == prefetchingText_.end()) {
            prefetchingText_.push_back(text);
            continue;
        }
        for (const char32_t character : text.characters) {
            if (same->characters.find(character) == std::u32string::npos) same->characters.push_back(character);
        }
    }
}

// Goes depth first, an object's own components before its children's. An inactive child hides its
// whole subtree. The object passed in is not tested itself, so the root is always searched.
void Renderer::Collect(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* drawable = KnownCast<Drawable>(component.get())) drawables_.emplace_back(drawable);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const SceneObject& child = object.Child(i); child.IsActive()) Collect(child);
    }
}

bool Renderer::AddDrawables() {
    Stage& stage = Stage::Current();
    // Stores the new version while comparing the old one. The order is dropped with the drawables
    // because its entries are indices into that vector.
    if (std::exchange(structureVersion_, stage.StructureVersion()) != stage.StructureVersion()) {
        const CostSpan span(FrameCost::Gather);
        drawables_.clear();
        Collect(stage.Root());
        order_.clear();
    }

    // In last frame's order, which is seldom wrong, so that most frames need no sort.
    placed_.assign(drawables_.size(), false);
    // Closes the gaps in place: the write position never passes the read position, so no entry is
    // overwritten before it has been read. Sort keys are asked for again, since they may have
    // changed since the last picture.
    std::size_t kept = 0;
    for (const Placed& placed : order_) {
        if (const Ref<Drawable>& drawable = drawables_[placed.index]; drawable && drawable->IsLive()) {
            order_[kept++] = {drawable->DrawOrder(), placed.index};
            placed_[placed.index] = true;
        }
    }
    order_.resize(kept);
    // Picks up the drawables that the old order lacks: all of them after a new collection,
    // otherwise those that have become live since.
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
        if (!placed_[i] && drawables_[i] && drawables_[i]->IsLive()) order_.push_back({drawables_[i]->DrawOrder(), i});
    }
    // Compares by key and then by index, so drawables with equal keys keep the order of the
    // hierarchy.
    if (!std::ranges::is_sorted(order_)) std::ranges::sort(order_);

    // Transform and clip are set anew for each drawable, so that nothing carries over from the one
    // before.
    const auto draw = [this](const Placed& placed) {
        Guarded([&] {
            Drawable& drawable = *drawables_[placed.index];
            list_.SetTransform(drawable.Object().LocalToWorld());
            list_.SetClip({});
            drawable.Draw(list_);
        });
    };
    // What lies behind an opaque picture of the whole screen, such as a full-screen panel over the field, is neither
    // drawn nor decoded.
    auto first = order_.end();
    bool covered = false;
    // Probes from the front backwards until one covers the picture, then draws from there to the
    // front. With five drawables of which number 3, counting from 0, covers everything, 4 and 3
    // are probed, then 3 and 4 are drawn. Whatever is drawn has thus had its Draw called twice,
    // and must stand that. If nothing covers the picture, all are probed and all are drawn.
    list_.SetProbing(true);
    while (!covered && first != order_.begin()) {
        draw(*--first);
        covered = list_.TakeCovered();
    }
    list_.SetProbing(false);
    std::for_each(first, order_.end(), draw);
    return covered;
}

void Renderer::AddOverlay() {
    // Items are placed in screen points, so they keep their place when the picture is drawn at a
    // smaller render scale.
    list_.UseScreenSpace(Screen::Size());
    for (const OverlayItem& item : Screen::Overlay()) {
        if (item.text.empty()) {
            list_.AddRect(item.rect, item.color);
        } else {
            // One layout serves all labels, so each is added to the list before the next is built.
            overlayText_.Build(item.text, {.size = item.fontSize, .alignment = item.alignment}, item.rect);
            list_.AddText(overlayText_, item.color);
        }
    }
}

} // namespace platform
