/*
 * Connects scene objects to the tutorial manager while they are enabled. Focus markers and step
 * handlers register when enabled and unregister when disabled, so the manager can find a step's
 * target and its scene events. A trigger works the other way: it waits a frame, checks the
 * player's progress and asks the manager to start its tutorial.
 */
#include "_Core/Scripts/Screens/Tutorial/TutorialMarkers.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"

#include <algorithm>

namespace kessor {

bool UITutorialStepFocus::IsTargetOf(int stepId) const {
    // An object with an empty list is the target of no step.
    return std::ranges::any_of(tutorialStepIds, [stepId](const TutorialStepId& id) { return id.stepId == stepId; });
}

void UITutorialStepFocus::WhenEnabled() {
    if (const auto manager = TutorialManager::Ins()) manager->RegisterStepFocus(*this);
}

void UITutorialStepFocus::WhenDisabled() {
    // Without a manager there is no registration to undo, so a null result is skipped.
    if (const auto manager = TutorialManager::Existing()) manager->UnregisterStepFocus(*this);
}

void UITutorialStepFocus::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
    fields("size", size);
    fields("tutorialStepIds", tutorialStepIds);
}

void TutorialStepHandler::Describe(Fields& fields) {
    fields.Required("tutorialStep", tutorialStep);
    fields("onEnter", onEnter);
    fields("onExit", onExit);
}

void TutorialHandler::WhenEnabled() {
    if (const auto manager = TutorialManager::Ins()) manager->RegisterHandlers(stepHandlers);
}

void TutorialHandler::WhenDisabled() {
    if (const auto manager = TutorialManager::Existing()) manager->UnregisterHandlers(stepHandlers);
}

void TutorialHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stepHandlers", stepHandlers);
}

void UITutorialTrigger::WhenEnabled() {
    // Runs on each enabling, not just the first. Once the tutorial counts as played, the check in
    // Trigger ends the repeats.
    if (activeOnStart) TriggerUpdate();
}

Routine UITutorialTrigger::Trigger() {
    co_await NextFrame();
    // Both conditions are read after the wait, so progress recorded during that frame still
    // counts.
    if (!CheckCondition() || UserTutorial::Ins()->IsTutorialPlayed(tutorialId)) co_return;
    if (const auto manager = TutorialManager::Ins()) manager->StartTutorial(tutorialId);
}

bool UITutorialTrigger::CheckCondition() {
    const TutorialDetail* tutorial = TutorialAsset::Ins()->FindTutorial(tutorialId);
    // An id without an entry in the asset passes, and so does -1, which stands for no dependency.
    // With dependOnTutorial at 3, the result is true once tutorial 3 has been played.
    return !tutorial || tutorial->dependOnTutorial == -1 ||
           UserTutorial::Ins()->IsTutorialPlayed(tutorial->dependOnTutorial);
}

void UITutorialTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("activeOnStart", activeOnStart);
    fields("tutorialId", tutorialId);
    fields.Operation("TriggerUpdate", this, &UITutorialTrigger::TriggerUpdate);
}

} // namespace kessor
