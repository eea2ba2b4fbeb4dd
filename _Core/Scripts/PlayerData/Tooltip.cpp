/*
 * Picks the tooltip that fits a reward, looks up the authored record by its content id, and hands
 * target and record to the matching request callback. ShowReward does the choosing and the lookup;
 * the four other methods only forward, and can be called directly when the record is already
 * known.
 */
#include "_Core/Scripts/PlayerData/Tooltip.h"

#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"

namespace kessor {

void Tooltip::ShowReward(const Ref<SceneObject>& target, const RewardObject& reward) {
    // Calls the given method only with a record that was found, so the Deref inside it has
    // something to refer to. A failed lookup ends in a log line that fills the single placeholder
    // with the original reward's content id.
    const auto show = [&](auto showTooltip, const auto* subject, fmt::format_string<const int&> missing) {
        if (subject) return showTooltip(target, subject);
        Log::Info(missing, reward.OriginReward()->contentId);
    };

    if (reward.type == RewardType::Currency) {
        show(&ShowCurrencyTooltip, GameDefinitionAsset::Ins()->FindCurrency(reward.currency->contentId),
             "Try Request show currency tooltip but can not find currency id {}");
    } else if (reward.type == RewardType::Chest) {
        show(&ShowChestTooltip, ChestAsset::Ins()->Find(reward.chest->contentId),
             "Try Request show chest tooltip but can not find chest detail id {}");
    } else if (reward.type == RewardType::Item && reward.item->type == ItemRewardType::Random) {
        // Has to be tested before the plain item case, which would match too: here the content id
        // names a random detail, not an item.
        show(&ShowRandomItemTooltip, ItemAsset::Ins()->FindRandomDetail(reward.item->contentId),
             "Try Request show random item tooltip but can not find random detail id {}");
    } else if (reward.type == RewardType::Item) {
        // Takes the remaining item rewards. A reward of a type not tested here shows nothing and
        // logs nothing.
        show(&ShowItemTooltip, ItemAsset::Ins()->Find(reward.item->contentId),
             "Try Request show item tooltip but can not find item detail id {}");
    }
}

// Like the three methods below, expects a record that is not null, since the callback receives a
// reference.
void Tooltip::ShowChestTooltip(const Ref<SceneObject>& target, const ChestDetail* chest) {
    (*requestChestTooltip)(target, platform::Deref(chest));
}

void Tooltip::ShowItemTooltip(const Ref<SceneObject>& target, const ItemDetail* item) {
    (*requestItemTooltip)(target, platform::Deref(item));
}

void Tooltip::ShowRandomItemTooltip(const Ref<SceneObject>& target, const RandomDetail* randomDetail) {
    (*requestRandomItemTooltip)(target, platform::Deref(randomDetail));
}

void Tooltip::ShowCurrencyTooltip(const Ref<SceneObject>& target, const CurrencyDefinition* currency) {
    (*requestCurrencyTooltip)(target, platform::Deref(currency));
}

} // namespace kessor
