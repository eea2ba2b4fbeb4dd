/*
 * Lists the serialized fields of tutorials and steps, and selects the steps that belong to one
 * tutorial.
 */
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"

namespace kessor {

void TutorialDetail::Describe(Fields& fields) {
    // The id and the name that TutorialManager reads come from the base.
    BaseData::Describe(fields);
    fields("allowSkip", allowSkip);
    fields("resetOnSkip", resetOnSkip);
    fields("nonForce", nonForce);
    fields("dependOnTutorial", dependOnTutorial);
    fields("defaultDialog", defaultDialog);
    fields("defaultInstruction", defaultInstruction);
    fields("trackingId", trackingId);
    fields("drawTable", drawTable);
}

void TutorialStep::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("tutorialId", tutorialId);
    fields("delayStart", delayStart);
    fields("dialogTitle", dialogTitle);
    fields("dialogContent", dialogContent);
    fields("customDialog", customDialog);
    fields("instruction", instruction);
    fields("customInstruction", customInstruction);
    fields("showOverlay", showOverlay);
    fields("showHandFocus", showHandFocus);
    fields("showMaskedFocus", showMaskedFocus);
    fields("autoCloseStep", autoCloseStep);
    fields("closeAfterSeconds", closeAfterSeconds);
    fields("rewind", rewind);
    fields("saveStep", saveStep);
    fields("autoNextStep", autoNextStep);
    fields("eventTrigger", eventTrigger);
    // With `autoNextStep` off and -1 here, closing the step subscribes to no action, and the
    // tutorial waits for a ProcessNextStep call.
    fields("actionTrigger", actionTrigger);
    fields("latelyFocus", latelyFocus);
    fields("latelyDelay", latelyDelay);
    fields("skipZoomIn", skipZoomIn);
    fields("overridePadding", overridePadding);
    fields("zoomPadding", zoomPadding);
    fields("overridePosOffset", overridePosOffset);
    fields("zoomPosOffset", zoomPosOffset);
    fields("overrideAnchorPosOffset", overrideAnchorPosOffset);
    fields("zoomAnchorPosOffset", zoomAnchorPosOffset);
}

// Scans all steps and returns pointers, not copies. TutorialManager holds them in its queue and as
// its current step, so the records must stay in place while a tutorial runs. An unknown id gives
// an empty list, which StartTutorial takes as a reason not to start.
std::vector<const TutorialStep*> TutorialAsset::FindSteps(int tutorialId) const {
    return RecordsWhere(steps, [tutorialId](const TutorialStep& step) { return step.tutorialId == tutorialId; });
}

void TutorialAsset::Describe(Fields& fields) {
    fields("tutorials", tutorials);
    fields("steps", steps);
}

} // namespace kessor
