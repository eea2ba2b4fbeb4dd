#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/Scene.h"
#include "Tests/_Game/GameTest.h"

#include <string>
#include <vector>

namespace {

using AreaChange = GameTest;

std::vector<Ref<platform::SpriteRenderer>> SpritesOf(const SceneObject& view) {
    return view.FindAllInChildren<platform::SpriteRenderer>(platform::Inactive::Include);
}

/// While a change of area zooms, two areas show at once: the smaller one in front, over the field of the other and its
/// dragons, which have sorting layers of their own area.
TEST_F(AreaChange, WhileItZoomsAllOfTheAreaInFrontIsDrawnOverTheOther) {
    struct Change {
        int from;
        int to;
        /// Whether the area behind has dragons spread over its field, rather than the last one's in its middle.
        bool spread;
    };
    for (const Change change : {Change{0, 1, true}, Change{1, 0, true}, Change{2, 3, false}}) {
        StartWith({{0, 3}, {6, 2}, {12, 2}, {18, 1}});
        Game().OnSetWorld(change.from);
        RunSeconds(1);
        std::vector<std::string> layers;
        for (const auto& sprite : SpritesOf(Game().WorldView(change.from))) layers.push_back(sprite->SortingLayer());

        Game().OnSetWorld(change.to);
        RunSeconds(0.2);
        const SceneObject& front = Game().WorldView(std::min(change.from, change.to));
        const SceneObject& back = Game().WorldView(std::max(change.from, change.to));
        const platform::SortKey field = front.Get<platform::Image>()->DrawOrder();
        const std::string name = std::to_string(change.from) + " to " + std::to_string(change.to);
        ASSERT_FALSE(SpritesOf(back).empty()) << name;
        for (const auto& sprite : SpritesOf(back)) EXPECT_LT(sprite->DrawOrder(), field) << name;
        for (const auto& sprite : SpritesOf(front)) {
            if (sprite->Object().IsActiveInHierarchy()) EXPECT_GT(sprite->DrawOrder(), field) << name;
        }
        // As at rest, between the field in front and its dragons.
        const platform::SortKey rainbow =
            platform::Scene::Find("Field")->FindChild("Rainbow")->Get<platform::Image>()->DrawOrder();
        EXPECT_GT(rainbow, field) << name;
        for (const auto& sprite : SpritesOf(front)) {
            if (sprite->Object().IsActiveInHierarchy()) EXPECT_LT(rainbow, sprite->DrawOrder()) << name;
        }
        // Larger than the field, the area behind is cut to it, and a dragon that reaches beyond waits.
        const platform::Rect within = back.Parent()->Rectangle()->WorldRect();
        int waiting = 0;
        for (const auto& sprite : SpritesOf(back)) {
            const platform::Rect bounds = sprite->Bounds();
            if (!sprite->Object().IsActiveInHierarchy() ||
                (within.Encloses(bounds.Min()) && within.Encloses(bounds.Max())))
                continue;
            EXPECT_FALSE(sprite->IsEnabled()) << name;
            ++waiting;
        }
        if (change.spread)
            EXPECT_GT(waiting, 0) << name << ": near twice the field's size, some dragon reaches beyond it";

        // At rest, each is drawn as before.
        RunSeconds(1);
        std::vector<std::string> after;
        for (const auto& sprite : SpritesOf(Game().WorldView(change.from))) {
            after.push_back(sprite->SortingLayer());
            EXPECT_TRUE(sprite->IsEnabled()) << name;
        }
        EXPECT_EQ(after, layers) << name;
        EXPECT_FALSE(front.Get<platform::Canvas>()->OverridesSorting()) << name;
    }
}

} // namespace
