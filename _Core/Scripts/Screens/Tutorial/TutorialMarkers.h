#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Engine.h"

#include <vector>

namespace platform {
class ActionButton;
}

// How a scene takes part in a tutorial. Steps are matched by their own id alone, whatever tutorial is named with it.
namespace kessor {

struct TutorialStep;

/// Makes its object, while that is active, the target of some steps.
class UITutorialStepFocus final : public Component {
public:
    bool IsTargetOf(int stepId) const;
    void Describe(Fields& fields) override;

    /// Its click advances the step.
    Ref<platform::ActionButton> button;
    /// Of the hole, for an object without a rectangle.
    Vec2 size{0};
    std::vector<TutorialStepId> tutorialStepIds;
    Event<UITutorialStepFocus&> OnDestroyed;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { OnDestroyed.Raise(*this); }
};

/// What a scene does when one step is entered, or entered again by a rewind, and when it closes.
struct TutorialStepHandler : platform::Tracked {
    void Describe(Fields& fields);

    TutorialStepId tutorialStep;
    SceneEvent<const TutorialStep&> onEnter;
    SceneEvent<const TutorialStep&> onExit;
};

/// Keeps its step handlers registered while it is active.
class TutorialHandler : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::vector<TutorialStepHandler> stepHandlers;
};

/// Starts a tutorial that the player has not been through yet.
class UITutorialTrigger : public Component {
public:
    /// Looks in the next frame, when the rest of the screen has woken.
    void TriggerUpdate() { StartRoutine(Trigger()); }
    /// Whether the tutorial that this one depends on, if any, has been played.
    virtual bool CheckCondition();

    void Describe(Fields& fields) override;

    bool activeOnStart = false;
    TutorialId tutorialId;

protected:
    void WhenEnabled() override;

private:
    Routine Trigger();
};

} // namespace kessor
