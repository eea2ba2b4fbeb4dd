#include "Platform/Animation/TweenAnimation.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Navigation/Popup.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"
#include "_Game/Scripts/Main.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace {

/// The game in a window of each of the tour's sizes, whose frames wait for no picture at all: what was not read ahead
/// shows late, and the frame says so. A larger window reads its pictures finer, so that more of them stand alone and
/// the pages fill sooner: what is at hand at one size need not be at another.
class GameReadAhead : public GameTest, public testing::WithParamInterface<platform::Resolution> {
protected:
    GameReadAhead() {
        setup.preparations.emplace_back([this] {
            renderer = ProvideImpatientRenderer(backend, GetParam());
            platform::FrameCosts::SetEnabled(true);
        });
    }

    /// Lets the field's calm frames read ahead, and the decoding thread finish, however slow the build or the machine.
    void Settle() {
        RunSeconds(3);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        ASSERT_TRUE(
            RunUntilInRealTime([&] { return std::chrono::steady_clock::now() > until && !renderer->IsReadingAhead(); },
                               readAheadPatience));
    }

    /// Opens a screen on a settled field: from its first frame it shows everything, and takes no file or template of
    /// its own, nor a glyph once it is at rest. While it pops in, its texts are scaled and take the next larger of a
    /// few glyph sizes, and only the size at rest is read ahead.
    void ExpectAtHand(const std::string& what, const std::function<void()>& open) {
        platform::FrameCosts::Take();
        open();
        platform::FrameCosts::Seconds spent{};
        for (int frame = 0; frame < 20; ++frame) {
            const bool popping = std::ranges::any_of(platform::Scene::FindAll<platform::TweenAnimation>(),
                                                     [](const auto& tween) { return tween->IsPlaying(); });
            RunFrames();
            EXPECT_TRUE(renderer->IsComplete()) << what << ", frame " << frame;
            platform::FrameCosts::Seconds costs = platform::FrameCosts::Take();
            if (popping) costs[int(platform::FrameCost::Glyphs)] = 0;
            for (int step = 0; step < platform::FrameCosts::count; ++step) spent[step] += costs[step];
        }
        for (const auto step :
             {platform::FrameCost::ReadFiles, platform::FrameCost::BuildTemplates, platform::FrameCost::Glyphs}) {
            EXPECT_EQ(spent[int(step)], 0) << what << ": " << platform::EnumName(step);
        }
    }

    /// The game's screens and one of the framework's, each opened and closed in turn.
    void OpenEveryScreen() {
        StartWith({{0, 3}, {6, 1}, {12, 1}}, R"("coin": 12345678)");
        Data().arrStatictisCows[13] = 2;
        // Through the title, so that the store has started.
        RestartThroughTheTitle();
        Settle();
        // Names from the tables, prices and counts, and what the templates hold.
        ExpectAtHand("the dragon shop", [&] { Game().OpenPetShop(); });
        ExpectAtHand("the upgrades", [&] { Game().OpenUpgradePopup(); });
        platform::Scene::FindFirst<UpgradePopup>()->Hide();
        RunSeconds(0.5);
        ExpectAtHand("the gem shop", [&] { Press("GemShop"); });
        Press("Close");
        RunSeconds(0.5);
        ExpectAtHand("the menu", [&] { Game().OpenMenuPopup(); });
        for (const std::string_view button : {"Dragon Book", "Achievements", "Statistics"}) {
            ExpectAtHand(std::string(button), [&] { Press(button); });
            Press("Back");
            RunSeconds(0.5);
        }
        // A popup of the framework, which the game's code names nowhere.
        ExpectAtHand("a notice", [&] { platform::Popups::Get("Info")->Show(); });
    }

    DiscardingBackend backend;
    std::shared_ptr<platform::Renderer> renderer;
};

