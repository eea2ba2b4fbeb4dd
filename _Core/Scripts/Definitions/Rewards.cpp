/*
 * Resolves reward entries to the names, icons and amounts that are shown or given, and describes
 * how they are stored. An entry holds just a `contentId`, and its class looks that id up in the
 * asset for its kind each time a name is asked for, while icons are kept after the first hit.
 * RewardObject wraps one entry of any kind and forwards to it, with stats as the exception for
 * amounts. RewardDetail sorts entries into four typed lists and flattens them into RewardObjects
 * on demand, so the lists must be complete before `rewards()` is first called.
 */
#include "_Core/Scripts/Definitions/Rewards.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"
#include "_Core/Scripts/Foundation/NumberExt.h"

namespace {

/// A member of a record that may not exist.
template <class T, class Value, class Owner>
Value MemberOf(const T* record, Value Owner::* member) {
    // Returns a copy. For a missing record that is an empty string or a null sprite, which is what
    // lets the lookups below skip their own null checks.
    return record ? record->*member : Value();
}

// -1 is the default `contentId`, so an entry that was never filled in gets null without a search.
const kessor::CurrencyDefinition* FindCurrency(int id) {
    return id == -1 ? nullptr : kessor::GameDefinitionAsset::Ins()->FindCurrency(id);
}

const kessor::ItemAsset& Items() {
    return *kessor::ItemAsset::Ins();
}

const kessor::ChestDetail* FindChest(int id) {
    return kessor::ChestAsset::Ins()->Find(id);
}

// Adds the entry to the list if it is of that class, and otherwise does nothing. A null entry
// fails the cast as well and is dropped.
template <class Kind>
void AppendIfKind(kessor::Records<Kind>& list, const std::shared_ptr<BaseReward>& entry) {
    if (auto typed = std::dynamic_pointer_cast<Kind>(entry)) list.push_back(std::move(typed));
}

} // namespace

// The authored icon is tested on every call, so it wins even if it is set late. The content's icon
// is kept once found: changing `contentId` afterwards does not change it. A null result is not
// kept and is looked up again next time.
std::shared_ptr<platform::Sprite> BaseReward::Icon() const {
    if (icon) return icon;
    if (!_icon) _icon = ContentIcon();
    return _icon;
}

// With the amount 3 to 8 this gives "3~8" if `useRange` is set, and otherwise just the short form
// of 3. The flag affects this text only; RewardObject::Amount draws from the range either way.
std::string BaseReward::AmountString() const {
    if (useRange) return platform::FormatPattern("{0}~{1}", amount.min, amount.max);
    return NumberExt::ToShortString(amount.min, 6, 0);
}

void BaseReward::DescribeEntry(Fields& fields, AmountField amountField) {
    fields("contentId", contentId);
    fields("icon", icon);
    if (amountField == AmountField::Required) {
        fields.Required("amount", amount);
    } else {
        fields("amount", amount);
    }
    fields("useRange", useRange);
}

std::string CurrencyReward::DisplayName() const {
    return MemberOf(FindCurrency(contentId), &kessor::CurrencyDefinition::name);
}

std::shared_ptr<platform::Sprite> CurrencyReward::ContentIcon() const {
    return MemberOf(FindCurrency(contentId), &kessor::CurrencyDefinition::bigIcon);
}

void CurrencyReward::Describe(Fields& fields) {
    DescribeEntry(fields, AmountField::Required);
    fields.Names("currency", "contentId", contentId);
}

std::string ItemReward::DisplayName() const {
    if (type == ItemRewardType::Specific) return MemberOf(Items().Find(contentId), &kessor::ItemDetail::name);
    return MemberOf(Items().FindRandomDetail(contentId), &kessor::RandomDetail::displayName);
}

std::shared_ptr<platform::Sprite> ItemReward::ContentIcon() const {
    if (type == ItemRewardType::Specific) return MemberOf(Items().Find(contentId), &kessor::ItemDetail::icon);
    return MemberOf(Items().FindRandomDetail(contentId), &kessor::RandomDetail::icon);
}

// Null for a random entry, whose `contentId` is the id of a table and not of an item, and for an
// unknown item.
Ref<SceneObject> ItemReward::Template() const {
    const auto* item = type == ItemRewardType::Specific ? Items().Find(contentId) : nullptr;
    return item ? item->UITemplate() : nullptr;
}

