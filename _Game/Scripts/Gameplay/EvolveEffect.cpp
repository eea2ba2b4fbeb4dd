/*
 * Lends a dragon to an overlay and gives it back. Present brings the pet to the front and stores
 * its old sorting order in the button's click handler. EveryFrame counts three seconds down and
 * raises that same click for a key press or the end of the time, so a press and a timeout both end
 * in StopEvolveEffect, which restores the pet.
 */
#include "_Game/Scripts/Gameplay/EvolveEffect.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Input/Input.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"

void EvolveEffect::ShowRandomPet(PetObject& draggingPet) {
    m_newDragonText->SetText("YOU GOT");
    Present(draggingPet, false);
}

void EvolveEffect::Present(PetObject& pet, bool isNewLevel) {
    startMs = static_cast<float>(Time::Fixed());
    m_startFrame = Time::FrameCount();
    Object().SetActive(true);

    const int level = pet.level();
    // Read before the order is set to 99 below, or the close would restore 99.
    const int order = pet.SortingOrder();
    pet.AnimTo({0, -40}, 500);
    m_dragonNameText->SetText(DataConfigMrg::Instance()->GetCowByLevel(level).m_name);
    pet.sprite()->SetSortingLayer("Menu");
    pet.sprite()->SetSortingOrder(99);

    m_tapToContinue->Object().SetActive(true);
    // Drops the handler of an earlier presentation, which would otherwise run again for its own
    // pet.
    m_tapToContinue->onClick.Clear();
    m_tapToContinue->onClick.Add(this,
                                 [=, this, shown = Ref(pet)] { StopEvolveEffect(*shown, order, level, isNewLevel); });
    ShowCountdown();
    StartLoops();
}

void EvolveEffect::StartLoops() {
    // The value swings between 0 and 2 but the alpha stops at 1, so the prompt stays fully visible
    // for the upper half of the swing.
    const auto pulse = [this](float v) { Prompt().SetColor(Color::White().WithAlpha(platform::Clamp01(v))); };
    platform::Tweens::Value(m_tapToContinue->Object(), 0, 2, 0.5f, pulse)
        .SetLoops(platform::Tween::Endless, platform::LoopType::PingPong);

    const auto turn = [this](float degrees) { m_auraImage->Object().SetLocalAngles({0, 0, degrees}); };
    platform::Tweens::KillAll(m_auraImage->Object());
    turn(0);
    platform::Tweens::Value(m_auraImage->Object(), 0, 360, 2, turn).SetLoops(platform::Tween::Endless);
}

void EvolveEffect::EveryFrame() {
    // Neither the press that merged nor one on an ad, which stops the game's time, may dismiss the new dragon unseen.
    const bool pressed = platform::Input::AnyKeyDown() && Time::FrameCount() != m_startFrame && Time::Delta() > 0;
    // Shown at 10 seconds, the overlay closes by itself in the first frame whose fixed clock is
    // past 13.
    if (pressed || SecondsLeft() < 0) m_tapToContinue->onClick.Raise();
    ShowCountdown();
}

float EvolveEffect::SecondsLeft() const {
    return startMs + TOTAL_SEC - static_cast<float>(Time::Fixed());
}

void EvolveEffect::ShowCountdown() {
    // Halves go to the even number, so both 2.5 and 1.5 show as 2.
    Prompt().SetText(fmt::format("Tap to continue ({})", platform::RoundToEven(SecondsLeft())));
}

platform::Text& EvolveEffect::Prompt() const {
    return *m_tapToContinue->Object().FindInChildren<platform::Text>();
}

void EvolveEffect::StopEvolveEffect(PetObject& draggingPet, int oldPetSortingOrder, int level,
                                    bool shouldCheckTutorial) {
    platform::Tweens::KillAll(m_tapToContinue->Object());
    draggingPet.sprite()->SetSortingOrder(oldPetSortingOrder);
    draggingPet.LostFocus();
    Hide();

    Gameplay& game = *Gameplay::Instance();
    if (shouldCheckTutorial) {
        game.ShowTractorTutorialIfNeed();
        if (level > 3) kessor::ads::Ads::ShowInterstitial();
    } else {
        // A reward moves to the area of its level; keeping the world placement stops it from
        // jumping when the parent changes.
        draggingPet.Object().SetParent(game.WorldView(Gameplay::WorldOf(level)), platform::Keep::WorldPlacement);
    }
}

void EvolveEffect::Hide() {
    m_tapToContinue->Object().SetActive(false);
    Object().SetActive(false);
    platform::Tweens::KillAll(m_auraImage->Object());
    // Called after the overlay is made inactive, so IsShown already answers false here.
    Gameplay::Instance()->LayoutTutorial();
}

void EvolveEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_auraImage", m_auraImage);
    fields.Required("m_dragonNameText", m_dragonNameText);
    fields.Required("m_newDragonText", m_newDragonText);
    fields.Required("m_tapToContinue", m_tapToContinue);
}
