#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

class PetObject;

/// The overlay that presents a dragon: the dragon itself walks to the middle and is drawn in front. A press or three
/// seconds close it, and until then the controller's frame stands still.
class EvolveEffect : public Component {
public:
    /// For a level that a merge has just reached.
    void Show(PetObject& draggingPet) { Present(draggingPet, true); }
    /// For a reward. The heading is never changed back.
    void ShowRandomPet(PetObject& draggingPet);
    bool IsShown() const { return Object().IsActive(); }

    void StopEvolveEffect(PetObject& draggingPet, int oldPetSortingOrder, int level, bool shouldCheckTutorial = false);
    void Hide();

    void Describe(Fields& fields) override;

private:
    static constexpr float TOTAL_SEC = 3;

    void EveryFrame() override;
    void Present(PetObject& pet, bool isNewLevel);
    void StartLoops();
    platform::Text& Prompt() const;
    float SecondsLeft() const;
    void ShowCountdown();

    Ref<platform::Image> m_auraImage;
    Ref<platform::Text> m_dragonNameText;
    Ref<platform::Text> m_newDragonText;
    Ref<platform::Button> m_tapToContinue;
    /// When it was shown: seconds on the fixed-step clock, and the frame.
    float startMs = 0;
    std::int64_t m_startFrame = 0;
};
