/*
 * Checks the boot chain, in which a loader runs its child steps one after another, posts the
 * progress, and raises GoToMain once at the end. Most tests use three small steps that record the
 * frames they run in, and steer them through flags, scene loads and the state of the network. The
 * boot begins when frames run, so whatever a test sets first is in effect from the first step on.
 * The later tests run the real boot scene and the settings that the loader applies to the screen.
 */
#include "Platform/Graphics/Screen.h"
#include "Platform/Localization/Culture.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Net/Network.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/Boot/BootLoader.h"
#include "_Core/Scripts/Boot/BootNodes.h"
#include "_Core/Scripts/Boot/BootStep.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

/// Completes at once, unless it is told to wait.
struct CountingStep : BootStep {
    // Read at each run. A waiting step holds up the chain until Complete is called on it or the
    // boot is started again.
    bool waits = false;
    // One frame number per run, so the size tells how often the step ran.
    std::vector<std::int64_t> frames;

    void OnStep() override {
        frames.push_back(Time::FrameCount());
        if (!waits) Complete();
    }
};

class BootChain : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("scenes/Next.json", "{}");
        loader = Build(R"({"components": {"kessor.BootLoader": {"bootOnStart": true}}})")->Get<BootLoader>();
        // The steps are children of the loader and run in the order in which they are created
        // here.
        for (auto& step : steps) step = SceneObject::Create("Step", loader->Object())->Add<CountingStep>();
        platform::GameEvents::Named("GoToMain").Add(NoOwner, [this] { ++completions; });
        platform::MessageBus<ProgressMessage>::All().Add(
            NoOwner, [this](const ProgressMessage& message) { progress.push_back(message.progress); });
    }

    // Counts completions since SetUp, so a second boot is awaited with 2. The comparison is exact:
    // a surplus completion makes the wait fail.
    bool RunUntilBooted(int times) {
        return RunUntil([&] { return completions == times; }, 30);
    }

    Ref<BootLoader> loader;
    // Three steps make the fractions 1/3, 2/3 and 1 that the progress checks expect.
    std::array<Ref<CountingStep>, 3> steps;
    std::vector<float> progress;
    int completions = 0;
};

TEST_F(BootChain, StepsRunAFrameApartAndTheBootCompletesOnce) {
    ASSERT_TRUE(RunUntilBooted(1));
    EXPECT_THAT(progress, testing::ElementsAre(1.0f / 3, 2.0f / 3, 1));
    // One frame lies between neighbouring steps, so the third runs two frames after the first.
    EXPECT_THAT(steps[2]->frames, testing::ElementsAre(steps[0]->frames[0] + 2));
    EXPECT_FALSE(platform::Scene::Find("FPS Display"));
    // A scene load after the end must not raise the completion again.
    platform::Scene::Load("Next");
    RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(BootChain, TheBootCompletesAfterItsOwnSceneLoadHasTakenTheLoaderAway) {
    // Makes room for a loader that loads a scene of its own and has SystemBoot as its one step.
    loader->Object().Destroy();
    Build(R"({"components": {"kessor.BootLoader": {"bootOnStart": true, "sceneLoader": "."},
        "SceneLoader": {"sceneName": "Next"}, "kessor.SystemBoot": {}}})");
    // German writes a decimal comma, so finding a point afterwards shows that SystemBoot has set
    // the culture.
    platform::Culture::SetCurrent(platform::Culture::Named("de-DE"));
    ASSERT_TRUE(RunUntilBooted(1));
    EXPECT_EQ(platform::Scene::Name(), "Next");
    // The loader went away with the old scene, and yet the completion was raised.
    EXPECT_FALSE(BootLoader::Ins());
    EXPECT_EQ(platform::Culture::Current().numberDecimalSeparator, ".");
    EXPECT_NE(UserData::UserId(), "");
}

TEST_F(BootChain, AnotherSceneLoadDoesNotEndABootUnderWay) {
    // Lets the loader survive the load, so that the test sees how it reacts to a scene it did not
    // ask for while the second step is waiting.
    loader->Object().KeepAcrossScenes();
    steps[1]->waits = true;
    RunFrames(5);
    platform::Scene::Load("Next");
    RunFrames(5);
    EXPECT_EQ(completions, 0);
}

