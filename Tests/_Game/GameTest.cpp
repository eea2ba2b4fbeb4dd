/*
 * Starts the game on a stored record or by way of the title, and gives tests the dragons of a
 * level and a merge made by a tap. StartWith only writes the record's text and leaves the rest to
 * StartOn, which quits a running game first.
 */
#include "Tests/_Game/GameTest.h"

#include "Platform/Core/Strings.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Scenario.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Game/Scripts/Gameplay/PetObject.h"

GameTest::GameTest() {
    setup.firstScene = "Gameplay";
    setup.preparations.emplace_back([] { kessor::GlobalConfig::SelectProfile(); });
}

void GameTest::StartOn(const std::string& record) {
    if (IsRunning()) Quit();
    Start();
    // The record must be in place before the first frames run, in which the scene loads it.
    platform::Preferences::SetText("GameData", record);
    RunFrames(3);
}

void GameTest::StartWith(const std::map<int, int>& owned, const std::string& members) {
    std::vector<std::string> counts(GameData::LevelPlaces, "0");
    // A level must be below LevelPlaces, as it is used as an index unchecked.
    for (const auto& [level, count] : owned) counts[level] = std::to_string(count);
    StartOn(fmt::format(R"({{"mergesDone":1,"pendingPets":0,"arrCows":[{}]{}{}}})", platform::Join(counts, ","),
                        members.empty() ? "" : ",", members));
}

void GameTest::RestartThroughTheTitle(TimeSpan dateShift) {
    Quit();
    clock->utc = clock->utc + dateShift;
    // Stays set, so later starts in the same test go through the boot too.
    setup.firstScene = "Boot";
    Start();
    ASSERT_TRUE(RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30));
    Tap({0, 0});
    // In a window, the load waits for the field's pictures, which take the time of the machine.
    ASSERT_TRUE(RunUntilInRealTime([] { return Gameplay::Instance() && Game().IsStarted(); }));
    RunFrames();
}

std::vector<Ref<PetObject>> GameTest::Pets(int level) {
    auto pets = Game().ActivePets();
    std::erase_if(pets, [&](const auto& pet) { return pet->level() != level; });
    return pets;
}

void GameTest::MergePair(int level) {
    // Moves the others out of the pair's reach, so that the tap merges these two. at() throws if
    // the level has fewer.
    for (const auto& pet : Game().ActivePets()) pet->Object().SetLocalPosition(Vec2(200, 200));
    const auto pair = Pets(level);
    pair.at(0)->Object().SetLocalPosition(Vec2(-200, -200));
    pair.at(1)->Object().SetLocalPosition(Vec2(-130, -200));
    Tap({-200, -200});
}