/// Scenes loaded through the game's loader, in a window whose frames wait for no picture but those of a scene's first
/// frames, which wait for all of theirs.
class SceneLoadAhead : public EngineTest {
protected:
    SceneLoadAhead() {
        setup.preparations.emplace_back([this] { renderer = ProvideImpatientRenderer(backend, {540, 960}); });
    }

    void SetUp() override {
        EngineTest::SetUp();
        // A picture that stands alone, one that is packed, and one of a part that shows only later.
        WriteResource("scenes/Next.json", R"({"children": [{"name": "Canvas", "base": "ui/Canvas", "children": [
            {"name": "Back", "rect": {"size": [720, 1280]}, "components": {"Image": {"sprite": "sprites/field/background_1"}}},
            {"name": "Dragon", "rect": {"size": [100, 100]}, "components": {"Image": {"sprite": "sprites/play_screen/dragons/5"}}},
            {"name": "Later", "active": false, "rect": {"size": [100, 100]},
             "components": {"Image": {"sprite": "sprites/play_screen/dragons/6"}}}]}]})");
        WriteResource("scenes/Empty.json", R"({"children": []})");
        platform::Scene::Loaded().Add(NoOwner, [this](const std::string&) {
            atHandWhenLoaded = renderer && renderer->HasAtHand({sprite("sprites/field/background_1"),
                                                                sprite("sprites/play_screen/dragons/5")});
            laterRead = renderer && renderer->HasAtHand({sprite("sprites/play_screen/dragons/6")});
        });
    }

    static std::shared_ptr<platform::Sprite> sprite(const std::string& path) {
        return platform::Resources::Load<platform::Sprite>(path);
    }

    void Load() { Main::Instance()->StartRoutine(Main::Instance()->LoadAsyncScene("Next", {}, {})); }
    static bool Loaded() { return platform::Scene::Name() == "Next"; }

    DiscardingBackend backend;
    std::shared_ptr<platform::Renderer> renderer;
    bool atHandWhenLoaded = false;
    bool laterRead = false;
};

TEST_F(SceneLoadAhead, ASceneLoadsOnceThePicturesOfItsFirstFrameAreAtHand) {
    Load();
    ASSERT_TRUE(RunUntilInRealTime(Loaded));
    EXPECT_TRUE(atHandWhenLoaded);
    EXPECT_FALSE(laterRead) << "what shows only later is left to be read ahead with the rest";
    RunFrames();
    EXPECT_TRUE(renderer->IsComplete());
}

TEST_F(SceneLoadAhead, PicturesReadForASmallerWindowAreReadAgainAtTheSizeThatTheSceneShowsThem) {
    Load();
    ASSERT_TRUE(RunUntilInRealTime(Loaded));
    platform::Scene::Load("Empty");
    RunFrames(2);
    platform::Screen::SetDisplay({{1080, 1920}});
    RunFrames();
    const auto start = std::chrono::steady_clock::now();
    Load();
    ASSERT_TRUE(RunUntilInRealTime(Loaded));
    EXPECT_TRUE(atHandWhenLoaded);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Main::pictureWait);
}

TEST_F(SceneLoadAhead, WithoutAWindowASceneLoadsAtOnce) {
    platform::Provide<platform::Renderer>(nullptr);
    Load();
    RunFrames(2);
    EXPECT_TRUE(Loaded());
}

TEST_F(SceneLoadAhead, APictureThatNeverComesHoldsTheLoadOnlyForAMoment) {
    WriteResource("sprites/broken.sprite", R"({"size": [1000, 1000]})");
    WriteResource("sprites/broken.png", "not a picture");
    WriteResource("scenes/Next.json", R"({"children": [{"name": "Canvas", "base": "ui/Canvas", "children": [
        {"name": "Back", "rect": {"size": [720, 1280]}, "components": {"Image": {"sprite": "sprites/broken"}}}]}]})");
    const auto start = std::chrono::steady_clock::now();
    Load();
    RunFrames(5);
    EXPECT_FALSE(Loaded()) << "it waits for the picture";
    ASSERT_TRUE(RunUntilInRealTime(Loaded));
    EXPECT_GE(std::chrono::steady_clock::now() - start, Main::pictureWait);
    EXPECT_EQ(TakeErrors("sprites/broken.png: not a readable picture"), 1);
}

