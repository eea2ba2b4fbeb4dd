/*
 * Records finished tutorials and the last step of each, and mirrors the finished list unless
 * localOnly is set. Finishing one raises an event whose handler uploads the whole list; steps are
 * only marked for saving.
 */
#include "_Core/Scripts/PlayerData/UserTutorial.h"

namespace kessor {

void UserTutorial::Describe(Fields& fields) {
    fields("localOnly", localOnly);
    fields("tutorialPlayeds", tutorialPlayeds);
    fields("playingSteps", playingSteps);
}

void UserTutorial::OnLoad() {
    OnTutorialCompleted.Add(this, &UserTutorial::UpdateRemoteData);
}

void UserTutorial::OnTutorialEnd(int tutorialId) {
    if (IsTutorialPlayed(tutorialId)) return;
    // Added before the event is raised, because the handler uploads the list as it stands then.
    tutorialPlayeds.push_back(tutorialId);
    OnTutorialCompleted.Raise(tutorialId);
    dirty = true;
}

void UserTutorial::ResetTutorial(int tutorialId) {
    std::erase(tutorialPlayeds, tutorialId);
    // No event is raised for a reset, so the shortened list is uploaded from here.
    UpdateRemoteData();
    dirty = true;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
    playingSteps.Set(tutorialId, stepId);
    dirty = true;
}

void UserTutorial::UpdateRemoteData() {
    if (auto* document = MirroredDocument()) OnRemoteDataCreated(*document);
}

void UserTutorial::OnRemoteDataCreated(FirestoreUserData& document) {
    if (!localOnly) document.AddRequest("TutorialPlayeds", document.TutorialPlayeds = tutorialPlayeds);
}

// Tutorials that were finished only on this device are forgotten.
void UserTutorial::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without the list is filled from this device instead of clearing it.
    if (!document.TutorialPlayeds) return OnRemoteDataCreated(document);
    if (!localOnly) tutorialPlayeds = *document.TutorialPlayeds;
}

} // namespace kessor
