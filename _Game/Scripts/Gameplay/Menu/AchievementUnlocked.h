#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Game/Scripts/Gameplay/GameDefines.h"

namespace platform {
class Text;
}

/// The banner that slides in when an achievement is completed, and out again by itself or on a tap. It comes up from
/// the bottom edge and stops above the ad banner: at the top it would hide the counters, or the title of a screen.
class AchievementUnlocked final : public Component {
public:
    void Show(AchievementType::Value achievementType);
    void Hide();
    void OnClicked() { Hide(); }
    Routine HideAfterSeconds(float seconds);

    void Describe(Fields& fields) override;

private:
    // Anchored to the bottom of the canvas: out of view, and shown just above a 100-unit ad banner.
    static constexpr Vec2 m_posBegin{0, -104};
    static constexpr Vec2 m_posEnd{0, 172};

    Ref<platform::Text> m_textName;
    bool m_isHiding = false;
};