TEST_F(BootChain, AStepThatNeedsTheConnectionWaitsForIt) {
    steps[1]->checkInternet = true;
    platform::Network::SetReachability(platform::Reachability::NotReachable);
    RunSeconds(3);
    EXPECT_THAT(steps[1]->frames, testing::IsEmpty());
    platform::Network::SetReachability(platform::Reachability::ViaLocalNetwork);
    ASSERT_TRUE(RunUntilBooted(1));
    // Progress is posted when a step is reached, before it runs. The second step is reached twice,
    // once without a network and once with it, hence 2/3 appears twice, though the step runs once.
    EXPECT_THAT(progress, testing::ElementsAre(1.0f / 3, 2.0f / 3, 2.0f / 3, 1));
    EXPECT_EQ(steps[1]->frames.size(), 1U);
}

TEST_F(BootChain, AProbeThatCannotRunFindsNoConnection) {
    steps[1]->checkInternet = true;
    // Without the watcher there is nothing to carry out a probe. Raising the event by hand makes
    // the loader try the step again, which shows as the third progress value, but the step still
    // must not run.
    InternetConnectionWatcher::Ins()->Object().Destroy();
    RunFrames(5);
    InternetConnectionWatcher::OnHaveConnection->Raise();
    RunFrames(5);
    EXPECT_THAT(steps[1]->frames, testing::IsEmpty());
    EXPECT_THAT(progress, testing::ElementsAre(1.0f / 3, 2.0f / 3, 2.0f / 3));
}

TEST_F(BootChain, ARestartRepeatsTheUnfinishedStepAndSkipsThoseCalledOnce) {
    // The first step has finished by the time of the restart and is left out; the second is
    // unfinished and runs again. Two steps remain, so the progress counts in halves: 0.5 and then
    // 1.
    for (const auto& step : steps) step->calledOnce = true;
    steps[1]->waits = true;
    RunFrames(10);
    steps[1]->waits = false;
    progress.clear();
    loader->StartBoot();
    ASSERT_TRUE(RunUntilBooted(1));
    EXPECT_THAT(progress, testing::ElementsAre(0.5f, 1));
    EXPECT_EQ(steps[0]->frames.size(), 1U);
    EXPECT_EQ(steps[1]->frames.size(), 2U);

    // Switching the loader off and on starts another boot. All steps have now been called once, so
    // none is left to run, and the boot must complete all the same.
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_TRUE(RunUntilBooted(2));
}

TEST_F(BootChain, TheScreenShowsTheStatusWithDotsAndTheProgress) {
    Build(R"({"base": "ui/Canvas", "children": [
        {"name": "Status", "base": "ui/Label", "components": {"kessor.TickInterval": {},
            "kessor.BootStatusNode": {"statusEvent": "bootStatus"},
            "kessor.BootProgressNode": {"progressEvent": "progressUpdate", "progressor": "Bar"}}},
        {"name": "Bar", "base": "ui/Bar", "active": false, "components": {"ProgressBar": {"targets": ["Fill", "Label"]}},
         "rect": {"position": [0, -100]}}]})");
    // Set before frames run, and the step then waits, so that its status and its 2/3 of progress
    // stay on the screen.
    steps[1]->status = "Waking dragons";
    steps[1]->waits = true;
    EXPECT_TRUE(RunUntil([&] { return Sees("Waking dragons..."); }));
    // The text with one dot is contained in those with two and three, so this becomes true only
    // when the dots have gone back to none.
    EXPECT_TRUE(RunUntil([&] { return !Sees("Waking dragons."); }));
    EXPECT_FLOAT_EQ(platform::Scene::FindFirst<platform::ProgressBar>()->Progress(), 2.0f / 3);
}