TEST_P(GameReadAhead, PlayBeginsWithAllOfItsPicturesAfterTheTitle) {
    StartWith({{0, 3}, {2, 1}});
    Quit();
    setup.firstScene = "Boot";
    Start();
    ASSERT_TRUE(RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30));
    // The tap comes once the title has read the field ahead, however slow the build or the machine; how long a load
    // waits for what it lacks is held by SceneLoadAhead.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !renderer->IsReadingAhead(); }, readAheadPatience));
    // What the field opens with is at hand before its first frame: the area, the saved game's dragons and the HUD, but
    // not the dragons that it does not show.
    const auto sprite = [](const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); };
    bool atHand = false;
    bool othersRead = true;
    platform::Scene::Loaded().Add(NoOwner, [&](const std::string&) {
        atHand = renderer->HasAtHand({sprite("sprites/field/background_1"), sprite("sprites/field/surround_1"),
                                      sprite("sprites/play_screen/dragons/1"), sprite("sprites/play_screen/dragons/3"),
                                      sprite("sprites/icons/menu")});
        othersRead = renderer->HasAtHand({sprite("sprites/play_screen/dragons/2")}) ||
                     renderer->HasAtHand({sprite("sprites/field/background_2")});
    });
    Tap({0, 0});
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(Gameplay::Instance()); }));
    // A build that takes seconds for a picture outlasts the load's wait for them, and plays on as they come.
    if (!decodesSlowly) EXPECT_TRUE(atHand);
    EXPECT_FALSE(othersRead);
    for (int frame = 0; frame < 10; ++frame) {
        if (!decodesSlowly) EXPECT_TRUE(renderer->IsComplete()) << "frame " << frame << " of play";
        RunFrames();
    }
    // The title never comes back once play has begun.
    EXPECT_FALSE(renderer->HasAtHand({sprite("sprites/title/background")}));
}

TEST_P(GameReadAhead, WhatIsHeldAheadIsWhatOneTapCanShow) {
    StartWith({{0, 3}, {6, 1}, {12, 1}});
    Settle();
    const auto atHand = [&](const std::string& path) {
        return renderer->HasAtHand({platform::Resources::Load<platform::Sprite>(path)});
    };
    // The other areas' dragons, and what the book shows for a dragon never obtained.
    for (const char* shown :
         {"sprites/play_screen/dragons/7", "sprites/play_screen/dragons/13", "sprites/play_screen/unknown_dragon"})
        EXPECT_TRUE(atHand(shown)) << shown;
    // No screen shows a dragon never obtained, and an area's background is read while the change to it waits.
    for (const char* unseen :
         {"sprites/play_screen/dragons/21", "sprites/play_screen/dragons/22", "sprites/play_screen/dragons/23",
          "sprites/field/background_2", "sprites/field/background_3"})
        EXPECT_FALSE(atHand(unseen)) << unseen;
}

