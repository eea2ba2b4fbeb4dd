/*
 * Builds the entries that tell a screen what a grant gave, and turns them into text. Each
 * constructor copies the name, icon and amount into the base class when the entry is made, so a
 * screen can show any entry without knowing its kind. ConsumedRewards holds the entries in order,
 * filters them by type and joins their texts.
 */
#include "_Core/Scripts/Definitions/ConsumedRewards.h"

#include "Platform/Core/Numbers.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

#include <fmt/core.h>

// Stops at the limit of int instead of wrapping: 2,147,483,600 plus 100 gives 2,147,483,647.
void ConsumedReward::AddAmount(int amount) {
    amount_ = platform::SaturatingAdd(amount_, amount);
}

CurrencyConsumedReward::CurrencyConsumedReward(const std::shared_ptr<kessor::Currency>& currency, int fund)
    : CurrencyConsumedReward(platform::Deref(currency).Icon(), currency, fund) {}

// The caller picks the picture here, while the name still comes from the currency. The shorter
// constructor delegates to this one with the currency's own icon.
CurrencyConsumedReward::CurrencyConsumedReward(std::shared_ptr<platform::Sprite> icon,
                                               const std::shared_ptr<kessor::Currency>& currency, int fund)
    : ConsumedReward(RewardType::Currency, platform::Deref(currency).Name(), std::move(icon), fund),
      currency_(currency) {}

std::string CurrencyConsumedReward::ToString() const {
    return fmt::format("Currency: {0}\t{1}", Name(), Amount());
}

namespace {

const kessor::ItemDetail* DetailOf(const std::shared_ptr<kessor::Item>& item) {
    return platform::Deref(item).Detail();
}

} // namespace

// An item without a detail still makes an entry, with an empty name, no icon and no template. The
// base class takes these as separate arguments, so each one checks the detail for itself.
ItemConsumedReward::ItemConsumedReward(const std::shared_ptr<kessor::Item>& item, int amount)
    : ConsumedReward(RewardType::Item, DetailOf(item) ? DetailOf(item)->name : "",
                     DetailOf(item) ? DetailOf(item)->icon : nullptr, amount,
                     DetailOf(item) ? DetailOf(item)->UITemplate() : nullptr),
      item_(item) {}

std::string ItemConsumedReward::ToString() const {
    return fmt::format("Item: {0} - {1}", Name(), Amount());
}

// Only the chest's address is kept, so the chest record must outlive this entry.
ChestKeyConsumedReward::ChestKeyConsumedReward(std::shared_ptr<platform::Sprite> icon, const kessor::ChestDetail& chest,
                                               int amount)
    : ConsumedReward(RewardType::Chest, chest.displayName, std::move(icon), amount), chest_(&chest) {}

// Prints the record's name, whereas `Name()` returns the display name that the player sees.
std::string ChestKeyConsumedReward::ToString() const {
    return fmt::format("Chest Key: {0}\t{1}", chest_->name, Amount());
}

// The text looks the stat up by id and ignores the name given to the constructor; an unknown id
// prints an empty name. It prints the value, since the amount of a stat entry is 0.
std::string StatConsumedReward::ToString() const {
    const StatDefinition* stat = kessor::UserPropertyAsset::Ins()->FindStat(statId_);
    return fmt::format("User Stat: {0} - {1}", stat ? stat->name : "", value_);
}

bool ConsumedRewards::Contains(RewardType type) const {
    return std::ranges::find(list, type, &ConsumedReward::Type) != list.end();
}

// Copies the list and drops the other types, so order is kept and the entries are shared with this
// object, not cloned. The result is empty when nothing matches.
std::vector<std::shared_ptr<ConsumedReward>> ConsumedRewards::FindAll(RewardType type) const {
    auto found = list;
    std::erase_if(found, [type](const auto& entry) { return entry->Type() != type; });
    return found;
}

std::string ConsumedRewards::ToString() const {
    std::string text;
    for (const auto& entry : list) text += entry->ToString() + '\n';
    return text;
}
