/*
 * Runs the game scene on chosen saved records and checks what presses and direct calls do to
 * crates, dragons, stars and coins on the field. The GameField tests start a record, act, let time
 * pass and then read the saved data, the scene or the log; numbers put into `random` fix results
 * that chance would decide. The FrameAnimation test needs no game and builds its own animated
 * image.
 */
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Scene.h"
#include "Tests/_Game/GameTest.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/CoinDrops.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/MAnim.h"

namespace {

class GameField : public GameTest {
protected:
    /// Three crates in a row across the middle of the field.
    void StartWithCrates(int quality) {
        // The crate quality is the last of the four upgrade levels. The doubled braces are fmt's
        // escape for single ones.
        StartOn(fmt::format(R"({{"mergesDone":1,"pendingPets":3,"arrUpgrades":[0,0,0,{}]}})", quality));
        for (float x = -200; const auto& box : Game().ActiveBoxes()) {
            // std::exchange hands back the old x, so the three crates land at -200, 0 and 200.
            box->Object().SetLocalPosition(Vec2(std::exchange(x, x + 200), 0));
        }
    }
};
using FrameAnimation = EngineTest;

TEST_F(GameField, ASweepOpensEveryCrateOnce) {
    StartWithCrates(0);
    Drag({-320, 0}, {320, 0}, 0.5);
    RunSeconds(1.5);
    EXPECT_EQ(Data().pendingPets, 0);
    EXPECT_EQ(Pets(0).size(), 3U);
    EXPECT_EQ(Data().arrAchievementProcess[AchievementType::Milk_Delivery], 3);
    EXPECT_FALSE(platform::Scene::FindFirst<Explosion>());
}

TEST_F(GameField, BetterCratesHoldHigherLevelsLessOften) {
    // Pairs of a forced draw and the level it must give. They sit around the borders: 4 still
    // gives level 0 and 5 gives 1, 8 gives 1 and 9 gives 2. A start has three crates, hence two
    // groups of three.
    for (const auto& draws : {std::vector{std::pair(4, 0), {5, 1}, {8, 1}}, {{9, 2}, {13, 3}, {14, 4}}}) {
        StartWithCrates(4);
        for (const auto& [draw, level] : draws) {
            const int before = Data().arrCows[level];
            random->nextInts = {draw};
            Game().BreakBox(*Game().ActiveBoxes().front());
            RunSeconds(0.3);
            EXPECT_EQ(Data().arrCows[level], before + 1) << draw;
        }
    }
}

TEST_F(GameField, AMessageKeepsPressesFromDragonsAndCrates) {
    StartWithCrates(0);
    Game().SpawnPet(0, {0, -280});
    Game().ShowAreaFullPopup();
    RunSeconds(0.3);
    Tap({-200, 0});
    Tap({0, -280});
    RunSeconds(0.3);
    EXPECT_EQ(Data().pendingPets, 3);
    EXPECT_EQ(Data().arrAchievementProcess[AchievementType::Tap_tap_tap_tap], 0);
}

TEST_F(GameField, OnlyATapOnTheUltimateDragonSendsAStarWhichPaysOnce) {
    StartWith({{18, 1}}, R"("coin":0)");
    Game().OnSetWorld(3);
    RunSeconds(0.6);
    Tap({-330, -330});
    EXPECT_FALSE(platform::Scene::FindFirst<RasingStarObject>());

    Data().arrCows[18] = 0; // no other income
    random->nextInts = {0, 0, 4};
    Tap({0, 90});
    EXPECT_TRUE(RunUntil([&] { return Sees("+10,000"); }, 2));
    RunSeconds(2);
    EXPECT_EQ(Data().coin, 10000);
    EXPECT_FALSE(platform::Scene::FindFirst<RasingStarObject>());
}

TEST_F(GameField, EveryCoinLevelHasItsPictureAndSound) {
    StartWith({{18, 1}});
    for (int level = 0; level <= 6; ++level) {
        Game().SpawnMotherPoop(level, {0, 0});
        // Levels count from 0 and pictures from 1, so level 6 needs Poop7.
        EXPECT_TRUE(platform::Resources::Load<platform::Sprite>(fmt::format("sprites/poop/Poop{}", level + 1)));
    }
    EXPECT_FALSE(Logged("not extis"));
}

TEST_F(FrameAnimation, PlaysAsOftenAsAskedAndThenHoldsOrClears) {
    for (const bool holds : {true, false}) {
        const auto anim = Build(R"({"rect": {}, "components": {"Image": {}, "MAnim": {}}})")->Get<MAnim>();
        // After the last play the image may hold no sprite at all, which reads as "none".
        const auto shown = [&] { return anim->GetCurrentSprite() ? anim->GetCurrentSprite()->ResourceName() : "none"; };
        anim->SetSpritesSequence("field/hand");
        anim->SetLoop(2, holds);
        RunSeconds(0.55);
        EXPECT_EQ(shown(), "2");
        EXPECT_FALSE(anim->IsAnimOver());
        // Now 1.05 seconds in, past the end of both plays.
        RunSeconds(0.5);
        EXPECT_EQ(shown(), holds ? "4" : "none");
        EXPECT_TRUE(anim->IsAnimOver());
    }
}

} // namespace
