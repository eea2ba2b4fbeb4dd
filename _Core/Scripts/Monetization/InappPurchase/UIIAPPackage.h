#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/BaseUIData.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace platform {
class ActionButton;
}

namespace kessor {

class InStorePackage;
class InStorePackageGroup;
class UICountDownTime;
class UIRewardDetail;

/// The card of one package: its price, rewards, stock and promotion, and the button that buys it. Every part is
/// optional. It draws nothing until the store has initialised.
class UIIAPPackage : public BaseUIData<std::shared_ptr<InStorePackage>>,
                     public IObserver,
                     public platform::ForeseesContents {
public:
    /// Without an offer the view hides.
    void SetData(const std::shared_ptr<kessor::InStorePackage>& offer) override;
    const std::shared_ptr<kessor::InStorePackage>& InStorePackage() const { return offer_; }
    const std::shared_ptr<InStorePackageGroup>& Group() const { return group_; }

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    /// What any package of the catalogue may put into it, with the store's prices once it has them.
    void AddContents(platform::ScreenContents& contents) const override;
    void Describe(Fields& fields) override;

    /// Read on the first frame; -1 leaves the binding to a list.
    IAPPackageId packageId;
    Event<UIIAPPackage&> onPerformPurchase;

protected:
    void WhenCreated() override;
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual void UpdateUI();
    virtual void UpdatePromotion();
    virtual void OnPurchaseClicked();

private:
    void Subscribe();
    void ShowQuantity();
    void ShowPrices(bool promotion);
    void ShowDecoration(bool paid);
    void ShowPromotion(bool promotion);

    Ref<platform::Image> icon;
    Ref<platform::ActionButton> purchaseButton;
    Ref<platform::Text> titleText;
    Ref<platform::Text> descriptionText;
    Ref<platform::Text> priceText;
    Ref<platform::Text> oldPriceText;
    Ref<UIRewardDetail> rewards;
    Ref<platform::Text> quantityText;
    std::string quantityParamName = "count";
    Ref<SceneObject> promotionNode;
    Ref<platform::Image> promotionIcon;
    Ref<UICountDownTime> promotionTime;
    Ref<platform::Text> promotionDescriptionText;
    Ref<SceneObject> saleOffNode;
    Ref<platform::Text> saleOffText;
    Ref<SceneObject> decorNode;
    Ref<platform::Image> decorBackground;
    Ref<platform::Text> decorText;
    Ref<SceneObject> freeNode;
    Ref<SceneObject> freeNotifyNode;
    Ref<SceneObject> outStockNode;
    Ref<SceneObject> x2Node;
    bool hideWhenUnavailable = true;
    bool hideWhenOutStock = false;

    std::shared_ptr<kessor::InStorePackage> offer_;
    std::shared_ptr<InStorePackageGroup> group_;
};

} // namespace kessor
