#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

class AchievementPopup;
class EncyclopediaPopup;
class OptionPopup;
class StatsPopup;

/// The menu. It builds each of its screens when that is first opened.
class MenuPopup final : public GameScreen {
public:
    void Hide() override;

    void OpenEncyclopediaPopup();
    void OpenOptionPopup();
    void OpenAchievementPopup();
    void OpenStatsPopup();
    /// These two have no screen and only click, so the shipped menu has no buttons for them.
    void OpenLeaderboardPopup();
    void OpenMoregamePopup();

    void Describe(Fields& fields) override;

private:
    template <class Screen>
    void Open(Ref<Screen>& screen);

    Ref<EncyclopediaPopup> m_encyclopediaPopup;
    Ref<OptionPopup> m_optionPopup;
    Ref<AchievementPopup> m_achievementPopup;
    Ref<StatsPopup> m_statsPopup;
};
