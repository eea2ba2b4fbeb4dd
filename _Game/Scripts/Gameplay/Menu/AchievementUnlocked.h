#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Core/Scripts/Engine.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"

namespace platform {
class Text;
}

/// The banner that slides in from the top when an achievement is completed, and out again by itself or on a tap. It
/// hangs from its anchor, so that it stops below the counters, and it is drawn beneath the game's screens: one that is
/// open covers it, rather than it the screen's title.
class AchievementUnlocked final : public Component, public platform::ForeseesContents {
public:
    void Show(AchievementType::Value achievementType);
    void Hide();
    void OnClicked() { Hide(); }
    Routine HideAfterSeconds(float seconds);

    /// Every achievement's name.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

private:
    static constexpr Vec2 m_posBegin{0, 104};
    static constexpr Vec2 m_posEnd{0, -160};

    Ref<platform::Text> m_textName;
    bool m_isHiding = false;
};