TEST_P(GameReadAhead, EveryAreaOpensWithItsPicturesGlyphsAndScreensAtHand) {
    StartWith({{0, 3}, {6, 1}, {12, 1}, {18, 1}});
    // Through the title, so that the ads have started, and past the first interstitial's wait.
    RestartThroughTheTitle();
    RunSeconds(61);
    Settle();
    bool sawAd = false;
    const auto background = [](int world) {
        return platform::Resources::Load<platform::Sprite>(fmt::format("sprites/field/background_{}", world + 1));
    };
    for (const int world : {1, 2, 3}) {
        platform::FrameCosts::Take();
        Game().OnSetWorld(world);
        platform::FrameCosts::Seconds spent{};
        int frame = 0;
        const auto checkFrame = [&] {
            // The ad comes some forty frames after the zoom, and shows its icon larger than the screens that read it
            // ahead do: that is the ad's own opening, not the area's.
            const bool underAnAd = bool(platform::AdScreen::Showing());
            if (!underAnAd && !decodesSlowly)
                EXPECT_TRUE(renderer->IsComplete()) << "area " << world << ", frame " << frame;
            sawAd |= underAnAd;
            const platform::FrameCosts::Seconds costs = platform::FrameCosts::Take();
            for (int step = 0; step < platform::FrameCosts::count; ++step) spent[step] += costs[step];
        };
        // The old area stands while the new one's background is read, in the time of the machine.
        ASSERT_TRUE(RunUntilInRealTime(
            [&] {
                checkFrame();
                return Game().WorldView(world).IsActive();
            },
            readAheadPatience));
        // The zoom, the achievement's banner and whatever ad the change brings.
        for (frame = 0; frame < 60; ++frame) {
            RunFrames();
            checkFrame();
            // The last area's texts pass finer sizes as it zooms in from twice its size; only their size at rest is
            // read ahead.
            if (world == Gameplay::UltimateWorld && frame < 30) spent[int(platform::FrameCost::Glyphs)] = 0;
        }
        for (const auto step :
             {platform::FrameCost::ReadFiles, platform::FrameCost::BuildTemplates, platform::FrameCost::Glyphs}) {
            EXPECT_EQ(spent[int(step)], 0) << "area " << world << ": " << platform::EnumName(step);
        }
        if (const auto ad = platform::AdScreen::Showing()) ad->Close();
        // Until what has been shown long enough to be read finer is.
        RunSeconds(1);
        ASSERT_TRUE(RunUntilInRealTime([&] { return renderer->IsComplete(); }));
        // The area left shows again only after a change of its own, which reads its background again.
        EXPECT_FALSE(renderer->HasAtHand({background(world - 1)})) << "area " << world;
    }
    EXPECT_TRUE(sawAd);
    Game().OnSetWorld(0);
    ASSERT_TRUE(RunUntilInRealTime(
        [&] {
            if (!decodesSlowly) EXPECT_TRUE(renderer->IsComplete()) << "back in the first area";
            return Game().WorldView(0).IsActive();
        },
        readAheadPatience));
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        if (!decodesSlowly) EXPECT_TRUE(renderer->IsComplete()) << "back in the first area, frame " << frame;
    }
}

TEST_P(GameReadAhead, TheGamesScreensAndTheFrameworksOpenWithWhatTheyShowAtHand) {
    OpenEveryScreen();
}

TEST_P(GameReadAhead, ListsFilledOnceOpenWithWhatTheGameHasGainedSince) {
    OpenEveryScreen();
    platform::Popups::HideAll(true);
    // A dragon that the book showed as unknown, and an achievement now done with its reward to claim.
    Data().arrStatictisCows[15] = 1;
    Data().arrAchievementDone[2] = true;
    // Long enough for the screens to be read ahead again.
    RunSeconds(6);
    Settle();
    ExpectAtHand("the menu", [&] { Game().OpenMenuPopup(); });
    for (const std::string_view button : {"Dragon Book", "Achievements"}) {
        ExpectAtHand(std::string(button), [&] { Press(button); });
        Press("Back");
        RunSeconds(0.5);
    }
    EXPECT_TRUE(renderer->HasAtHand({platform::Resources::Load<platform::Sprite>("sprites/play_screen/dragons/16")}));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GameReadAhead,
                         testing::Values(platform::Resolution{540, 960}, platform::Resolution{720, 1280},
                                         platform::Resolution{1080, 1920}, platform::Resolution{1440, 2560}),
                         [](const testing::TestParamInfo<platform::Resolution>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
