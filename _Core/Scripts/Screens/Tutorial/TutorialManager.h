#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/PlayerData/ActionData.h"

#include <deque>
#include <span>
#include <vector>

namespace platform {
class ActionButton;
class Button;
} // namespace platform

namespace kessor {

struct TutorialDetail;
struct TutorialStep;
struct TutorialStepHandler;
class UITutorialDialog;
class UITutorialFocus;
class UITutorialHand;
class UITutorialInstruction;
class UITutorialStepFocus;

/// Runs one tutorial of the TutorialAsset at a time, over whatever screen is open. Each step waits for its delay, shows
/// a dialog or an instruction with its target, and closes; the next follows at once or after a game action.
class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    /// Resumes at the step last saved. An unknown tutorial, or one without steps, starts nothing.
    void StartTutorial(int tutorialId);
    /// Goes on to the next step without closing the current one.
    void ProcessNextStep(int tutorialId);
    void CloseStep();
    /// One click on the focused button.
    void DoNext();
    void SkipTutorial();
    /// Records the tutorial as played, unless it is skipped and has `resetOnSkip`.
    void EndTutorial(bool bySkip = false);
    /// Records a tutorial as played without running it.
    void DropTutorial(TutorialId tutorialId);

    bool IsTutorialPlaying() const { return tutorial != nullptr; }
    bool NonForceTutorial() const;
    bool IsPlaying(TutorialId tutorialId) const;
    bool IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const;
    /// The current step has been entered again by a click that did not yet close it.
    bool StepRewinding() const { return stepRewinding_; }

    void RegisterStepFocus(UITutorialStepFocus& stepFocus);
    void UnregisterStepFocus(UITutorialStepFocus& stepFocus);
    void RegisterHandlers(std::span<TutorialStepHandler> handlers);
    void UnregisterHandlers(std::span<TutorialStepHandler> handlers);

    // For step handlers that point at things themselves. Points are screen pixels.
    void FocusToPosition(Vec2 screenPosition, Vec2 focusSize);
    void FocusToTarget(const RectTransform& target);
    void PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch = false);
    void ShowInstructionTapToContinue(bool show);

    void Describe(Fields& fields) override;

    bool AllowSendTracking = true;
    Event<const TutorialDetail&> OnTutorialStart;
    Event<const TutorialDetail&> OnTutorialEnd;
    Event<const TutorialStep&> OnTutorialStepEnter;
    Event<const TutorialStep&> OnTutorialStepExit;

private:
    using StepEvent = SceneEvent<const TutorialStep&>;

    void WhenCreated() override;

    void RunQueuedStep();
    Routine ProcessToStep(const TutorialStep* step);
    void LeaveStep();
    void CancelAutoClose();
    void HandleGameAction(ActionData action);
    void NotifyStepEnter();
    void NotifyStepExit();
    void NotifyHandlers(const TutorialStep& step, StepEvent TutorialStepHandler::* event);
    void ListenButtonsToEndTutorial();
    void StopListeningToButtons();

    void InitUI();
    void ShowDialog(const TutorialStep& step);
    void ShowInstruction(const TutorialStep& step);
    Ref<UITutorialDialog> CreateCustomDialog(const Ref<SceneObject>& original);
    void DismissDialogs();
    void OnInstructionWritingSkipped();
    Routine ISetStepFocus(Ref<UITutorialStepFocus> stepFocus, float delay);
    void SetStepFocus(const UITutorialStepFocus& stepFocus);
    void SetFocusedButton(const Ref<platform::ActionButton>& button);
    void ClearFocus();
    void SetTouchLocks(int count);

    Ref<SceneObject> lockTouchMask;
    Ref<SceneObject> container;
    Ref<UITutorialHand> hand;
    Ref<UITutorialFocus> focus;
    Ref<platform::ActionButton> skipButton;

    Ref<UITutorialInstruction> instruction;
    Ref<UITutorialDialog> dialog;
    std::vector<Ref<UITutorialDialog>> customDialogs_;
    Ref<platform::ActionButton> focusedButton;
    Ref<platform::Button> justFocused_; // lost the focus in this frame, perhaps in the click that is still being raised
    std::vector<std::pair<Ref<platform::Button>, Handler<>>> buttonHooks_;

    const TutorialDetail* tutorial = nullptr;
    std::deque<const TutorialStep*> tutorialSteps;
    const TutorialStep* currentStep = nullptr;
    int rewind = 0;
    int stepCount = 0;
    bool stepRewinding_ = false;
    unsigned visit_ = 0; // changes whenever a step is left, so that waits and listeners can tell that theirs is over
    int touchLocks_ = 0;
    platform::ScheduledCall autoClose_;

    std::vector<Ref<TutorialStepHandler>> stepHandlers;
    std::vector<Ref<UITutorialStepFocus>> stepFocuses;
};

} // namespace kessor
