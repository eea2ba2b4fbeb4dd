/*
 * Creates and controls what a tutorial puts on screen: dialogs, the instruction, the focus and the
 * hand. The step logic calls in to show a step, and the player's response returns through
 * callbacks to CloseStep, or to DoNext for the focused button. Each run adds its callbacks to the
 * shared dialog and has to remove them at its end, since the dialog can outlive the run.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialMarkers.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPointers.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {
namespace {

// Destruction waits for the end of the frame, and until then the widget must neither show nor call back.
void Discard(const Ref<Component>& widget) {
    if (!widget) return;
    widget->Object().SetActive(false);
    widget->Object().Destroy();
}

} // namespace

void TutorialManager::InitUI() {
    if (tutorial->defaultDialog) {
        Discard(dialog);
        dialog = platform::InstantiateInactive(tutorial->defaultDialog, container)->Get<UITutorialDialog>();
    } else {
        Log::Error("Tutorial " + tutorial->name + " isn't set default dialog");
    }
    if (dialog) {
        dialog->Object().SetActive(false); // one kept from the last run may still be closing
        // DismissDialogs removes this at the end of each run, so it is added again even to a
        // dialog that was kept.
        dialog->OnHide.Add(this, &TutorialManager::CloseStep);
    }

    if (tutorial->defaultInstruction) {
        Discard(instruction);
        instruction =
            platform::InstantiateInactive(tutorial->defaultInstruction, container)->Get<UITutorialInstruction>();
        // Added to a new instruction only; one kept from an earlier run still has its callbacks.
        instruction->OnWritingEnded.Add(this, &TutorialManager::OnInstructionWritingSkipped);
        instruction->OnClicked.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial " + tutorial->name + " isn't set default instruction");
    }
    // Puts the button behind the newly created panels in sibling order, so that they do not cover
    // it.
    if (skipButton) skipButton->Object().MoveToLast();
}

void TutorialManager::ShowDialog(const TutorialStep& step) {
    const auto shown = step.customDialog ? CreateCustomDialog(step.customDialog) : dialog;
    // With no dialog to show, the step still counts as entered and stays open until something else
    // closes it.
    if (!shown) return;
    shown->Show(step.dialogTitle, step.dialogContent);
    if (step.autoCloseStep) shown->HideAfter(step.closeAfterSeconds);
}

Ref<UITutorialDialog> TutorialManager::CreateCustomDialog(const Ref<SceneObject>& original) {
    const auto custom = Instantiate(original, container)->Get<UITutorialDialog>();
    customDialogs_.push_back(custom);
    custom->OnHide.Add(this, [this, custom] {
        // Nothing is erased if DismissDialogs has already taken the dialog off the list, or if it
        // has reported hiding before. Either way it must not close another step.
        if (std::erase(customDialogs_, custom) == 0) return;
        Discard(custom);
        CloseStep();
    });
    if (skipButton) skipButton->Object().MoveToLast();
    return custom;
}

void TutorialManager::DismissDialogs() {
    // The list is emptied first, so a late OnHide from one of these dialogs finds no entry and
    // does nothing.
    for (const auto& custom : std::exchange(customDialogs_, {})) Discard(custom);
    if (!dialog) return;
    // Removed before Hide, which would otherwise lead to CloseStep while the tutorial is ending.
    dialog->OnHide.Remove(this, &TutorialManager::CloseStep);
    if (dialog->Object().IsActive()) dialog->Hide();
}

// A step can close by its own timer or by that of a dialog, so all are stopped. One left running
// would close a later step.
void TutorialManager::CancelAutoClose() {
    autoClose_.Cancel();
    if (dialog) dialog->CancelHideAfter();
    for (const auto& custom : customDialogs_) {
        if (custom) custom->CancelHideAfter();
    }
}

void TutorialManager::ShowInstruction(const TutorialStep& step) {
    if (instruction && !step.instruction.empty()) instruction->Show(step.instruction, step.showOverlay);
    // The first registered target that matches is taken. The timer below is for a step that finds
    // none.
    for (const auto& target : stepFocuses) {
        if (target && target->IsTargetOf(step.id)) return SetStepFocus(*target);
    }
    if (step.autoCloseStep) autoClose_ = CallAfter(RealSeconds(step.closeAfterSeconds), this, [this] { CloseStep(); });
}

void TutorialManager::OnInstructionWritingSkipped() {
    // While a button has the focus, the step should advance by clicks on it, so a tap on the
    // instruction must not close the step.
    if (focusedButton) instruction->EnableClick(false);
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
    if (instruction) instruction->ShowContinueText(show);
}

void TutorialManager::RegisterStepFocus(UITutorialStepFocus& stepFocus) {
    stepFocus.OnDestroyed.Add(this, &TutorialManager::UnregisterStepFocus);
    stepFocuses.emplace_back(stepFocus);
    // ShowInstruction finds targets that are registered before the step is shown. This catches one
    // that appears afterwards, if the step allows it.
    if (currentStep && currentStep->latelyFocus && stepFocus.IsTargetOf(currentStep->id)) {
        StartRoutine(ISetStepFocus(stepFocus, currentStep->latelyDelay));
    }
}

void TutorialManager::UnregisterStepFocus(UITutorialStepFocus& stepFocus) {
    stepFocus.OnDestroyed.Remove(this, &TutorialManager::UnregisterStepFocus);
    std::erase(stepFocuses, Ref(stepFocus));
}

Routine TutorialManager::ISetStepFocus(Ref<UITutorialStepFocus> stepFocus, float delay) {
    const unsigned visit = visit_;
    SetTouchLocks(touchLocks_ + 1);
    co_await Seconds(delay);
    // The step was left during the wait, and leaving it has already reset the locks.
    if (visit != visit_) co_return;
    SetTouchLocks(touchLocks_ - 1);
    // The target may have been destroyed during the wait.
    if (stepFocus) SetStepFocus(*stepFocus);
}

void TutorialManager::SetStepFocus(const UITutorialStepFocus& stepFocus) {
    const SceneObject& target = stepFocus.Object();
    // Also called when the target has no button, to detach the previous one.
    SetFocusedButton(stepFocus.button);
    focus->SetStepConfig(currentStep);
    // A target with a rectangle is framed by it; any other needs the size set on the step focus.
    if (const auto rectangle = target.Rectangle()) {
        focus->FocusToTarget(*rectangle);
    } else {
        focus->FocusToPosition(Vec2(target.Position()), stepFocus.size);
    }
    if (currentStep->showHandFocus) hand->Show(target);
}

void TutorialManager::FocusToTarget(const RectTransform& target) {
    if (!currentStep) return;
    // A target without an ActionButton is still highlighted, but clicks on it do not reach DoNext.
    SetFocusedButton(target.Object().Get<platform::ActionButton>());
    focus->SetStepConfig(currentStep);
    focus->FocusToTarget(target);
    if (currentStep->showHandFocus) hand->Show(target.Object());
}

// Leaves the focused button as it is, so a button focused earlier still advances the step.
void TutorialManager::FocusToPosition(Vec2 screenPosition, Vec2 focusSize) {
    if (!currentStep) return;
    const Vec2 point = platform::Canvas::ScreenToLocal(Object(), screenPosition);
    focus->SetStepConfig(currentStep);
    focus->FocusToPosition(point, focusSize);
    if (currentStep->showHandFocus) hand->Show(point);
}

void TutorialManager::PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch) {
    // Keeps a tap made during the drag from closing the step through the instruction.
    if (!allowTouch && instruction) instruction->EnableClick(false);
    hand->PlayDrag(platform::Canvas::ScreenToLocal(Object(), from), platform::Canvas::ScreenToLocal(Object(), to),
                   duration);
}

void TutorialManager::SetFocusedButton(const Ref<platform::ActionButton>& button) {
    if (focusedButton) {
        // Removing before adding means that focusing the same button twice still counts a click
        // once.
        focusedButton->onClick.Remove(this, &TutorialManager::DoNext);
        justFocused_ = focusedButton->PlainButton();
        // The hooks of ListenButtonsToEndTutorial may run after DoNext in the same click, so the
        // old button is remembered until the frame ends.
        CallAfter(EndOfFrame(), this, [this] { justFocused_ = nullptr; });
    }
    focusedButton = button;
    if (button) button->onClick.Add(this, &TutorialManager::DoNext);
}

void TutorialManager::ClearFocus() {
    // EndTutorial gets here even with no tutorial running, so the widgets may be missing.
    if (focus) focus->Hide();
    if (hand) hand->Hide();
    SetFocusedButton({});
}

// A step's start delay and the wait for a late target can overlap.
void TutorialManager::SetTouchLocks(int count) {
    touchLocks_ = count;
    // With two waits the count is 2; the first to finish leaves 1 and the mask stays up until the
    // second ends.
    Elements::Show(lockTouchMask, count > 0);
}

} // namespace kessor
