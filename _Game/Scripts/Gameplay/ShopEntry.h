#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Game/Scripts/CommonPopup/GameScreen.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

/// A row of the creature shop or the upgrade screen: something that sells for coins or for gems.
class ShopEntry : public Component, public platform::ForeseesContents {
public:
    const Ref<platform::Button>& buyUsingCoinBtn() const { return m_buyUsingCoinBtn; }
    const Ref<platform::Text>& costGoldText() const { return m_costGoldText; }

    /// Prices.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

protected:
    /// Shows the coin price and hands taps to `buy`, with true for gems. A price that the player cannot pay shows grey,
    /// and its tap goes to `buy` all the same; the look follows the coins and the gems while the row is shown.
    void Offer(float coinPrice, int gemPrice, const std::function<void(bool)>& buy);
    /// Told every frame whether either price can be paid.
    virtual void ShowAffordable(bool /*affordable*/) {}

    Ref<platform::Text> m_nameText;
    Ref<platform::Text> m_descText;
    Ref<platform::Image> m_iconImage;
    Ref<platform::Text> m_costGoldText;
    Ref<platform::Text> m_costGemText;
    Ref<platform::Button> m_buyUsingGemBtn;
    Ref<platform::Button> m_buyUsingCoinBtn;

private:
    void EveryFrame() override;
    /// Greys the buttons whose price is out of reach, and tells whether any is not.
    bool FollowBalance();

    float m_coinPrice = 0;
    int m_gemPrice = 0;
};

/// A screen of such rows. It has music of its own, and closing it brings the field and the HUD up to date.
class ShopScreen : public GameScreen, public platform::ForeseesContents {
public:
    void Show() override;
    void Hide() override;
    /// Its rows, as the sample shows them.
    void AddContents(platform::ScreenContents& contents) const override;

protected:
    /// What each of its rows is copied from.
    virtual const Component& SampleEntry() const = 0;
};
