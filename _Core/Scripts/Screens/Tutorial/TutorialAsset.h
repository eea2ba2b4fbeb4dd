#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

/// A guided run of steps.
struct TutorialDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    bool allowSkip = false;
    bool resetOnSkip = false; // a skipped run does not count as played
    bool nonForce = false;    // a click on any other button completes it
    int dependOnTutorial = -1;
    Ref<SceneObject> defaultDialog;      // has a UITutorialDialog on its root
    Ref<SceneObject> defaultInstruction; // has a UITutorialInstruction on its root
    std::string trackingId;
    bool drawTable = false;
};

/// What one step of a tutorial shows, how it closes and what starts the next. A title or a content makes it a dialog.
struct TutorialStep : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int tutorialId = 0;
    float delayStart = 0; // game seconds, with touches blocked
    std::string dialogTitle;
    std::string dialogContent;
    Ref<SceneObject> customDialog;
    std::string instruction;
    Ref<SceneObject> customInstruction;
    bool showOverlay = true;
    bool showHandFocus = true;
    bool showMaskedFocus = true;
    bool autoCloseStep = false;
    float closeAfterSeconds = 0; // real seconds
    int rewind = 0;              // clicks on the focused button that close it; at least one
    bool saveStep = false;       // the tutorial resumes here
    bool autoNextStep = true;
    int eventTrigger = -1;
    int actionTrigger = -1;   // the action that starts the next step when `autoNextStep` is off
    bool latelyFocus = false; // its target may appear after it has started
    float latelyDelay = 0;
    bool skipZoomIn = false;
    bool overridePadding = false;
    Vec2 zoomPadding{0};
    bool overridePosOffset = false;
    Vec2 zoomPosOffset{0};
    bool overrideAnchorPosOffset = false;
    Vec2 zoomAnchorPosOffset{0};
};

/// Every tutorial and every step. A tutorial's steps run in the order in which they are listed.
class TutorialAsset final : public SingletonScriptObject<TutorialAsset> {
public:
    const TutorialDetail* FindTutorial(int id) const { return FindById(tutorials, id); }
    const TutorialDetail* FindTutorialDependOn(int tutorialId) const {
        return FindBy(tutorials, &TutorialDetail::dependOnTutorial, tutorialId);
    }
    const TutorialStep* FindStep(int stepId) const { return FindById(steps, stepId); }
    std::vector<const TutorialStep*> FindSteps(int tutorialId) const;
    void Describe(Fields& fields) override;

    Records<TutorialDetail> tutorials;
    Records<TutorialStep> steps;
};

} // namespace kessor
