/*
 * Describes the nested records of the player's document, each in one Describe that both reads and
 * writes, with the direction held by the Fields object. Records nest through their maps: a
 * RemoteStore lists its Packages, whose entries are RemoteInStorePackage records. Moments go
 * through DescribeMoment, because their stored form differs from the one in memory.
 */
#include "_Core/Scripts/Backend/RemoteData/RemoteRecords.h"

#include "Platform/Services/DocumentStore.h"
#include "_Core/Scripts/Backend/RemoteData/MapConverters.h"

namespace kessor::remotedata {
namespace {

// The earliest date means "never", in every time zone.
void DescribeMoment(Fields& fields, std::string_view name, DateTime& local) {
    JsonValue stored;
    // At seven hours ahead of universal time, a local 07:00 is stored as 00:00. The earliest date
    // is stored unshifted, since a shifted one would no longer compare equal to Earliest when
    // read.
    if (fields.IsWriting()) stored = platform::ToTimestamp(local == DateTime::Earliest() ? local : local.ToUtc());
    fields(name, stored);
    // A missing or null moment leaves the record's own default in place.
    if (!fields.IsReading() || stored.IsNull()) return;

    const auto utc = platform::FromTimestamp(stored);
    // The next line dereferences the result, so it relies on Fail not returning.
    if (!utc) fields.Fail(fmt::format("\"{}\" is not a timestamp", name));
    // Mirrors the exception made on writing: "never" comes back exactly as it was stored.
    local = *utc == DateTime::Earliest() ? *utc : utc->ToLocal();
}

} // namespace

void RemoteShopItem::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Quantity", Quantity);
    fields("ContentId", ContentId);
}

void RemoteShop::Describe(Fields& fields) {
    fields("Id", Id);
    DescribeMoment(fields, "NextRefreshTime", NextRefreshTime);
    fields("ShopItems", ShopItems);
    // A record without this field keeps -1, which stays distinct from a stored 0.
    fields("LayerId", LayerId);
    fields("SoldOutItems", SoldOutItems);
}

void RewardOnlineRewardData::Describe(Fields& fields) {
    fields("Id", Id);
    fields("RewardId", RewardId);
    fields("Claimed", Claimed);
}

void RemoteOnlineReward::Describe(Fields& fields) {
    fields("LayerId", LayerId);
    // Without a stored time, the record keeps the start of the day on which the object was built.
    DescribeMoment(fields, "NextRefreshTime", NextRefreshTime);
    fields("Datas", Datas);
    fields("DurationTime", DurationTime);
}

void RemoteProgressGroup::Describe(Fields& fields) {
    fields("Id", Id);
    fields("PremiumUnlocked", PremiumUnlocked);
    // These four lists start as none, so a missing one stays none without a reset.
    fields("CanClaims", CanClaims);
    fields("Claimeds", Claimeds);
    fields("PremiumCanClaims", PremiumCanClaims);
    fields("PremiumClaimeds", PremiumClaimeds);
}

void RemoteQuest::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Claimed", Claimed);
    fields("Progress", Progress);
}

void RemoteQuestGroup::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Completed", Completed);
    fields("Point", Point);
    fields("LayerId", LayerId);
    DescribeMoment(fields, "NextRefreshTime", NextRefreshTime);
    fields("PointClaimeds", PointClaimeds);
    // Starts as an empty list, so a group without this field reads as having removed nothing,
    // while a missing PointClaimeds reads as none.
    fields("RemovedQuests", RemovedQuests);
    fields("Quests", Quests);
    fields("Removed", Removed);
}

void RemoteItem::Describe(Fields& fields) {
    fields("Id", Id);
    fields("DetailId", DetailId);
    fields("Amount", Amount);
    fields("Locked", Locked);
    // DescribeConverted would turn a missing map into none and so discard the empty map that a new
    // item starts with. Reading therefore skips the call when the field is absent; writing always
    // makes it.
    if (!fields.IsReading() || fields.Has("Stats")) DescribeConverted<StringIntMapConverter>(fields, "Stats", Stats);
}

void RemoteChestKey::Describe(Fields& fields) {
    fields("ChestId", ChestId);
    fields("Amount", Amount);
}

void RemoteInStorePackage::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Active", Active);
    fields("Quantity", Quantity);
    fields("PurchaseCount", PurchaseCount);
    DescribeMoment(fields, "PromotionEndTime", PromotionEndTime);
}

void RemoteStore::Describe(Fields& fields) {
    fields("Id", Id);
    fields("LayerId", LayerId);
    DescribeMoment(fields, "NextRefreshTime", NextRefreshTime);
    fields("Packages", Packages);
}

void RemoteArena::Describe(Fields& fields) {
    fields("Season", Season);
    // Defaults to -1, so an arena record without a claim differs from one that stores 0.
    fields("LeagueClaim", LeagueClaim);
    fields("Premium", Premium);
    fields("Level", Level);
    fields("Exp", Exp);
    DescribeMoment(fields, "NextRefreshTime", NextRefreshTime);
    fields("Claims", Claims);
    fields("PremiumClaims", PremiumClaims);
}

} // namespace kessor::remotedata
