/*
 * Fills a holder with one copy of the package prefab for each store product that the package asset
 * knows, and swaps the field music for the shop music meanwhile. Every way of closing goes through
 * Hide, which destroys the object, so one popup serves for one showing.
 */
#include "_Game/Scripts/Gameplay/Popups/ShopPopup.h"

#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Game/Scripts/Audio/AudioManager.h"

void ShopPopup::Show() {
    Object().SetActive(true);
    AudioManager::Instance()->PlayMusic(AudioManager::ShopMusic);
    const auto store = kessor::IAPManager::Ins();
    if (!store->InitializationComplete()) {
        Log::Error("IAPManager has not been initialized");
        // The shop music has started by now, so this goes through Hide, which brings the field
        // music back and destroys the popup.
        Hide();
        return;
    }
    for (const platform::StoreProduct& product : store->StoreController()->Products()) {
        // A product without an entry in the package asset gets no row.
        if (const auto* package = kessor::IAPPackageAsset::Ins()->Find(product.storeSpecificId)) {
            Instantiate(uiIapPackagePrefab, m_holder)->packageId = package->id;
        }
    }
}

void ShopPopup::AddContents(platform::ScreenContents& contents) const {
    contents.AddTree(uiIapPackagePrefab->Object());
}

void ShopPopup::Hide() {
    Object().SetActive(false);
    AudioManager::Instance()->PlayMusic(AudioManager::FieldMusic);
    AudioManager::Instance()->PlayInterfaceSound();
    Object().Destroy();
}

void ShopPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("uiIapPackagePrefab", uiIapPackagePrefab);
    fields.Required("m_holder", m_holder);
    fields("AdsAdmobNative", AdsAdmobNative);
    fields.Operation("Hide", this, &ShopPopup::Hide);
}
