#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

struct AchievementConfig;

/// One achievement with its progress and, once it is done, the button that claims its gems.
class AchievementEntry final : public Component, public platform::ForeseesContents {
public:
    void SetInfo(int idx, const AchievementConfig& config);
    /// Every achievement's texts, for the sample that the list is filled from. An entry that shows one holds what it
    /// shows in its labels and icon, which are read as they are.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    void ShowProgress(int idx, const AchievementConfig& config);
    void ShowReward(int idx, const AchievementConfig& config);
    void Claim(int idx, const AchievementConfig& config);

    Ref<platform::Image> m_icon;
    Ref<platform::Text> m_nameText;
    Ref<platform::Text> m_descText;
    Ref<platform::Text> m_processText;
    Ref<platform::Text> m_rewardText;
    Ref<platform::Button> m_rewardButton;
    Ref<platform::Image> m_processFillImage;
    /// "done", "onItsWay" and "unknown".
    Ref<platform::SpriteSet> m_medals;
    bool m_filled = false;
};

/// Lists every achievement.
class AchievementPopup final : public MenuSubScreen, public platform::ForeseesContents {
public:
    void Show() override;

    /// Its entries, as the sample shows them.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    Ref<AchievementEntry> m_sampleAchievementEntry;
    Ref<SceneObject> m_holder;
};
