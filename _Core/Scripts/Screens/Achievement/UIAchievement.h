#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

class UIProgress;

namespace platform {
class ActionButton;
}

namespace kessor {

class Achievement;
class UIRewardDetail;

/// One achievement with its progress, its reward and the button that claims it. Every part is optional.
class UIAchievement : public Component, public IObserver {
public:
    Ref<platform::Text> titleText;
    Ref<platform::Text> descriptionText;
    Ref<platform::Text> claimedText;
    Ref<platform::Image> icon;
    Ref<UIProgress> progress;
    Ref<UIRewardDetail> rewardContainer;
    Ref<platform::ActionButton> claimButton;

    const std::shared_ptr<kessor::Achievement>& Achievement() const { return achievement_; }
    void SetData(const std::shared_ptr<kessor::Achievement>& achievement);
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override { SetData(achievement_); }
    void WhenDisabled() override;

private:
    std::shared_ptr<kessor::Achievement> achievement_;
};

/// Fills itself, once, with a row for each achievement of a group. It needs an active row to copy.
class UIAchievementGroup : public Component {
public:
    AchievementGroupId groupId;

    const std::vector<Ref<UIAchievement>>& UIAchievements() const { return rows_; }

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;

private:
    std::vector<Ref<UIAchievement>> rows_;
};

} // namespace kessor
