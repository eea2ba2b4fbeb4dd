/*
 * Declares a settings screen whose toggles are loaded from the current state on each Show and
 * write changes back through the listeners that Bind attaches.
 */
#pragma once

#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Toggle;
}

/// The player's switches: music, sounds, the income display and notifications.
class OptionPopup final : public MenuSubScreen {
public:
    void Show() override;

    void Describe(Fields& fields) override;

private:
    void Bind(platform::Toggle& toggle, bool on, std::function<void(bool)> changed);

    Ref<platform::Toggle> m_sfxToggle;
    Ref<platform::Toggle> m_musicToggle;
    Ref<platform::Toggle> m_showCPSToggle;
    Ref<platform::Toggle> m_notificationToggle;
};
