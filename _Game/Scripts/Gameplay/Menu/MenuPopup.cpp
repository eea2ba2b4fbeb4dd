/*
 * Opens the menu's sub-screens and clicks for each entry. The four entries with a screen pass
 * their own reference to Open, which fetches or builds the screen, shows it and plays the sound.
 * Closing the menu also refreshes the game's display.
 */
#include "_Game/Scripts/Gameplay/Menu/MenuPopup.h"

#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementPopup.h"
#include "_Game/Scripts/Gameplay/Menu/EncyclopediaPopup.h"
#include "_Game/Scripts/Gameplay/Menu/OptionPopup.h"
#include "_Game/Scripts/Gameplay/Menu/StatsPopup.h"
#include "_Game/Scripts/Helper/UIHelper.h"

// Ensure receives the member reference itself, so each screen type needs its own member. The
// template is defined here because only the calls below use it, and they need the complete screen
// types included above.
template <class Screen>
void MenuPopup::Open(Ref<Screen>& screen) {
    UIHelper::Instance()->Ensure(screen, Object())->Show();
    AudioManager::Instance()->PlayInterfaceSound();
}

// The refresh comes after the base has closed the menu.
void MenuPopup::Hide() {
    GameScreen::Hide();
    Gameplay::Instance()->RefreshInfo();
}

void MenuPopup::OpenEncyclopediaPopup() {
    Open(m_encyclopediaPopup);
}

void MenuPopup::OpenOptionPopup() {
    Open(m_optionPopup);
}

void MenuPopup::OpenAchievementPopup() {
    Open(m_achievementPopup);
}

void MenuPopup::OpenStatsPopup() {
    Open(m_statsPopup);
}

void MenuPopup::OpenLeaderboardPopup() {
    AudioManager::Instance()->PlayInterfaceSound();
}

void MenuPopup::OpenMoregamePopup() {
    AudioManager::Instance()->PlayInterfaceSound();
}

void MenuPopup::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields.Operation("OpenEncyclopediaPopup", this, &MenuPopup::OpenEncyclopediaPopup);
    fields.Operation("OpenOptionPopup", this, &MenuPopup::OpenOptionPopup);
    fields.Operation("OpenAchievementPopup", this, &MenuPopup::OpenAchievementPopup);
    fields.Operation("OpenStatsPopup", this, &MenuPopup::OpenStatsPopup);
    fields.Operation("OpenLeaderboardPopup", this, &MenuPopup::OpenLeaderboardPopup);
    fields.Operation("OpenMoregamePopup", this, &MenuPopup::OpenMoregamePopup);
}
