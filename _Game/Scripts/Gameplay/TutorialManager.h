#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform

/// The game's own tutorial: a step counter and a pointing hand. What a step shows, and when it is over, is up to
/// Gameplay::LayoutTutorial.
class TutorialManager : public Component {
public:
    enum class TutorialStep {
        None = -1,
        // The first minute of play.
        TapBox,
        TapPetShop,
        BuyPet,
        MergePet,
        Merging,
        MergeNotice,
        TapUpgrade,
        BuyUpgrade,
        TapPet,
        Done,
        // The offline earnings.
        TapUpgrade2,
        BuyUpgrade2,
        TractorNotice,
        DoneTractor
    };

    const Ref<platform::SpriteRenderer>& handSprite() const { return m_handSprite; }
    const Ref<platform::Animator>& animator() const { return m_animator; }
    TutorialStep tutorialStep() const { return m_tutorialStep; }

    void ShowBegin() { Begin(TutorialStep::TapBox); }
    void ShowTrator() { Begin(TutorialStep::TapUpgrade2); }
    /// May pass several steps, because the layout moves on from one that is already fulfilled.
    void NextStep();
    void Hide();

    /// Points at a place in the world.
    void FocusAt(Vec2 pos);
    /// Points at an object, and follows it.
    void FocusAt(SceneObject& tf);
    /// The tapping hand, or the still one.
    void SetAnimMode(bool b);

    void Describe(Fields& fields) override;

private:
    void Begin(TutorialStep step);

    Ref<platform::SpriteRenderer> m_handSprite;
    Ref<platform::Animator> m_animator;
    TutorialStep m_tutorialStep = TutorialStep::None;
};
