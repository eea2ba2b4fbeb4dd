#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {
class BaseUserData;
}

/// Keeps the ad formats in step with the player's VIP stat. A VIP sees only the rewarded ads that they ask for.
class CheckAds final : public Component {
public:
    void OnAdsInitialized() { OnChanged(); }
    void OnChanged();

private:
    void FirstFrame() override;
    void WhenDestroyed() override;

    Ref<kessor::BaseUserData> m_profile;
};
