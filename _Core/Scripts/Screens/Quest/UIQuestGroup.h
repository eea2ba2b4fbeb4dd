#pragma once

#include "_Core/Scripts/Screens/Quest/UIQuest.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class AudioSource;
class Image;
} // namespace platform

namespace kessor {

class BaseUserData;
class UICountDownTime;
class UIQuestPointProgress;

/// The quests of one group as a list of rows, with the time to its renewal and its point bar. It stays empty while
/// the player does not have the group.
class UIQuestGroup : public Component {
public:
    QuestGroupId groupId;
    /// Its first row is the template.
    Ref<SceneObject> questContainer;
    Ref<UICountDownTime> refeshTimeText;
    /// Claimable quests come first and claimed ones last; between equals, the one nearer its goal leads.
    bool statusSorting = false;
    bool autoConsumeReward = true;
    Ref<UIQuestPointProgress> pointProgress;
    /// Copies of it fly to it from the claimed row, one for each point.
    Ref<platform::Image> pointImage;
    Ref<platform::AudioSource> pointSfx;
    bool destroyRedundant = false;

    Event<UIQuest&> onQuestClaimed;

    const std::shared_ptr<kessor::QuestGroup>& QuestGroup() const { return group_; }

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void OnGroupRefeshed(BaseUserData& data);
    virtual void OnGroupUpdated(BaseUserData& data);
    virtual void OnQuestClaimed(UIQuest& row);
    virtual void OnPointUpdated(int lastPoint, int currentPoint);

private:
    std::string Scope() const { return platform::ToText(groupId.groupId); }
    void ShowRefreshTime() const;
    void SortRows() const;

    Ref<UIQuest> questClaimed;
    UIListContainer<std::shared_ptr<Quest>, UIQuest> listContainer;
    std::shared_ptr<kessor::QuestGroup> group_;
};

} // namespace kessor
