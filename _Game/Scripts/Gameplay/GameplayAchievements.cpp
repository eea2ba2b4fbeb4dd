/*
 * Records achievement progress in the save record and announces an achievement when its configured
 * target is met. Counted and best-value updates both pass through AdvanceAchievement, while
 * event-driven ones go straight to CompleteAchievement. Changes are only marked here; a later
 * forced save writes them.
 */
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"

#include <algorithm>
#include <array>

namespace {

/// The target of an achievement that an event completes.
constexpr int oneShot = -1;

int TargetOf(int type) {
    return DataConfigMrg::Instance()->achievementConfig().at(type).m_targetValue;
}

} // namespace

void Gameplay::IncAchievementProcess(AchievementType::Value achievementType) {
    // Saturating, so a full counter stays at its maximum instead of wrapping below the target.
    AdvanceAchievement(achievementType, platform::SaturatingAdd(m_gameData.arrAchievementProcess[achievementType], 1));
}

void Gameplay::CompareAchievementProcess(AchievementType::Value achievementType, int val) {
    // A lower value never takes progress back: with 5 stored, 3 leaves 5.
    AdvanceAchievement(achievementType, std::max(m_gameData.arrAchievementProcess[achievementType], val));
}

void Gameplay::UnlockAchievement(AchievementType::Value achievementType) {
    if (TargetOf(achievementType) == oneShot) CompleteAchievement(achievementType);
}

void Gameplay::AdvanceAchievement(AchievementType::Value type, int progress) {
    m_gameData.arrAchievementProcess[type] = progress;
    if (progress >= TargetOf(type)) CompleteAchievement(type);
    SaveProfile();
}

void Gameplay::CompleteAchievement(AchievementType::Value type) {
    // Progress keeps advancing past the target, so this guard keeps the sound and popup from
    // repeating.
    if (m_gameData.arrAchievementDone[type]) return;
    m_gameData.arrAchievementDone[type] = true;
    Log::Info("Achievement {} has done", AchievementType::names[type]);
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_feedback_achievement_unlocked");
    m_achievementUnlockedPopup->Show(type);
    SaveProfile();
}

float Gameplay::GetAchievementAmount(int idx) const {
    // Biologist is derived from the highest level owned, not the stored counter: -1 for no dragons
    // gives 0, level 2 gives 3.
    const int progress =
        idx == AchievementType::Biologist ? GetLastOwnPet() + 1 : m_gameData.arrAchievementProcess.at(idx);
    if (idx > AchievementType::Economist) Log::Warning("{} now handle yet", AchievementType::names[idx]);
    return static_cast<float>(progress) / static_cast<float>(TargetOf(idx));
}
