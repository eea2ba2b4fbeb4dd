#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/BaseUIData.h"

class UIProgress;

namespace platform {
class ActionButton;
class ProgressBar;
class Text;
} // namespace platform

namespace kessor {

class Quest;
class QuestGroup;
class UIRewardDetail;

/// One quest with its progress, its reward, and the buttons that claim it or lead to where it is done. Every part is
/// optional.
class UIQuest : public BaseUIData<std::shared_ptr<kessor::Quest>>, public IObserver {
public:
    /// For a row that is placed by hand; a list leaves it unset.
    QuestId questId;
    Ref<platform::Text> nameText;
    Ref<platform::Text> descriptionText;
    Ref<platform::Text> pointRewardText;
    Ref<platform::ProgressBar> progressor;
    Ref<UIRewardDetail> rewardsContainer;
    Ref<platform::ActionButton> claimButton;
    Ref<platform::ActionButton> navigationButton;
    bool hideClaimButtonWhenInProgress = false;
    bool hideClaimButtonWhenClaimed = false;
    Ref<SceneObject> claimedNode;
    Ref<SceneObject> inProgressNode;
    Ref<UIProgress> progress;

    /// When off, the claim is left to whoever handles `onQuestClaimed`.
    bool AutoConsumeReward = true;
    Handler<UIQuest&> onQuestClaimed;

    const std::shared_ptr<kessor::Quest>& Quest() const { return quest_; }
    std::shared_ptr<kessor::QuestGroup> QuestGroup() const;

    void SetData(const std::shared_ptr<kessor::Quest>& quest) override;
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
    virtual void UpdateUI();
    virtual void DoClaim();
    virtual void DoNavigation();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::shared_ptr<kessor::Quest> quest_;
};

} // namespace kessor
