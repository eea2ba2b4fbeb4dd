/*
 * Plays the widgets of the "Ads" scene over the local ad services: a test presses a label, lets
 * time pass, and compares the screen, the widget and the plugin's recorded calls. SetUp loads the
 * scene before it starts the ads, so the widgets are already there when the ads come up. A test
 * that needs other settings restarts and repeats that order itself.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Navigation/ActionButton.h"
#include "Tests/_Core/Ads/AdsFixture.h"
#include "_Core/Scripts/Monetization/Ads/UI/AdButtons.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIAdsBannerBackground.h"
#include "_Core/Scripts/Monetization/Ads/UI/UINativeAds.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"

namespace kessor::ads {
namespace {

using platform::Scene::FindFirst;

class AdWidgetsTest : public AdsFixture {
protected:
    void SetUp() override {
        UseGallery();
        Start();
        platform::Scene::Load("Ads");
        Settle();
        StartAds();
    }
};

TEST_F(AdWidgetsTest, TheRewardedButtonPaysAfterTheAdAndStaysHiddenOnceItHid) {
    const auto widget = FindFirst<UIRewardAdsButton>();
    Press("Watch for a gift");
    // Closing after 5.1 seconds earns the reward; AdsTest closes after 1 second and gets none.
    CloseAd(5.1);
    EXPECT_TRUE(Sees("Gift earned!"));
    // The button is still locked just after the ad and is free again 3 seconds later.
    EXPECT_FALSE(widget->button->IsInteractable());
    Idle(3);
    EXPECT_TRUE(widget->button->IsInteractable());

    // Switching ads off hides the widget for good: allowing them again must not bring it back.
    Ads::SetDisplayable(false);
    Ads::SetDisplayable(true);
    EXPECT_FALSE(widget->Object().IsActive());
}

TEST_F(AdWidgetsTest, LoadButtonsAskForTheirFormatOnly) {
    Restart();
    Settings().rewardedAds.manualLoad = Settings().interstitial.manualLoad = true;
    platform::Scene::Load("Ads");
    Settle();
    StartAds();
    EXPECT_FALSE(Sees("Load REWARDED Ad")) << "the scene's own labels stand";
    for (const auto& [type, label] :
         {std::pair(REWARDED, "Ready a gift video"), std::pair(INTERSTITIAL, "Ready a break")}) {
        // On the second pass this also proves that the first button, which loaded the rewarded ad,
        // left the interstitial alone.
        EXPECT_FALSE(Ads::IsAvailable(type)) << label;
        Press(label);
        Settle();
        EXPECT_TRUE(Ads::IsAvailable(type)) << label;
    }
    const auto banner = FindFirst<UILoadAdButton>();
    banner->type = BANNER;
    TapOn(banner->Object());
    EXPECT_EQ(TakeErrors("UILoadAdButton only support Interstitial and Rewarded ads"), 1);
    // OnValidate writes the label that the running scene was shown above not to have.
    banner->OnValidate();
    EXPECT_TRUE(Sees("Load BANNER Ad")) << "as authoring tools name it";
}

TEST_F(AdWidgetsTest, InterstitialButtonsPassOnTheRealAnswer) {
    FindFirst<UIInterstitialButton>()->showAdsCompleted.Add(Into(answers));
    FindFirst<UIRewardInterstitialButton>()->showAdsCompleted.Add(Into(answers));
    Press("Take a break");
    EXPECT_TRUE(answers.empty());
    CloseAd();
    Press("Rewarded break");
    CloseAd();
    // Both ads are closed at once, which completes the interstitial but skips the rewarded one,
    // hence true and then false.
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(AdWidgetsTest, ANativeAdCoversItsSlotOnceForEachEnabling) {
    const auto widget = FindFirst<UINativeAds>();
    ASSERT_EQ(Plugin().Calls("ShowNativeAds").size(), 1U);
    EXPECT_EQ(Plugin().Calls("ShowNativeAds")[0]["arguments"],
              JsonValue::Parse(R"(["", 1, 700, 90, 540, 280, "#FFF6E0", "#58B947"])"));
    widget->Object().SetActive(false);
    EXPECT_EQ(Plugin().Calls("HideNativeAds").size(), 1U);
    widget->Object().SetActive(true);
    // One report for the enabling at the start and one for the second; the hide between them adds
    // none.
    EXPECT_EQ(Reports("native"), 2);
}

TEST_F(AdWidgetsTest, TheBackgroundGrowsByTheSafeAreasBottomInset) {
    Ads::ShowBanner();
    const auto canvas = Build(R"({"base": "ui/Canvas", "children": [
        {"name": "Safe", "rect": {"anchor": "stretch"}, "components": {"kessor.SafeArea": {}}},
        {"name": "Strip", "rect": {}, "components": {"kessor.ads.UIAdsBannerBackground": {"safeArea": "../Safe"}}}]})");
    Settle();
    // The safe area starts 60 pixels up and ends at 60 + 2500 = 2560, so the whole inset is at the
    // bottom. The size is in canvas units, and the scale factor turns it into pixels: 100 for the
    // banner and 60 for the inset.
    platform::Screen::SetDisplay({{1440, 2560}, 320, platform::Rect{0, 60, 1440, 2500}});
    Settle();
    const auto strip = canvas->FindChild("Strip")->Get<UIAdsBannerBackground>();
    EXPECT_FLOAT_EQ(strip->Rectangle().SizeDelta().y * platform::Canvas::ScaleFactor(), 100 + 60);
}

TEST_F(AdWidgetsTest, TheBackgroundFollowsTheBannerWhileItExists) {
    EXPECT_FALSE(FindFirst<UIAdsBannerBackground>());
    Ads::ShowBanner();
    Settle();
    const auto background = FindFirst<UIAdsBannerBackground>();
    EXPECT_EQ(background->Rectangle().SizeDelta(), Vec2(0, 50));
    background->Object().DestroyNow();
    // A handler left behind would be called for a destroyed background at the next change.
    EXPECT_FALSE(Ads::onBannerVisibilityChanged->HasHandlers());
}

} // namespace
} // namespace kessor::ads
