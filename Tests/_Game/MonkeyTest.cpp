/*
 * Plays six hundred random steps from each of several saved games. Act picks one kind of input by
 * weight, from taps and drags to pauses and restarts, and a single random source decides
 * everything, so a seed repeats a run. After every step no error may have been logged, and no
 * count in the game data may be negative. Every sixtieth step the bot brings the game back to the
 * field, where the pets and boxes in the scene are compared with the data.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Bot.h"
#include "Tests/Support/Fixtures.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"

#include <algorithm>

namespace {

struct Save {
    const char* name;
    const char* record;
};

constexpr Save saves[] = {
    {"NewPlayer", ""},
    {"BeforeTheTractor", R"({"mergesDone":6,"arrCows":[2,1,1],"arrUpgrades":[0,1],"coin":20,"motherCharge":2})"},
    {"Crowded", R"({"mergesDone":99,"arrCows":[2,2,2,2,2,5,3,3,2,2,2,3,2],"arrUpgrades":[0,8,1,4],"coin":1e9,"gem":40,
                    "motherCharge":3})"},
    {"BeforeAReborn", R"({"mergesDone":999,"arrCows":[1,1,0,0,0,2,0,0,0,0,0,2,1,1,1,1,2,5,3],"arrUpgrades":[0,4,2,1],
                          "coin":4e12,"gem":500})"},
};

/// Plays at random from a saved game, and now and then checks that the game is still sound. The seeds are fixed; for a
/// longer hunt, pass --gtest_shuffle --gtest_repeat=N, which brings new ones.
class Monkey : public ProgramTest, public testing::WithParamInterface<Save> {
protected:
    static Gameplay& Game() { return *Gameplay::Instance(); }

    template <class T>
    Ref<T> OneOf(const std::vector<Ref<T>>& all) {
        // Int leaves out its upper bound, so size() is never used as an index.
        return all.empty() ? nullptr : all[dice.Int(0, static_cast<int>(all.size()))];
    }

    template <class T>
    Vec2 PlaceOfAny() {
        const Ref<T> thing = OneOf(platform::Scene::FindAll<T>());
        // With nothing of this type in the scene, the finger goes to a random place instead, so
        // the step still does something.
        return thing ? Vec2(thing->Object().Position()) : Anywhere();
    }

    Vec2 Anywhere() { return {dice.Float(-360, 360), dice.Float(-640, 640)}; }

    void Act() {
        // The roll runs from 0 to 99 and each limit is cumulative: 35 in 100 steps press a button,
        // 15 drag from pet to pet, 2 pause and 1 restarts.
        const int roll = dice.Int(0, 100);
        if (roll < 35) {
            if (const auto button = OneOf(platform::Scene::FindAll<platform::Button>())) TapOn(button->Object());
        } else if (roll < 45) {
            Tap(Anywhere());
        } else if (roll < 55) {
            Tap(PlaceOfAny<BoxObject>());
        } else if (roll < 65) {
            Tap(PlaceOfAny<PetObject>());
        } else if (roll < 80) {
            const Vec2 from = PlaceOfAny<PetObject>();
            Drag(from, PlaceOfAny<PetObject>(), dice.Float(0.02f, 0.4f));
        } else if (roll < 87) {
            Drag(Anywhere(), Anywhere(), 0.1);
        } else if (roll < 97) {
            RunSeconds(dice.Float(0, 1));
        } else if (roll < 99) {
            PauseWithAFingerDown();
        } else {
            StartAgain();
        }
    }

    void PauseWithAFingerDown() {
        TouchDown(PlaceOfAny<PetObject>());
        TouchMove(Anywhere());
        App().SetPaused(true);
        // The clock moves on by up to ten minutes while the finger stays down, so the release
        // comes after the pause, for a touch that began before it.
        clock->Advance(TimeSpan::FromSeconds(dice.Float(0, 600)));
        App().SetPaused(false);
        TouchUp();
    }

    /// After a quit or a crash, and with a clock that may have been set back.
    void StartAgain() {
        // One restart in two is a crash, since the roll is 0 or 1.
        if (dice.Int(0, 2) == 0) Kill();
        clock->utc = clock->utc.AddMinutes(dice.Int(-10, 300));
        Restart();
        RunFrames(30);
    }

    void CheckTheFieldAtRest() {
        Bot bot(*this);
        // Something may cover the field again during the wait, so the bot repeats until the field
        // is still free afterwards.
        do {
            bot.ReachField();
            RunSeconds(1.5);
        } while (!bot.IsOnField());

        const GameData& data = Game().gameData();
        const int world = Game().curWorld();
        if (world == Gameplay::UltimateWorld) return;
        std::vector<int> shown(GameData::LevelPlaces);
        for (const auto& pet : platform::Scene::FindAll<PetObject>()) ++shown[pet->level()];
        for (int level = 0; level < GameDefines::MAX_COWS; ++level) {
            // Only pets of the current world stand in the scene. A level of another world must
            // show none, even if the data counts some.
            ASSERT_EQ(shown[level], Gameplay::WorldOf(level) == world ? data.arrCows[level] : 0) << "level " << level;
        }
        // Waiting boxes appear in world 0 alone.
        ASSERT_EQ(std::ssize(platform::Scene::FindAll<BoxObject>()), world == 0 ? data.pendingPets : 0);
    }

    // Without shuffle the seed is 1, so each run repeats the last one.
    platform::RandomSource dice =
        platform::RandomSource(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
};

TEST_P(Monkey, NeverBreaksTheGame) {
    Start();
    platform::Preferences::SetText("GameData", GetParam().record);
    for (int step = 1; step <= 600; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        Act();
        // A failed ASSERT leaves only the function it stands in. The wrapper is what ends the test
        // when the check of the field fails.
        if (step % 60 == 0) ASSERT_NO_FATAL_FAILURE(CheckTheFieldAtRest());
        ASSERT_THAT(TakeAllErrors(), testing::IsEmpty());
        // Game() dereferences the instance, which is null while the game scene is not there, as
        // may happen after a restart.
        if (!Gameplay::Instance()) continue;
        ASSERT_GE(std::ranges::min(Game().gameData().arrCows), 0);
        ASSERT_GE(Game().gameData().pendingPets, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, Monkey, testing::ValuesIn(saves), [](const auto& info) { return info.param.name; });

} // namespace
