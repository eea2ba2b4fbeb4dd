/*
 * Drives a tutorial as a queue of steps. Starting fills the queue, RunQueuedStep takes the front
 * step and launches its routine, and CloseStep runs the next one, waits for a game action or ends
 * the tutorial. Listeners may call back into the manager at any event, and a wait may outlast its
 * step, so code that raises or waits first remembers `visit_` and gives up if it has changed.
 */
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialMarkers.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPointers.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <algorithm>

namespace kessor {

void TutorialManager::WhenCreated() {
    SingletonMono::WhenCreated();
    Elements::Show(container, false);
    if (skipButton) skipButton->onClick.Add(this, &TutorialManager::SkipTutorial);
}

bool TutorialManager::NonForceTutorial() const {
    return tutorial && tutorial->nonForce;
}

bool TutorialManager::IsPlaying(TutorialId tutorialId) const {
    return tutorial && tutorial->id == tutorialId;
}

// A closed step that waits for its action still counts, because `currentStep` stays until the next
// step replaces it or the tutorial ends.
bool TutorialManager::IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const {
    return currentStep && currentStep->tutorialId == tutorialId && currentStep->id == stepId.stepId;
}

// All the checks come before the first change of state, so a refused start leaves a running
// tutorial as it was.
void TutorialManager::StartTutorial(int tutorialId) {
    const TutorialDetail* requested = TutorialAsset::Ins()->FindTutorial(tutorialId);
    if (!requested || requested == tutorial) return;
    if (tutorial) {
        Log::Error("Tutorial " + tutorial->name + " is running. Can not start tutorial " + requested->name);
        return;
    }
    const auto steps = TutorialAsset::Ins()->FindSteps(tutorialId);
    if (steps.empty()) return;
    if (!container) {
        Log::Error("Tutorial " + requested->name + " needs a TutorialManager placed in a scene");
        return;
    }

    // Set before InitUI and ListenButtonsToEndTutorial, which both read it.
    tutorial = requested;
    tutorialSteps.assign(steps.begin(), steps.end());
    InitUI();
    stepCount = 0;
    Elements::Show(skipButton, tutorial->allowSkip);
    container->SetActive(true);
    focus->NonForce = tutorial->nonForce;
    ClearFocus();
    if (tutorial->nonForce) ListenButtonsToEndTutorial();

    // A listener may end the tutorial or run a step, and both change `visit_`. Going on would then
    // start a step too many. `requested` is used below because `tutorial` may be null by then.
    const unsigned visit = visit_;
    OnTutorialStart.Raise(*requested);
    if (AllowSendTracking) tracking::TrackingManager::OnTutorialBegin(requested->trackingId);
    if (visit != visit_) return;

    const int savedStep = UserTutorial::Ins()->GetCurrentStep(tutorialId);
    // Steps 10, 11, 12 with 11 saved leave 11 and 12. A saved id that is not in the list leaves
    // the whole queue.
    const auto resume = std::ranges::find(tutorialSteps, savedStep, &TutorialStep::id);
    if (resume != tutorialSteps.end()) tutorialSteps.erase(tutorialSteps.begin(), resume);
    RunQueuedStep();
}

void TutorialManager::ProcessNextStep(int tutorialId) {
    if (IsPlaying(tutorialId)) RunQueuedStep();
}

void TutorialManager::RunQueuedStep() {
    // An empty queue leaves the current step untouched; ending the tutorial is up to CloseStep.
    if (tutorialSteps.empty()) return;
    const TutorialStep* step = tutorialSteps.front();
    tutorialSteps.pop_front();
    // Has to come before the routine starts, so that the routine remembers the new `visit_` and
    // not the old one.
    LeaveStep();
    // An instruction followed by another stays visible and only gets new text.
    if (step->instruction.empty() && instruction) instruction->Hide();
    stepRewinding_ = false;
    rewind = step->rewind;
    ++stepCount;
    StartRoutine(ProcessToStep(step));
}

Routine TutorialManager::ProcessToStep(const TutorialStep* step) {
    currentStep = step;
    const unsigned visit = visit_;
    if (step->saveStep) UserTutorial::Ins()->SetCurrentStep(tutorial->id, step->id);

    SetTouchLocks(touchLocks_ + 1);
    co_await Seconds(step->delayStart);
    // LeaveStep has already reset the lock count, so an outdated routine must not lower it again:
    // that would release a lock held by the step that followed.
    if (visit != visit_) co_return;
    SetTouchLocks(touchLocks_ - 1);

    if (step->dialogTitle.empty() && step->dialogContent.empty()) {
        ShowInstruction(*step);
    } else {
        ShowDialog(*step);
    }
    // Comes after the step's own focus is set, so a handler that calls FocusToTarget replaces it.
    NotifyStepEnter();
}

// Invalidates whatever still belongs to the current step: its waits, touch locks, close timers and
// action listener. It does not raise the exit event; CloseStep does that.
void TutorialManager::LeaveStep() {
    ++visit_;
    SetTouchLocks(0);
    CancelAutoClose();
    CoreHandler::OnGameActionEvent->Remove(this, &TutorialManager::HandleGameAction);
}

// A `rewind` of 0 or 1 closes the step on the first click. With 3, two clicks enter the step again
// and the third closes it.
void TutorialManager::DoNext() {
    if (!currentStep) return;
    if (--rewind <= 0) return CloseStep();
    stepRewinding_ = true;
    NotifyStepEnter();
}

void TutorialManager::CloseStep() {
    if (!currentStep) return;
    CancelAutoClose();
    const unsigned visit = visit_;
    // Refers to the asset's record, so it stays valid if a listener ends the tutorial. The count
    // is copied because a listener may advance it.
    const std::string& trackingId = tutorial->trackingId;
    const int closedCount = stepCount;
    NotifyStepExit();
    if (AllowSendTracking) tracking::TrackingManager::OnTutorialStepCompleted(trackingId, closedCount);
    if (visit != visit_) return; // a listener has moved on, or ended the tutorial
    ClearFocus();

    // Checked before `autoNextStep`, so the last step ends the tutorial whatever its setting.
    if (tutorialSteps.empty()) {
        if (AllowSendTracking) tracking::TrackingManager::OnTutorialCompleted(trackingId);
        EndTutorial();
    } else if (currentStep->autoNextStep) {
        RunQueuedStep();
    } else {
        if (instruction) instruction->Hide();
        if (currentStep->actionTrigger == -1) return;
        // CloseStep can be called again during the wait; removing first keeps a single
        // registration.
        CoreHandler::OnGameActionEvent->Remove(this, &TutorialManager::HandleGameAction);
        CoreHandler::OnGameActionEvent->Add(this, &TutorialManager::HandleGameAction);
    }
}

void TutorialManager::HandleGameAction(ActionData action) {
    // RunQueuedStep removes this listener through LeaveStep, so one action starts one step.
    if (currentStep && action.id == currentStep->actionTrigger) RunQueuedStep();
}

void TutorialManager::SkipTutorial() {
    if (!tutorial) return;
    // Sent first, because EndTutorial clears `tutorial`.
    if (AllowSendTracking) tracking::TrackingManager::OnTutorialSkipped(tutorial->trackingId, stepCount);
    EndTutorial(true);
}

// Hides the pointers even when nothing runs, then shuts the run down before telling anyone. The
// waits and dialog callbacks are cut off first, so that hiding a dialog cannot close a step of the
// ending tutorial.
void TutorialManager::EndTutorial(bool bySkip) {
    if (instruction) instruction->Hide();
    ClearFocus();
    Elements::Show(skipButton, false);
    if (!tutorial) return;
    LeaveStep();
    DismissDialogs();
    StopListeningToButtons();
    tutorialSteps.clear();

    const TutorialDetail& ended = *tutorial;
    // False only for a skip with `resetOnSkip`: such a run raises no end event, is not recorded
    // and triggers no action.
    const bool completed = !bySkip || !ended.resetOnSkip;
    if (completed) {
        // `tutorial` is still set here, so a listener that calls StartTutorial for another one is
        // refused.
        OnTutorialEnd.Raise(ended);
        UserTutorial::Ins()->OnTutorialEnd(ended.id);
    }
    tutorial = nullptr;
    currentStep = nullptr;
    // Comes after the state is cleared, so a tutorial started in response to this action is
    // accepted.
    if (completed) CoreHandler::DoAction(ActionDefinition::CompleteTutorial(ended.id), 1);
}

void TutorialManager::DropTutorial(TutorialId tutorialId) {
    if (IsPlaying(tutorialId)) {
        Log::Error("Can not drop Tutorial while tutorial have been playing!");
    } else {
        UserTutorial::Ins()->OnTutorialEnd(tutorialId);
    }
}

void TutorialManager::RegisterHandlers(std::span<TutorialStepHandler> handlers) {
    // Keeps references to the caller's own elements, which UnregisterHandlers finds again by
    // address. A handler registered twice has to be unregistered twice.
    for (TutorialStepHandler& handler : handlers) stepHandlers.emplace_back(handler);
}

void TutorialManager::UnregisterHandlers(std::span<TutorialStepHandler> handlers) {
    for (TutorialStepHandler& handler : handlers) {
        const auto found = std::ranges::find(stepHandlers, &handler, &Ref<TutorialStepHandler>::Get);
        if (found != stepHandlers.end()) stepHandlers.erase(found);
    }
}

void TutorialManager::NotifyStepEnter() {
    // Held by reference to the record, so the handlers get the same step even if the event's
    // listeners change `currentStep`.
    const TutorialStep& step = *currentStep;
    OnTutorialStepEnter.Raise(step);
    NotifyHandlers(step, &TutorialStepHandler::onEnter);
}

void TutorialManager::NotifyStepExit() {
    const TutorialStep& step = *currentStep;
    OnTutorialStepExit.Raise(step);
    NotifyHandlers(step, &TutorialStepHandler::onExit);
}

void TutorialManager::NotifyHandlers(const TutorialStep& step, StepEvent TutorialStepHandler::* event) {
    // Loops over a copy because a handler may register or unregister others while it runs. Those
    // destroyed meanwhile are skipped by the null check.
    for (const auto& handler : std::vector(stepHandlers)) {
        if (handler && handler->tutorialStep.stepId == step.id) ((*handler).*event).Raise(step);
    }
}

// Hooks the buttons found at the start of the tutorial; ones created later do not end it.
void TutorialManager::ListenButtonsToEndTutorial() {
    for (const auto& button : platform::Scene::FindAll<platform::Button>()) {
        // The skip button ends the tutorial through SkipTutorial, which also handles
        // `resetOnSkip`.
        if (skipButton && button == skipButton->PlainButton()) continue;
        const auto hook = button->onClick.Add(this, [this, button, run = tutorial] {
            // DoNext may have handled this same click already and cleared the focus, so the button
            // that has just lost it still counts as focused.
            const bool focused = button == justFocused_ || (focusedButton && button == focusedButton->PlainButton());
            // `run` keeps a click that began under one tutorial from ending another that started
            // during it.
            if (run == tutorial && !focused) EndTutorial();
        });
        buttonHooks_.emplace_back(button, hook);
    }
}

void TutorialManager::StopListeningToButtons() {
    for (const auto& [button, hook] : std::exchange(buttonHooks_, {})) {
        // A hooked button may have been destroyed during the run.
        if (button) button->onClick.Remove(hook);
    }
}

// The step code uses `hand` and `focus` without a null check, while `skipButton` may be left
// empty.
void TutorialManager::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    fields.Required("lockTouchMask", lockTouchMask);
    fields.Required("container", container);
    fields.Required("hand", hand);
    fields.Required("focus", focus);
    fields("skipButton", skipButton);
    fields.Operation("StartTutorial", this, &TutorialManager::StartTutorial);
    fields.Operation("ProcessNextStep", this, &TutorialManager::ProcessNextStep);
    fields.Operation("CloseStep", this, &TutorialManager::CloseStep);
    fields.Operation("DoNext", this, &TutorialManager::DoNext);
    fields.Operation("SkipTutorial", this, &TutorialManager::SkipTutorial);
    fields.Operation("EndTutorial", this, &TutorialManager::EndTutorial);
    fields.Operation("DropTutorial", this, &TutorialManager::DropTutorial);
    fields.Operation("ShowInstructionTapToContinue", this, &TutorialManager::ShowInstructionTapToContinue);
}

} // namespace kessor
