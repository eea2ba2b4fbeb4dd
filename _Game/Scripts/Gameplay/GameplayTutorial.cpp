/*
 * Lays out the tutorial over the running game, hiding or showing parts of the HUD and pointing the
 * hand at what the current step wants pressed. LayoutTutorial works from the present state and is
 * called repeatedly, among others after merges and opened crates; a step whose goal is already met
 * is passed with NextStep. The merge step keeps itself going, as its hand movement calls
 * LayoutTutorial on arrival. The finishing steps give back the HUD and the buttons that earlier
 * ones took away.
 */
#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Button.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/PetShop.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"
#include "_Game/Scripts/Helper/UIHelper.h"

namespace {

using Step = TutorialManager::TutorialStep;

constexpr int shopButton = 0;
constexpr int upgradesButton = 1;
constexpr int tractorLessonLevel = 3;

/// Only the picture is copied: a copy of the body's collider would take the player's press.
void PutGhostUnder(platform::SpriteRenderer& hand, const platform::SpriteRenderer& body) {
    const auto ghost = SceneObject::Create("Ghost", hand.Object());
    ghost->SetAngles(Vec3(0));
    ghost->SetLocalScale(body.Object().LocalScale());
    const auto picture = ghost->Add<platform::SpriteRenderer>();
    picture->SetSprite(body.GetSprite());
    picture->SetColor(Color::White().WithAlpha(0.5f));
    picture->SetSortingLayer(hand.SortingLayer());
    picture->SetSortingOrder(hand.SortingOrder() - 1);
}

} // namespace

TutorialManager& Gameplay::Tutorial() {
    return *UIHelper::Instance()->Ensure(m_tutorialManager, Object());
}

// Without a manager the step is None, which lets LayoutTutorial return before it uses
// m_tutorialManager.
Step Gameplay::TutorialStep() const {
    return m_tutorialManager ? m_tutorialManager->tutorialStep() : Step::None;
}

void Gameplay::ShowTractorTutorialIfNeed() {
    const bool isFirstOfItsLevel = GetLastOwnPet() == tractorLessonLevel && m_gameData.arrCows[tractorLessonLevel] == 1;
    if (m_gameData.universeLevel == 0 && isFirstOfItsLevel) Tutorial().ShowTrator();
}

void Gameplay::LayoutTutorial() {
    const Step step = TutorialStep();
    if (step == Step::None) return;
    // This leans on the order of the enum: steps up to TapUpgrade2 start with the HUD hidden, and
    // the cases below turn the button bar back on where they need it.
    if (step <= Step::TapUpgrade2) ShowHud(false);

    TutorialManager& tutorial = *m_tutorialManager;
    switch (step) {
    case Step::TapBox:
        if (const auto boxes = ActiveBoxes(); boxes.empty()) {
            tutorial.NextStep();
        } else {
            tutorial.FocusAt(Vec2(boxes.front()->Object().Position()));
        }
        break;
    case Step::TapPetShop:
        m_btnsBot->SetActive(true);
        if (m_petShop->Object().IsActive()) {
            tutorial.NextStep();
        } else {
            FocusBottomButton(shopButton);
            ShowBottomButtons(shopButton + 1);
        }
        break;
    case Step::BuyPet: LayoutBuyPetStep(); break;
    case Step::MergePet: LayoutMergeStep(); break;
    case Step::Merging:
        tutorial.handSprite()->Object().SetActive(false);
        // The step holds while the evolve effect is shown, so the tutorial does not move on over
        // it.
        if (!m_evolveEffect->IsShown()) tutorial.NextStep();
        break;
    case Step::MergeNotice:
        NewMessage()->ShowOkPopup("Notice!", "When you put two\n identical dragons together,\n they evolve",
                                  {m_tutorialManager, &TutorialManager::NextStep});
        break;
    case Step::TapUpgrade:
        ShowBottomButtons(upgradesButton + 1);
        PointAtUpgradesButton();
        break;
    case Step::BuyUpgrade: LayoutBuyUpgradeStep(UpgradeType::DragonDelivery); break;
    case Step::TapPet:
        // The flag is set anew at each layout of this step, and OnTapPet uses it up with the first
        // tap.
        m_isTappingTutorial = true;
        if (const auto pets = ActivePets(); !pets.empty()) tutorial.FocusAt(pets.front()->Object());
        break;
    case Step::TapUpgrade2: PointAtUpgradesButton(); break;
    case Step::BuyUpgrade2: LayoutBuyUpgradeStep(UpgradeType::Tractor); break;
    case Step::TractorNotice: tutorial.NextStep(); break;
    case Step::Done:
    case Step::DoneTractor:
        ShowHud(true);
        ShowBottomButtons(m_btnsBot->ChildCount());
        // FocusBottomButton left a single button enabled, so all must be enabled again as well as
        // shown.
        for (const auto& button : m_btnsBot->Children()) button->Get<platform::Button>()->SetEnabled(true);
        SetWorldBar();
        RefreshInfo();
        break;
    case Step::None: break;
    }
}

