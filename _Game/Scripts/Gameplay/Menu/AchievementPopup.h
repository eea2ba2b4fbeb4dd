#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
} // namespace platform

struct AchievementConfig;

/// One achievement with its progress and, once it is done, the button that claims its gems.
class AchievementEntry final : public Component {
public:
    void SetInfo(int idx, const AchievementConfig& config);
    /// The medals that it may show.
    static std::vector<std::shared_ptr<platform::Sprite>> Pictures();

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
};

/// Lists every achievement.
class AchievementPopup final : public MenuSubScreen {
public:
    void Show() override;

    void Describe(Fields& fields) override;

private:
    Ref<AchievementEntry> m_sampleAchievementEntry;
    Ref<SceneObject> m_holder;
};
