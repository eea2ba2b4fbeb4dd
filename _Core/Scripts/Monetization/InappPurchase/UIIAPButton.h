#pragma once

#include "Platform/Services/Store.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace platform {
class ActionButton;
}

namespace kessor {

class InStorePackage;

/// For a game's own components that pass the outcome of a purchase on to a scene.
using OnPurchaseCompletedEvent = SceneEvent<const platform::StoreProduct&>;
using OnPurchaseFailedEvent = SceneEvent<const platform::StoreProduct&, platform::PurchaseFailureReason>;

/// Makes the ActionButton on its object buy one package. The button is grey until the store knows the product.
class UIIAPButton : public Component {
public:
    void SetData(std::shared_ptr<kessor::InStorePackage> offer);
    const std::shared_ptr<kessor::InStorePackage>& InStorePackage() const { return offer_; }
    /// The product to buy at this moment.
    std::string ProductId() const;
    Ref<platform::ActionButton> Button() const;

    void Describe(Fields& fields) override;

    /// Read on the first frame.
    IAPPackageId packageId;
    Event<UIIAPButton&> onPerformPurchase;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;

    virtual void UpdateUI();
    virtual void OnPurchaseClicked();

private:
    Ref<platform::Text> titleText;
    Ref<platform::Text> descriptionText;
    Ref<platform::Text> priceText;
    /// Shows the regular price during a promotion.
    Ref<platform::Text> promotionPriceText;

    std::shared_ptr<kessor::InStorePackage> offer_;
};

/// Makes the ActionButton on its object restore the player's purchases.
class UIIAPRestore : public Component {
public:
    Ref<platform::ActionButton> Button() const;

protected:
    void WhenCreated() override;
};

} // namespace kessor
