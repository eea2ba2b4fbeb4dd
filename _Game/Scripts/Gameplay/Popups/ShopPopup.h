#pragma once

#include "_Core/Scripts/Monetization/InappPurchase/BaseIAPPurchaseHandler.h"

namespace platform {
class Sprite;
}

namespace kessor {
class UIIAPPackage;
}

/// The gem shop. It lists the store's packs when it is shown, and is destroyed when it closes.
class ShopPopup final : public kessor::BaseIAPPurchaseHandler {
public:
    void Show();
    void Hide();

    void OnPurchaseBegin() override {}
    /// The gems are IAPPurchaseHandler's business.
    void OnPurchaseCompleted(const platform::StoreProduct&) override { Hide(); }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}

    /// The icons and backgrounds of the packs that it may list.
    static std::vector<std::shared_ptr<platform::Sprite>> Pictures();
    /// What it copies for each pack.
    const Ref<kessor::UIIAPPackage>& PackTemplate() const { return uiIapPackagePrefab; }

    void Describe(Fields& fields) override;

private:
    Ref<kessor::UIIAPPackage> uiIapPackagePrefab;
    Ref<SceneObject> m_holder;
    /// A place in the layout for a native ad. Nothing fills it.
    Ref<SceneObject> AdsAdmobNative;
};
