#pragma once

#include "_Core/Scripts/PlayerData/MirroredModule.h"

#include <vector>

namespace kessor {

/// Which guided tutorials the player has finished, and the step that each was last at. Only the first is mirrored.
class UserTutorial final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserTutorial> Ins() { return LocalData::Get<UserTutorial>(); }

    bool IsTutorialPlayed(int tutorialId) const { return std::ranges::count(tutorialPlayeds, tutorialId) > 0; }
    void OnTutorialEnd(int tutorialId);
    /// The saved step stays.
    void ResetTutorial(int tutorialId);

    /// -1 for a tutorial that has saved none.
    int GetCurrentStep(int tutorialId) const { return playingSteps.GetOr(tutorialId, -1); }
    void SetCurrentStep(int tutorialId, int stepId);

    void UpdateRemoteData();
    void Describe(Fields& fields) override;

    /// Keeps the finished list off the cloud.
    bool localOnly = false;
    /// Only the first time that a tutorial is finished.
    Event<int> OnTutorialCompleted;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    std::vector<int> tutorialPlayeds;
    OrderedMap<int, int> playingSteps;
};

} // namespace kessor
