#pragma once

#include "Platform/Animation/Ease.h"
#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/BaseUIData.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <deque>

namespace platform {
class ActionButton;
class AudioSource;
} // namespace platform

namespace kessor {

namespace ads {
class UIRewardAdsButton;
}

class PaidTurn;
class Spin;
class UICountDownTime;
class UICountDownTimeV2;
class UIPrice;
class UIRewardDetail;
class UISpinPointProgress;
struct SpinDetail;
struct SpinItemConfig;
enum class TurnSpends;

/// One slice of the wheel. Its object is turned so that it stands at angle 0 when the slice is under the pointer.
class UISpinItem : public BaseUIData<std::shared_ptr<SpinItemConfig>> {
public:
    Ref<UIRewardDetail> reward;

    const std::shared_ptr<SpinItemConfig>& Config() const { return config_; }
    void SetData(const std::shared_ptr<SpinItemConfig>& config) override;

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<SpinItemConfig> config_;
};

using SpinEvent = SceneEvent<UISpinItem&>;

/// The prize wheel. A turn is free, paid, one of a discounted batch, or earned with an ad. Its slice is drawn before
/// the wheel moves, and saved as owed together with the price, and it is granted when the wheel stops. Nothing else
/// starts until the turn or the batch is over. A screen that goes before then still grants what was paid for, and a
/// crash leaves it to the next start.
class UISpin : public Component, public IObserver {
public:
    Ref<SceneObject> cursor;
    Ref<SceneObject> rotator;
    Ref<UISpinPointProgress> progress;
    Ref<UICountDownTime> countDownTime;

    Ref<UIPrice> price;
    Ref<platform::ActionButton> spinButton;
    Ref<platform::Text> spinRemainText;

    Ref<ads::UIRewardAdsButton> spinWithAdsButton;
    Ref<platform::Text> spinWithAdsRemainText;
    Ref<UICountDownTimeV2> uiSpinWithAdsCountdownTime;
    Ref<platform::Text> spinWithAdsStatusText;
    bool hideAdsIfFree = false;

    /// Real seconds between the turns of a batch.
    float delayPerSpin = 3;
    Ref<platform::Text> multiSpinText;
    Ref<UIPrice> multiSpinPrice;
    Ref<platform::ActionButton> multiSpinButton;

    /// Full turns added to each rotation.
    float round = 10;
    float rotateDuration = 5;
    platform::Ease rotationEase = platform::Ease::InOutQuint;
    /// The wheel stops up to this many degrees from the slice's centre.
    float anglePadding = 15;
    Ref<platform::AudioSource> spinSfx;
    Ref<platform::AudioSource> bigWinSfx;

    std::string refreshIn = "Refresh in:";
    std::string free = "Free";
    std::string nextIn = "Next in:";

    SceneEvent<> onSpinStart;
    SceneEvent<> onMultiSpinStart;
    SceneEvent<> onMultiSpinStop;
    SpinEvent onSpinStop;

    virtual void Spin();
    virtual void OnSpinRewarded();
    virtual void MultiSpin();
    /// Binds the screen to the player's current wheel.
    virtual void UpdateSpinDetail();
    virtual void UpdateUI();
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenQuitting() override { SettleUnfinishedTurns(); }
    void WhenDestroyed() override { SettleUnfinishedTurns(); }

    virtual void HandleMultiSpinDone(UISpinItem& item);
    /// Grants the turn that has just ended.
    void GrantTurn(UISpinItem& item);
    virtual void HandleSpinDone(UISpinItem& item);
    virtual void DoSpin(const Handler<UISpinItem&>& onCompleted);
    Ref<UISpinItem> CalculateSelectedItem() const;

private:
    bool Busy() const { return spining || multiSpinCount > 0; }
    bool CanStart() const;
    void Renew();
    /// A new day can drop the shown wheel unannounced, and nothing played on it would be saved.
    bool RenewIfReplaced();
    void ShowSpinButtons(bool shown);
    void EnableAdButton(bool enabled);
    void UpdatePrice();
    void UpdateAdTurn();
    void UpdateMultiSpin();
    std::string RemainText(int left, int limit) const;
    /// Draws the slices of that many turns, and saves them as owed in the same write as their price.
    void PayFor(int turns, TurnSpends firstSpends, const std::function<void()>& pay);
    /// The turns that have been paid for, but that the screen will not be there to end: each is counted and granted,
    /// with no show.
    void SettleUnfinishedTurns();

    std::vector<Ref<UISpinItem>> spinItems;
    Ref<UISpinItem> selectedItem;
    /// The turns paid for and not yet granted, the running one first.
    struct Turn {
        Ref<UISpinItem> slice;
        std::shared_ptr<PaidTurn> paid;
    };
    std::deque<Turn> turns_;
    std::shared_ptr<kessor::Spin> spin;
    const SpinDetail* spinDetail = nullptr;
    bool spining = false;
    bool initialized = false;
    int multiSpinCount = 0;
    platform::Tween dt;
    platform::ScheduledCall nextTurn_;
};

} // namespace kessor
