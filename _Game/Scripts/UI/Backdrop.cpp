#include "_Game/Scripts/UI/Backdrop.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/RectTransform.h"

namespace {

/// Columns either side and rows above and below the middle: enough for a landscape window of 2.8 to 1 and a phone
/// of 9 to 27.
constexpr int sideTiles = 2;
constexpr int endTiles = 1;

} // namespace

void Backdrop::WhenEnabled() {
    if (!tiles_.empty()) return;
    const Vec2 size = Object().GetOrAdd<RectTransform>()->Size();
    for (int row = -endTiles; row <= endTiles; ++row) {
        for (int column = -sideTiles; column <= sideTiles; ++column) {
            if (row == 0 && column == 0) continue;
            SceneObject& tile = *SceneObject::Create(fmt::format("Tile {} {}", column, row), Object());
            const Ref<RectTransform> rectangle = tile.GetOrAdd<RectTransform>();
            rectangle->SetSize(size);
            rectangle->SetAnchoredPosition(Vec2(column, row) * size);
            // Each neighbour is the mirror image of the next, so that the edges meet.
            tile.SetLocalScale(Vec3(column % 2 ? -1 : 1, row % 2 ? -1 : 1, 1));
            const Ref<platform::Image> image = tile.Add<platform::Image>();
            image->SetTouchTarget(false);
            image->SetColor(color_);
            tile.SetActive(false);
            tiles_.push_back(image);
        }
    }
    shown_ = nullptr;
    LateFrame();
}

void Backdrop::LateFrame() {
    for (auto source = sources_.rbegin(); source != sources_.rend(); ++source) {
        if (*source && (*source)->Object().IsActiveInHierarchy()) return Show((*source)->GetSprite());
    }
    Show(sprite_);
}

void Backdrop::Show(const std::shared_ptr<platform::Sprite>& sprite) {
    if (shown_ == sprite) return;
    shown_ = sprite;
    for (const Ref<platform::Image>& tile : tiles_) {
        tile->Object().SetActive(sprite != nullptr);
        tile->SetSprite(sprite);
    }
}

void Backdrop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite_);
    fields("sources", sources_);
    fields("color", color_);
}
