#pragma once

#include "Platform/Core/Ref.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"
#include "_Game/Scripts/Gameplay/TutorialManager.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Harness;

/// A steady player who never spends a gem or asks for an ad, at the pace of a person rather than of the frame (Bot.cpp
/// lists it). It reads the save record to decide, as a person reads the screen, but acts only through the pointer.
/// Times are seconds on the virtual clock since it was made.
class Bot {
public:
    explicit Bot(Harness& harness);

    /// Leaves the title, follows a tutorial from whatever field it finds and closes whatever covers the field. Raises
    /// an error when it is stuck.
    void ReachField();
    bool IsOnField() const;
    /// Plays rounds until the condition holds; false if it has not by that time.
    bool PlayUntil(const std::function<bool()>& condition, double deadline);

    double Now() const;
    /// When a dragon of each level was first owned, and when each achievement was completed.
    const std::map<int, double>& LevelTimes() const { return levelTimes_; }
    const std::map<int, double>& AchievementTimes() const { return achievementTimes_; }
    /// The longest time so far without a crate, a merge or a purchase.
    double LongestLull() const { return longestLull_; }
    /// The most coins held at once.
    float MostCoins() const { return mostCoins_; }

private:
    void ClearOneObstacle();
    void FollowTutorial();

    void PlayRound();
    void OpenCrates();
    void MergeAll();
    void BuyUpgrade(UpgradeType::Value type);
    void BuyDragons();
    void RebornIfReady();
    void GoTo(int world);

    /// Empty when a message or an ad came in between.
    template <class Screen>
    platform::Ref<Screen> Open(std::string_view button);
    bool TryPress(std::string_view name);
    void Wait(double seconds);
    void TakeNotes();

    Harness& harness_;
    double start_;
    std::map<int, double> levelTimes_;
    std::map<int, double> achievementTimes_;
    TutorialManager::TutorialStep stepRead_ = TutorialManager::TutorialStep::None;
    double nextShopping_ = 0;
    int deeds_ = 0;
    double lastDeed_ = 0;
    double longestLull_ = 0;
    float mostCoins_ = 0;
};
