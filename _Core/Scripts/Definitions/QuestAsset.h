#pragma once

#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/LayeredTable.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"

namespace kessor {

struct QuestGroupLayer;

/// A task with a reward. It asks for actions, or for a value of a stat.
struct QuestDetail : BaseData {
    QuestDetail() = default;
    QuestDetail(std::string recordName, int questGroupId)
        : BaseData(std::move(recordName)), groupId(questGroupId), reward(std::make_shared<RewardDetail>("")) {}
    void Describe(Fields& fields) override;

    int groupId = 0;
    std::string displayName;
    std::string description;
    std::shared_ptr<platform::Sprite> icon;
    bool activeOnLoad = true;
    bool removeOnClaimed = false;
    bool showAlways = false; // a limited refresh always keeps it
    int serverId = 0;
    ActionRequire require;
    ActionRequires requires_;
    bool useMultiActions = false; // `requires_` counts instead of `require`
    StatRequireDetail statRequire;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    std::vector<int> activeOnCompleteds; // quests of its group that follow it
    int slot = 0;
    int point = 0;
    bool pointEnabled = false;
    bool silent = false; // its progress is never announced
    bool isNavigation = false;
    int navigationId = 0;
};

enum class QuestGroupType { List, Slot };
ENUM_NAMES(QuestGroupType, List, Slot)

enum class QuestRefeshType { None, OnTime, OnCompleted };
ENUM_NAMES(QuestRefeshType, None, OnTime, OnCompleted)

enum class DrawMethod { Table, Tab };
ENUM_NAMES(DrawMethod, Table, Tab)

/// When a quest group starts over, and with how many quests.
struct QuestRefreshConfig {
    bool Enabled() const { return type != QuestRefeshType::None; }
    void Describe(Fields& fields);

    QuestRefeshType type = QuestRefeshType::None;
    PeriodConfig period;
    int maxQuest = -1; // 0 or less: all of them
};

/// Quests that are shown and refreshed together, and may fill a point track.
struct QuestGroupDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    QuestRefreshConfig refreshConfig;
    bool activeOnLoad = true;
    bool removeOnCompleted = false;
    bool layerEnabled = false; // for editors; the table's own switch decides
    int serverId = 0;
    QuestGroupType type = QuestGroupType::List;
    std::shared_ptr<platform::Sprite> pointIcon;
    bool pointEnabled = false;
    bool pointRewardOnly = false; // a claim gives the points but not the quest's reward
    bool pointAutoClaimed = false;
    Records<PointReward> pointRewards;
    std::vector<int> activeOnCompleteds; // groups that follow it
    DrawMethod drawMethod = DrawMethod::Tab;
    bool silent = false;
};

/// A kind of quest group.
struct QuestGroupDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    int period = -1;
};

/// Every quest, by group.
class QuestAsset final : public BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail>, public LayeredTable {
public:
    int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }

    std::vector<const QuestDetail*> Quests() const { return Datas(); }
    const QuestGroupLayer* GetQuestGroupLayer(int layerId, int groupId) const;
    void Describe(Fields& fields) override;
};

} // namespace kessor
