#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Monetization/Ads/Classes/NativeAdsData.h"

namespace kessor::ads {

/// Has a native ad drawn over a rectangle of the screen, once for each time that it is enabled. If no ad is ready, it
/// waits for one.
class UINativeAds final : public Component {
public:
    NativeAdsType adsType = NativeAdsType::MEDIUM;
    NativeAdsPlacementName placementName;
    /// Shown behind the ad.
    Ref<SceneObject> background;
    Ref<RectTransform> content;
    Color textColor;
    Color actionColor;
    /// With whether there is an ad, and with the opposite.
    SceneEvent<bool> showEvent;
    SceneEvent<bool> dismissEvent;

    void Describe(Fields& fields) override;
    void AfterRead() override { placementName.type = adsType; }

private:
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool CanShow() const;
    void Show();
    void OnNativeAdsChanged();
    void PlaceAd();
    void SetVisibility(bool show);

    bool initialized = false;
    bool waitAdsForShow = false;
    bool adsShown = false;
};

} // namespace kessor::ads