void Gameplay::ShowHud(bool shown) {
    for (const auto& part : {m_topGO, m_btnsBot, m_worldBarGO}) part->SetActive(shown);
}

void Gameplay::ShowBottomButtons(int count) {
    // Buttons are shown from the first child on: upgradesButton + 1 is 2, which shows children 0
    // and 1. Their order in the scene must match shopButton and upgradesButton.
    for (int i = 0; i < m_btnsBot->ChildCount(); ++i) m_btnsBot->Child(i).SetActive(i < count);
}

void Gameplay::FocusBottomButton(int index) {
    for (int i = 0; i < m_btnsBot->ChildCount(); ++i)
        m_btnsBot->Child(i).Get<platform::Button>()->SetEnabled(i == index);
    m_tutorialManager->FocusAt(m_btnsBot->Child(index));
}

void Gameplay::PointAtUpgradesButton() {
    m_btnsBot->SetActive(true);
    // The Merging step switched the hand off, so it has to come back here.
    m_tutorialManager->handSprite()->Object().SetActive(true);
    if (m_upgradePopup->Object().IsActive()) {
        m_tutorialManager->NextStep();
    } else {
        FocusBottomButton(upgradesButton);
    }
}

void Gameplay::LayoutBuyPetStep() {
    // The shop cannot be closed in this step, and it sells nothing into a full area.
    if (m_gameData.arrCows[0] <= 1 && !IsFull(0)) {
        m_tutorialManager->FocusAt(m_petShop->petShopEntries().at(0)->buyUsingCoinBtn()->Object());
        return;
    }
    m_petShop->Object().SetActive(false);
    FillPets(-1);
    RefreshInfo();
    m_tutorialManager->NextStep();
    // The merge step moves the hand with its own tween, so the manager's animation mode stays off
    // until that step ends.
    m_tutorialManager->SetAnimMode(false);
}

void Gameplay::LayoutMergeStep() {
    platform::SpriteRenderer& hand = *m_tutorialManager->handSprite();
    // Merges call LayoutTutorial too, so the earlier movement is dropped first, or two would pull
    // at the one hand.
    platform::Tweens::KillAll(hand.Object());
    const auto pets = ActivePets();
    // Merging the pair leaves one dragon, which ends the step; so does any other number than two.
    if (pets.size() != 2) {
        if (hand.Object().ChildCount() > 0) hand.Object().Child(0).SetActive(false);
        m_tutorialManager->SetAnimMode(true);
        m_tutorialManager->NextStep();
        return;
    }
    m_tutorialManager->FocusAt(Vec2(pets[0]->Object().Position()));
    // The ghost is made once and kept as the hand's first child, which is how the end of the step
    // finds it.
    if (hand.Object().ChildCount() == 0) PutGhostUnder(hand, *pets[0]->sprite());
    // On arrival the layout runs again, and with the pair still there the hand returns to the
    // first dragon and repeats the move.
    platform::Tweens::Move(hand.Object(), pets[1]->Object().Position(), 0.8f)
        .OnComplete(this, &Gameplay::LayoutTutorial);
}

void Gameplay::LayoutBuyUpgradeStep(UpgradeType::Value type) {
    if (m_gameData.arrUpgrades[type] <= 0) {
        // The merge step passes without a merge on a crowded field, and the upgrade is then still locked.
        UpgradeEntry& entry = *m_upgradePopup->upgradeEntries().at(type);
        entry.Object().SetActive(true);
        m_tutorialManager->FocusAt(entry.buyUsingCoinBtn()->Object());
        return;
    }
    m_tutorialManager->NextStep();
    m_upgradePopup->Object().SetActive(false);
    RefreshInfo();
}