void ItemReward::Describe(Fields& fields) {
    DescribeEntry(fields, AmountField::Required);
    fields("type", type);
    fields("definitionId", definitionId);
    fields("stats", stats);
    fields("probability", probability);
    // The same `contentId` points into different tables depending on `type`, so this has to come
    // after `type` has been described.
    fields.Names(type == ItemRewardType::Specific ? "item" : "random item table", "contentId", contentId);
}

std::string ChestReward::DisplayName() const {
    return MemberOf(FindChest(contentId), &kessor::ChestDetail::displayName);
}

std::shared_ptr<platform::Sprite> ChestReward::ContentIcon() const {
    // Chest and key share the chest's id and name; only the picture tells them apart.
    return MemberOf(FindChest(contentId), useKey ? &kessor::ChestDetail::keyIcon : &kessor::ChestDetail::icon);
}

void ChestReward::Describe(Fields& fields) {
    DescribeEntry(fields, AmountField::Required);
    fields("useKey", useKey);
}

std::shared_ptr<platform::Sprite> StatReward::ContentIcon() const {
    return MemberOf(kessor::UserPropertyAsset::Ins()->FindStat(contentId), &StatDefinition::displayIcon);
}

void StatReward::Describe(Fields& fields) {
    // A stat is given by `value`, which is required below, so its amount may be left out.
    DescribeEntry(fields, AmountField::Optional);
    fields("displayName", displayName);
    fields.Required("value", value);
    fields("applyType", applyType);
    fields.Names("stat", "contentId", contentId);
}

// Follows `type` alone and ignores the other three pointers. The result is null for None, and also
// when the pointer that belongs to `type` is not set, so callers have to test it.
std::shared_ptr<BaseReward> RewardObject::OriginReward() const {
    switch (type) {
    case RewardType::Currency: return currency;
    case RewardType::Item: return item;
    case RewardType::Chest: return chest;
    case RewardType::Stat: return stat;
    default: return nullptr;
    }
}

std::shared_ptr<platform::Sprite> RewardObject::Icon() const {
    const auto entry = OriginReward();
    return entry ? entry->Icon() : nullptr;
}

Ref<SceneObject> RewardObject::Template() const {
    return type == RewardType::Item && item ? item->Template() : nullptr;
}

std::string RewardObject::DisplayName() const {
    const auto entry = OriginReward();
    return entry ? entry->DisplayName() : "";
}

std::string RewardObject::AmountString() const {
    const auto entry = OriginReward();
    if (!entry) return "";
    // `stat` can't be null here, because for this type it is the `entry` tested above. A stat with
    // value 5 shows "5", not its unused amount of 1.
    return type == RewardType::Stat ? std::to_string(stat->value) : entry->AmountString();
}

int RewardObject::Amount() const {
    const auto entry = OriginReward();
    if (!entry) return 0;
    return type == RewardType::Stat ? stat->value : entry->amount.RandomInt();
}

// The four classes are final, so an entry lands in one list at most. Order is kept within a kind
// but not between kinds: item A, chest B, item C become chests {B} and items {A, C}, and the flat
// view reads B, A, C.
RewardDetail::RewardDetail(const kessor::Records<BaseReward>& entries) {
    for (const auto& entry : entries) {
        AppendIfKind(chests, entry);
        AppendIfKind(currencies, entry);
        AppendIfKind(items, entry);
        AppendIfKind(stats, entry);
    }
}

const std::vector<RewardObject>& RewardDetail::rewards() const {
    // A bundle made from a flat view already has a value here and returns it untouched. An empty
    // bundle gets an empty vector, which counts as built too, so entries added to the lists later
    // will not appear.
    if (!_rewards) {
        _rewards.emplace();
        for (const auto& entry : chests) _rewards->emplace_back(entry);
        for (const auto& entry : currencies) _rewards->emplace_back(entry);
        for (const auto& entry : items) _rewards->emplace_back(entry);
        for (const auto& entry : stats) _rewards->emplace_back(entry);
    }
    return *_rewards;
}

// The flat view is not described. A bundle that was made from one therefore passes on four empty
// lists.
void RewardDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("chests", chests);
    fields("currencies", currencies);
    fields("items", items);
    fields("stats", stats);
}

namespace kessor {

std::shared_ptr<PointReward> PointReward::Clone() const {
    // The reward is cloned rather than shared, so that editing the copy leaves this milestone
    // alone. `reward` must not be null.
    return std::make_shared<PointReward>(PointReward{point, kessor::Clone(*reward)});
}

void PointReward::Describe(Fields& fields) {
    fields("point", point);
    fields("reward", reward);
}

} // namespace kessor