TEST_F(BootChain, AStepThatAnswersForBothAttemptsOfARestartSkipsNothing) {
    steps[0]->waits = true;
    RunFrames(3);
    // The first step now owes an answer to two attempts. The second Complete below belongs to the
    // abandoned one and must not be counted as the end of the next step.
    loader->StartBoot();
    RunFrames(3);
    steps[0]->Complete();
    steps[0]->Complete();
    ASSERT_TRUE(RunUntilBooted(1));
    RunFrames(3);
    EXPECT_EQ(steps[1]->frames.size(), 1U);
    EXPECT_EQ(steps[2]->frames.size(), 1U);
    EXPECT_EQ(completions, 1);
}

TEST_F(BootChain, AForcedStepRunsNextAndTheChainGoesOnFromIt) {
    // The forced step takes the place of the second one, which is never run. The request is used
    // up, so the reference is empty afterwards.
    loader->ForceNextStep = steps[2];
    ASSERT_TRUE(RunUntilBooted(1));
    EXPECT_THAT(steps[1]->frames, testing::IsEmpty());
    EXPECT_EQ(steps[2]->frames.size(), 1U);
    EXPECT_FALSE(loader->ForceNextStep);
}

using BootScene = ProgramTest;

TEST_F(BootScene, ItsSixStepsShowThemselvesInOrderAndLeadToTheTitle) {
    Start();
    // Waits just until the loader exists, so the listeners below are attached before the first
    // step shows itself.
    ASSERT_TRUE(RunUntil([] { return bool(BootLoader::Ins()); }));
    std::vector<std::string> names;
    std::vector<std::int64_t> frames;
    for (const Ref<BootStep>& step : platform::Scene::FindAll<BootStep>()) {
        step->onStepEvent.Add(NoOwner, [&, step] {
            names.push_back(step->Object().Name());
            frames.push_back(Time::FrameCount());
            EXPECT_NE(step->Status(), "");
            // The status has to be on the screen already at the moment the step is announced.
            EXPECT_TRUE(Sees(step->Status())) << step->Status();
        });
    }
    std::vector<float> progress;
    platform::MessageBus<ProgressMessage>::All().Add(
        NoOwner, [&](const ProgressMessage& message) { progress.push_back(message.progress); });
    std::vector<std::string> scenesAtCompletion;
    // The scene name is read inside the handler, which proves that the title was loaded before the
    // completion was raised.
    platform::GameEvents::Named("GoToMain").Add(NoOwner, [&] {
        scenesAtCompletion.emplace_back(platform::Scene::Name());
    });

    RunSeconds(3);
    EXPECT_THAT(names, testing::ElementsAre("SystemBoot", "AuthenticateUser", "SyncRemoteData", "UpdateUserLogin",
                                            "UpdatePostLogin", "BrindleOfferInit"));
    // Searches for a neighbour that is not later than the one before it: 10, 11, 11 would be
    // caught. Finding none means that no two steps share a frame.
    EXPECT_EQ(std::ranges::adjacent_find(frames, std::greater_equal()), frames.end());
    EXPECT_THAT(progress, testing::ElementsAre(1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1));
    EXPECT_THAT(scenesAtCompletion, testing::ElementsAre("Title"));
    EXPECT_EQ(platform::Service<platform::LocalAnalytics>().Events("boot_completed").size(), 1U);
}

using BootSettings = EngineTest;

TEST_F(BootSettings, ADenseScreenIsScaledDownAndAnUnknownProfileShowsTheFrameRate) {
    platform::Screen::SetDisplay({{1440, 2560}, 720, {}});
    // The config is changed before the loader is built, which reads it even though this one has no
    // bootOnStart.
    GlobalConfig::Ins()->resolutionScaling = true;
    GlobalConfig::Ins()->selectedProfileId = 99;
    Build(R"({"components": {"kessor.BootLoader": {}}})");
    RunFrames(2);
    // Both sides are halved, from 1440 by 2560 to 720 by 1280, so the proportions stay the same.
    // The log line gives the new size first and then the old one.
    EXPECT_EQ(platform::Screen::Size(), Vec2(720, 1280));
    EXPECT_TRUE(Logged("720 - 1280 - 1440 - 2560"));
    EXPECT_TRUE(platform::Scene::Find("FPS Display"));
}

} // namespace
} // namespace kessor
