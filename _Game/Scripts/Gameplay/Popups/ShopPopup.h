#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Core/Scripts/Monetization/InappPurchase/BaseIAPPurchaseHandler.h"

namespace kessor {
class UIIAPPackage;
}

/// The gem shop. It lists the store's packs when it is shown, and is destroyed when it closes.
class ShopPopup final : public kessor::BaseIAPPurchaseHandler, public platform::ForeseesContents {
public:
    void Show();
    void Hide();

    void OnPurchaseBegin() override {}
    /// The gems are IAPPurchaseHandler's business.
    void OnPurchaseCompleted(const platform::StoreProduct&) override { Hide(); }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}

    /// The packs that it lists are copies of this one.
    void AddContents(platform::ScreenContents& contents) const override;
    /// What it copies for each pack.
    const Ref<kessor::UIIAPPackage>& PackTemplate() const { return uiIapPackagePrefab; }

    void Describe(Fields& fields) override;

private:
    Ref<kessor::UIIAPPackage> uiIapPackagePrefab;
    Ref<SceneObject> m_holder;
    /// A place in the layout for a native ad. Nothing fills it.
    Ref<SceneObject> AdsAdmobNative;
};
