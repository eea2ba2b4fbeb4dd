/*
 * Works out achievement progress, pays claimed rewards and tells observers of changes. Progress is
 * read from the player's stats at each call and isn't saved; the save holds the flags of each
 * achievement and the ids of those removed after a claim. An achievement keeps no observers itself
 * but passes them to UserAchievement, under its detail id as text.
 */
#include "_Core/Scripts/PlayerData/UserAchievement.h"

#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

void Achievement::Describe(Fields& fields) {
    DataObject::Describe(fields);
    fields("active", active);
    fields("hide", hide);
    fields("claimed", claimed);
}

int Achievement::Progress() const {
    return static_cast<int>(UserData::Stat(Require().statId));
}

void Achievement::SetActive(bool isActive) {
    active = isActive;
    Notify();
}

void Achievement::SetClaimed(bool isClaimed) {
    claimed = isClaimed;
    Notify();
}

void Achievement::Subscibe(IObserver* observer) const {
    UserAchievement::Ins()->Subscribe(observer, platform::ToText(detailId));
}

void Achievement::Unsubcribe(IObserver* observer) const {
    if (const auto module = UserAchievement::Ins()) module->Unsubscribe(observer);
}

void Achievement::Notify() const {
    UserAchievement::Ins()->Notify(platform::ToText(detailId));
}

void UserAchievement::Describe(Fields& fields) {
    AuthoredIn::Describe(fields);
    fields("removedAchievements", removedAchievements);
}

bool UserAchievement::CanCreateData(const AchievementDetail& detail, const AchievementGroup&) {
    return std::ranges::count(removedAchievements, detail.id) == 0;
}

bool UserAchievement::HaveAchievementReward(int achievementGroupId) {
    return std::ranges::any_of(FindByGroup(achievementGroupId), [](const auto& achievement) {
        return achievement->CanClaim() && !achievement->Claimed();
    });
}

// The pointer is taken by value, so the achievement outlives its removal from the module and can
// still be passed to the event and notified afterwards.
void UserAchievement::Claim(std::shared_ptr<Achievement> achievement) {
    if (!achievement || !achievement->CanClaim() || achievement->Claimed()) return;
    // CanClaim has already dereferenced the detail, so it isn't null here.
    const AchievementDetail& detail = *achievement->Detail();

    SaveClaim([&] {
        achievement->SetClaimed(true);
        onAchievementClaimed.Raise(*achievement, *RewardConsumer::ConsumeReward(*detail.reward));
        if (detail.removeOnClaimed) {
            removedAchievements.push_back(detail.id);
            Remove(achievement);
            onAchievementRemoved.Raise(*achievement);
        }
    });
    // SetClaimed has notified once already, before the reward was consumed; this second notice
    // lets observers read the finished state.
    achievement->Notify();
    Notify(platform::ToText(detail.groupId));
}

} // namespace kessor
