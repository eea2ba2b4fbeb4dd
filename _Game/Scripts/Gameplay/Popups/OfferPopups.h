#pragma once

#include "_Game/Scripts/CommonPopup/BasePopup.h"

namespace platform {
class Text;
}

/// A popup that offers something for watching a rewarded ad. It comes and goes at once.
class OfferPopup : public BasePopup {
public:
    void Show() override;
    void Hide() override;
};

/// Offers the income doubler for an ad or for gems.
class RainbowPopup final : public OfferPopup {
public:
    void Show() override;
    /// Despite its name this is the free way, by an ad.
    void OnBuyByCoin();
    void OnBuyByRuby();

    void Describe(Fields& fields) override;

private:
    Ref<platform::Text> m_textDesc;
    Ref<platform::Text> m_textPrice;
};

/// Offers gems for an ad.
class DiamondOfferPopup final : public OfferPopup {
public:
    void OnSureButtonClicked();

    void Describe(Fields& fields) override;
};

/// Offers a random creature for an ad. Turning it down asks for an interstitial.
class AdsOfferPopup final : public OfferPopup {
public:
    void Show() override;
    void Hide() override;
    void OnSureButtonClicked();

    void Describe(Fields& fields) override;

private:
    bool isShowReward = false;
};
