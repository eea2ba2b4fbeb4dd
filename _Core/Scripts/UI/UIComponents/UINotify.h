#pragma once

#include "_Core/Scripts/Definitions/Ids.h"

#include <memory>

namespace kessor {

enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };
ENUM_NAMES(NotifyType, Achievement, QuestGroup, BattlePass, IAP, Shop, Quest)

/// A badge whose object is active while there is something to claim or to take for free. Author it active: it starts
/// watching on its first frame, and goes on while hidden. What the player does not have yet counts as nothing to claim.
class UINotify final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    class Observer;
    class AchievementGroupObserver;
    class QuestGroupObserver;
    class BattlePassObserver;
    class IAPGroupObserver;
    class ShopObserver;
    class QuestObserver;

    void FirstFrame() override;
    void WhenDestroyed() override { observer_.reset(); }
    template <class Kind, class Module>
    void Watch(const std::string& scope);

    NotifyType notify = NotifyType::Achievement;
    AchievementGroupId achievementGroupId;
    QuestGroupId questGroupId;
    ShopId shopId;
    IAPGroupId iapGroupId;
    QuestId questId;

    std::unique_ptr<platform::Tracked> observer_;
};

} // namespace kessor
