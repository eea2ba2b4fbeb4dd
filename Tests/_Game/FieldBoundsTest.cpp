/*
 * Runs the game in windows of several shapes and checks where things stand, in screen pixels:
 * dragons, crates and coins on the field, the achievement banner over open screens, and falling
 * crates behind the top bar. World rectangles go through OnScreen first, and Holds and Overlap
 * then compare them. The display is set before the game starts, so that the layout is made for
 * that shape. Counters of what was examined keep a loop that met nothing from passing.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Scene.h"
#include "Tests/_Game/GameTest.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/CoinDrops.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"
#include "_Game/Scripts/Gameplay/Menu/MenuPopup.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/PetShop.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"

namespace {

using platform::Rect;

class FieldBounds : public GameTest {
protected:
    /// The rectangle of an object of the scene, in screen pixels.
    static Rect OnScreen(std::string_view path) {
        const Ref<SceneObject> object = platform::Scene::Find(path);
        // The exception names the path, where a null reference would not tell which object is
        // gone.
        if (!object) throw std::runtime_error(std::string(path) + " is missing");
        return OnScreen(object->Rectangle()->WorldRect());
    }

    static Rect OnScreen(const Rect& world) {
        const Vec2 a = platform::Canvas::WorldToScreen(Vec3(world.Min(), 0));
        const Vec2 b = platform::Canvas::WorldToScreen(Vec3(world.Max(), 0));
        // Sorting the corners keeps width and height positive whichever way the conversion turns
        // an axis.
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }

    /// The field of the meadow, where the view stands at rest about the origin.
    static Rect Field() { return OnScreen(Game().BoundRect()); }

    static Rect Around(Vec2 centre, Vec2 size) { return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f); }

    static bool Overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to
        // 10 and one from 10 to 20 are apart.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    static bool Holds(const Rect& outer, const Rect& inner) {
        // Half a pixel allows for rounding in the conversion: against an outer edge at 100, an
        // inner edge at 99.6 passes and one at 99.4 fails.
        constexpr float slack = 0.5f;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.x + inner.width <= outer.x + outer.width + slack &&
               inner.y + inner.height <= outer.y + outer.height + slack;
    }
};

TEST_F(FieldBounds, DragonsCratesAndCoinsStayWhollyOnTheFieldAtEveryShape) {
    for (const platform::Resolution shape : {platform::Resolution{540, 960}, {1080, 1920}, {1280, 720}, {1080, 2400}}) {
        platform::Screen::SetDisplay({shape});
        // Crates come every five seconds, into a meadow that is nearly full of dragons.
        StartWith({{0, 3}, {1, 3}, {2, 2}, {3, 2}, {5, 2}},
                  R"("pendingPets": 2, "arrUpgrades": [0, 8], "boxDelay": 10)");
        const std::string at = fmt::format("at {} x {}", shape.width, shape.height);
        const Rect screen = Rect::FromCorners({0, 0}, platform::Screen::Size());
        const Rect field = Field();
        ASSERT_TRUE(Holds(screen, field)) << at;
        for (const char* hud : {"Top/Coins", "Top/Gems", "Top/Income", "Top/CrateBar", "Top/FusionBar", "Top/Doubler",
                                "Hud/WorldBar", "Buttons/DragonShop", "Buttons/UpgradeShop", "Buttons/MenuButton"}) {
            EXPECT_FALSE(Overlap(field, OnScreen(hud))) << hud << " " << at;
        }
        // The strip is not required to be there; when it is, it must keep off the field too.
        if (const auto banner = platform::Scene::Find("Strip")) {
            EXPECT_FALSE(Overlap(field, OnScreen(banner->Rectangle()->WorldRect()))) << "banner " << at;
        }

        int coins = 0;
        // Sixteen seconds at sixty frames a second, with every frame checked, so that a dragon
        // that strays for a moment is caught.
        for (int frame = 0; frame < 60 * 16; ++frame) {
            RunFrames();
            for (const Ref<PetObject>& pet : Game().ActivePets()) {
                const Vec2 place = pet->Object().LocalPosition();
                // HalfSize reaches from the centre to the edge, hence the doubling to a full size.
                ASSERT_TRUE(Holds(field, OnScreen(Around(place, 2.0f * pet->HalfSize()))))
                    << "level " << pet->level() << " " << at;
            }
            // A crate falls from above the screen; it is shrunk to its own size as it lands.
            auto boxes = Game().ActiveBoxes();
            // Only crates at a scale of exactly 1 have landed; the others may rightly be above the
            // field. The list is a copy, so erasing from it leaves the game's crates alone.
            std::erase_if(boxes, [](const auto& box) { return box->Object().LocalScale().x != 1; });
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Vec2 place = boxes[i]->Object().LocalPosition();
                const Rect crate = OnScreen(Around(place, boxes[i]->Size()));
                ASSERT_TRUE(Holds(field, crate)) << at;
                // With j below i each pair is compared once: for three crates 1-0, 2-0 and 2-1.
                for (std::size_t j = 0; j < i; ++j) {
                    const Vec2 other = boxes[j]->Object().LocalPosition();
                    ASSERT_FALSE(Overlap(crate, OnScreen(Around(other, boxes[j]->Size()))))
                        << "crates " << i << " and " << j << " " << at;
                }
            }
            for (const Ref<PoopObject>& coin : platform::Scene::FindAll<PoopObject>()) {
                ASSERT_TRUE(Holds(field, OnScreen(coin->rectTransform().WorldRect()))) << at;
                // Counts a coin again in each frame it lies there, so the sum only tells that some
                // were checked.
                ++coins;
            }
        }
        // Two crates were there at the start and one comes every five seconds, so four or more
        // means that new ones landed during the checks.
        EXPECT_GE(Data().pendingPets, 4) << at;
        EXPECT_GT(coins, 0) << at;
    }
}

TEST_F(FieldBounds, TheAchievementBannerCoversNeitherTheCountersNorTheTitleOfAScreen) {
    struct Screen {
        // Opens the screen as a member of Gameplay; find then fetches its component, which must
        // exist by that time.
        void (Gameplay::*open)();
        std::function<Ref<Component>()> find;
    };
    // A screen added here needs a child "Panel/Ribbon", whose rectangle is taken for its title.
    const std::vector<Screen> screens = {
        {&Gameplay::OpenPetShop, [] { return platform::Scene::FindFirst<PetShop>(); }},
        {&Gameplay::OpenUpgradePopup, [] { return platform::Scene::FindFirst<UpgradePopup>(); }},
        {&Gameplay::OpenMenuPopup, [] { return platform::Scene::FindFirst<MenuPopup>(); }},
        {&Gameplay::ShowAreaFullPopup, [] { return platform::Scene::FindFirst<CommonPopup>(); }},
    };
    for (const platform::Resolution shape : {platform::Resolution{540, 960}, {1280, 720}, {1080, 2400}}) {
        platform::Screen::SetDisplay({shape});
        StartWith({{6, 1}}, R"("coin": 100000)");
        const std::string at = fmt::format("at {} x {}", shape.width, shape.height);
        const Rect screen = Rect::FromCorners({0, 0}, platform::Screen::Size());
        // The banner is inactive until it is shown, so inactive objects have to be searched as
        // well.
        const auto banner = platform::Scene::FindFirst<AchievementUnlocked>(platform::Inactive::Include);
        ASSERT_TRUE(banner);
        for (const Screen& each : screens) {
            (Game().*each.open)();
            RunSeconds(0.3);
            const Ref<Component> open = each.find();
            ASSERT_TRUE(open) << at;
            const std::string what = open->Object().Name() + " " + at;
            banner->Show(AchievementType::Fusion);
            RunSeconds(0.6);

            const Rect shown = OnScreen(banner->Rectangle().WorldRect());
            EXPECT_TRUE(Holds(screen, shown)) << what;
            // Where the banner meets the screen's title, the screen is in front.
            const Rect title = OnScreen(open->Object().FindChild("Panel/Ribbon")->Rectangle()->WorldRect());
            if (Overlap(shown, title)) {
                // The larger of the lower corners and the smaller of the upper ones bound the
                // shared part. With a title from 100 to 200 and a banner from 180 to 260, that is
                // 180 to 200, and the pointer is tried at 190.
                const Vec2 lower = glm::max(shown.Min(), title.Min());
                const Vec2 upper = glm::min(shown.Max(), title.Max());
                const Ref<SceneObject> front = platform::Pointer::HitAt((lower + upper) / 2.0f);
                ASSERT_TRUE(front) << what;
                // The object hit may be the screen itself or anything inside it.
                EXPECT_TRUE(front->IsWithin(open->Object())) << front->Path() << " " << what;
            }
            for (const char* counter : {"Top/Coins", "Top/Gems", "Top/Income"}) {
                EXPECT_FALSE(Overlap(shown, OnScreen(counter))) << counter << " " << what;
            }
            if (const auto strip = platform::Scene::Find("Strip")) {
                EXPECT_FALSE(Overlap(shown, OnScreen(strip->Rectangle()->WorldRect()))) << "ad banner " << what;
            }
            banner->Hide();
            open->Object().SetActive(false);
            RunSeconds(0.6);
            // The banner has to be gone before the next screen, or its next Show would not start
            // from rest.
            ASSERT_FALSE(banner->Object().IsActive()) << what;
        }
    }
}

// The top bar is the interface: a crate that falls past it stays behind each of its parts, whatever it overlaps on the
// way, and shows only in the gaps between them.
TEST_F(FieldBounds, AFallingCrateShowsOnlyBetweenThePartsOfTheTopBarAtEveryShape) {
    for (const platform::Resolution shape : {platform::Resolution{540, 960}, {1080, 1920}, {1280, 720}, {1080, 2400}}) {
        platform::Screen::SetDisplay({shape});
        StartWith({{0, 1}}, R"("arrUpgrades": [0, 8], "boxDelay": 10)");
        const std::string at = fmt::format("at {} x {}", shape.width, shape.height);
        const Vec2 screen = platform::Screen::Size();
        platform::RenderTarget target(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The middle of each part, clear of its rounded ends and the soft edge of its outline, is opaque.
        std::vector<Rect> solid;
        for (const char* part : {"Top/Coins", "Top/Gems", "Top/Income", "Top/CrateBar", "Top/FusionBar"}) {
            const Rect rect = OnScreen(part);
            // A part of 200 by 40 loses 22 at each side and 3 above and below, which leaves 156 by
            // 34.
            const float end = rect.height / 2 + 2;
            solid.push_back(Rect::FromCorners(rect.Min() + Vec2(end, 3), rect.Max() - Vec2(end, 3)));
        }
        // Draws the scene as it stands without moving time on, so two pictures in a row differ
        // only by what was changed between them.
        const auto picture = [&] {
            target.Render();
            return target.ReadPixels();
        };

        int compared = 0;
        // Stops after twelve compared frames, since each costs two renderings, or after thirty
        // seconds.
        for (int frame = 0; frame < 60 * 30 && compared < 12; ++frame) {
            RunFrames();
            std::vector<Ref<platform::SpriteRenderer>> falling;
            for (const Ref<BoxObject>& box : Game().ActiveBoxes()) {
                const Ref<platform::SpriteRenderer> sprite =
                    box->Object().FindChild("Picture")->Get<platform::SpriteRenderer>();
                // Uses the picture's present bounds, not the crate's Size(), because a crate is
                // larger while it falls.
                const Rect crate = OnScreen(sprite->Bounds());
                if (std::ranges::any_of(solid, [&](const Rect& part) { return Overlap(crate, part); }))
                    falling.push_back(sprite);
            }
            if (falling.empty()) continue;
            const platform::Bitmap with = picture();
            // Made transparent rather than inactive, so the crates' state and place stay as they
            // are. They are set back to white below, which suits pictures without a tint of their
            // own.
            for (const auto& sprite : falling) sprite->SetColor(Color::White().WithAlpha(0));
            const platform::Bitmap without = picture();
            for (const auto& sprite : falling) sprite->SetColor(Color::White());
            ++compared;
            for (const Rect& part : solid) {
                int covered = 0;
                for (int y = static_cast<int>(part.y); y < static_cast<int>(part.Max().y); ++y) {
                    // Screen y counts from the bottom and bitmap rows from the top: at a height of
                    // 960, y 0 is row 959.
                    const int row = with.height - 1 - y;
                    for (int x = static_cast<int>(part.x); x < static_cast<int>(part.Max().x); ++x)
                        covered += with.Row(row)[x] != without.Row(row)[x];
                }
                // A pixel that differs between the pictures is one where a crate shows through or
                // over the part.
                EXPECT_EQ(covered, 0) << "frame " << frame << " " << at;
            }
        }
        // Without this, a run in which no crate met the bar would pass unseen.
        EXPECT_GT(compared, 0) << at;
    }
}

} // namespace
