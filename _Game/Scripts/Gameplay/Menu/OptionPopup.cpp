/*
 * Connects four toggles to the audio manager and to the saved game data. Show reads the current
 * values on each showing and binds every toggle anew, so changes take effect at once and no
 * confirmation step is needed.
 */
#include "_Game/Scripts/Gameplay/Menu/OptionPopup.h"

#include "Platform/Canvas/Toggle.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

void OptionPopup::Show() {
    MenuSubScreen::Show();
    const auto audio = AudioManager::Instance();
    const auto game = Gameplay::Instance();

    // Bind sets the toggle without running its listener, so music that is already enabled has to
    // be continued here.
    if (audio->enabledMusic()) audio->ContinuePlay();
    Bind(*m_musicToggle, audio->enabledMusic(), [audio](bool on) {
        audio->SetEnabledMusic(on);
        if (on) {
            audio->ContinuePlay();
        } else {
            audio->StopMusic();
        }
    });
    Bind(*m_sfxToggle, audio->enabledSfx(), [audio](bool on) { audio->SetEnabledSfx(on); });
    Bind(*m_showCPSToggle, game->gameData().showCPSText, [game](bool on) {
        game->gameData().showCPSText = on;
        game->SaveProfile();
        game->RefreshInfo();
    });
    Bind(*m_notificationToggle, game->gameData().notification, [game](bool on) {
        game->gameData().notification = on;
        game->SaveProfile();
    });
}

// The order matters: the old listeners go first, so that SetOn cannot run one left from an earlier
// showing and repeated showings do not stack them. The new listener comes last and hears only
// later changes.
void OptionPopup::Bind(platform::Toggle& toggle, bool on, std::function<void(bool)> changed) {
    toggle.onValueChanged.Clear();
    toggle.SetOn(on);
    toggle.onValueChanged.Add(this, std::move(changed));
}

void OptionPopup::Describe(Fields& fields) {
    MenuSubScreen::Describe(fields);
    fields.Required("m_sfxToggle", m_sfxToggle);
    fields.Required("m_musicToggle", m_musicToggle);
    fields.Required("m_showCPSToggle", m_showCPSToggle);
    fields.Required("m_notificationToggle", m_notificationToggle);
}
