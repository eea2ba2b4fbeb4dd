/*
 * Switches a screen's object on and off, and for a sub-screen its parent's too.
 */
#include "_Game/Scripts/CommonPopup/GameScreen.h"

#include "_Game/Scripts/Audio/AudioManager.h"

void GameScreen::Show() {
    Object().SetActive(true);
}

void GameScreen::Hide() {
    Object().SetActive(false);
    AudioManager::Instance()->PlayInterfaceSound();
}

void GameScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AdsAdmobNative", AdsAdmobNative);
    fields.Operation("Show", this, &GameScreen::Show);
    fields.Operation("Hide", this, &GameScreen::Hide);
}

void MenuSubScreen::HideParent() {
    // Hide is virtual, so a derived screen's own version runs; the parent goes off right after it,
    // even if that version is still animating.
    Hide();
    Object().Parent()->SetActive(false);
}

void MenuSubScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields.Operation("HideParent", this, &MenuSubScreen::HideParent);
}
