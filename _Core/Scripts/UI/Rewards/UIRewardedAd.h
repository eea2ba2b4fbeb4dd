#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {

namespace ads {
class UIRewardAdsButton;
}
class RewardedAdData;
class UIRewardDetail;

/// An offer that pays after a number of rewarded ads. A watched ad is settled half a second later, whatever has become
/// of the view by then. Every part is optional.
class UIRewardedAd : public BaseUIData<std::shared_ptr<RewardedAdData>> {
public:
    void SetData(const std::shared_ptr<RewardedAdData>& offer) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    /// Takes everybody's handlers off the button's two events.
    void WhenDisabled() override;

    virtual void OnAdsCanceled();
    virtual void OnAdsRewarded();

private:
    void ShowCount(int count) { Elements::SetText(watchCountText, std::to_string(count)); }

    Ref<platform::Image> icon;
    Ref<platform::Text> nameText;
    Ref<platform::Text> displayNameText;
    Ref<platform::Text> watchCountText;
    Ref<platform::Text> watchRequireText;
    Ref<UIRewardDetail> rewards;
    Ref<ads::UIRewardAdsButton> uIRewardAdsButton;
    int valueWatchAds = 1;

    std::shared_ptr<RewardedAdData> rewardedAdData;
};

/// Lists the ad offers of one group, below `containerItem` or else below its own object.
class UIRewardedAdGroup : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    RewardedAdGroupId groupId;
    Ref<platform::Text> textTitleGroup;
    Ref<SceneObject> containerItem;

    UIListContainer<std::shared_ptr<RewardedAdData>, UIRewardedAd> listContainer;
};

} // namespace kessor
