#include "_Game/Scripts/Gameplay/Popups/ShopPopup.h"

#include "_Game/Scripts/Audio/AudioManager.h"

void ShopPopup::Show() {
    Object().SetActive(true);
    AudioManager::Instance()->PlayMusic(AudioManager::ShopMusic);
}

void ShopPopup::Hide() {
    Object().SetActive(false);
    AudioManager::Instance()->PlayMusic(AudioManager::FieldMusic);
    AudioManager::Instance()->PlayInterfaceSound();
    Object().Destroy();
}

void ShopPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_holder", m_holder);
    fields("AdsAdmobNative", AdsAdmobNative);
    fields.Operation("Hide", this, &ShopPopup::Hide);
}
