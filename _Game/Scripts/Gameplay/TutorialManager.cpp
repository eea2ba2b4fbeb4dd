/*
 * Keeps the current step and the hand, while Gameplay::LayoutTutorial reads the step and arranges
 * the screen for it. The step is therefore set before each layout call. Reaching either of the two
 * done steps hides the object and resets the step to None.
 */
#include "_Game/Scripts/Gameplay/TutorialManager.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/SpriteResourceManager.h"

void TutorialManager::Begin(TutorialStep step) {
    Object().SetActive(true);
    m_tutorialStep = step;
    Gameplay::Instance()->LayoutTutorial();
}

void TutorialManager::NextStep() {
    m_tutorialStep = static_cast<TutorialStep>(static_cast<int>(m_tutorialStep) + 1);
    Gameplay::Instance()->LayoutTutorial();
    // The layout may call NextStep itself. If such an inner call has ended the tutorial, the step
    // is None by now and the outer call returns here, so the ending runs once.
    if (m_tutorialStep != TutorialStep::Done && m_tutorialStep != TutorialStep::DoneTractor) return;
    Hide();
    // The counters stood still during the tutorial, and have just come back into view.
    Gameplay::Instance()->RefreshInfo();
}

void TutorialManager::Hide() {
    Object().SetActive(false);
    // Takes the hand back from the object that it was pointing at.
    FocusAt(Vec2(0));
    m_tutorialStep = TutorialStep::None;
}

void TutorialManager::FocusAt(Vec2 pos) {
    FocusAt(Object());
    m_handSprite->Object().SetPosition(Vec3(pos, 0));
}

void TutorialManager::FocusAt(SceneObject& tf) {
    SceneObject& hand = m_handSprite->Object();
    hand.SetParent(tf);
    hand.SetLocalPosition(Vec3(0));
    hand.SetLocalAngles({0, 0, 90});
}

void TutorialManager::SetAnimMode(bool b) {
    m_animator->SetEnabled(b);
    if (!b) m_handSprite->SetSprite(SpriteResourceManager::GetSprite("play_screen/hand_tutorial"));
}

void TutorialManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_handSprite", m_handSprite);
    fields.Required("m_animator", m_animator);
}
