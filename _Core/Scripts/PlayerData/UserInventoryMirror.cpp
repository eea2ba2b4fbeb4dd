/*
 * Keeps the player's items and chest keys in step with the Firestore document, in both directions.
 * Outgoing, StartMirror ties the inventory's events to functions that write a fresh record into
 * the document and queue a request with it. Incoming, OnRemoteDataSync copies the document's
 * values into the inventory, or fills the document from the inventory when it has no item map.
 */
#include "_Core/Scripts/PlayerData/UserInventory.h"

namespace kessor {

remotedata::RemoteItem::RemoteItem(const Item& item)
    : Id(item.Id()), DetailId(item.DetailId()), Amount(item.Amount()), Locked(item.Locked()) {
    for (const auto& [statId, value] : item.Stats()) SetRecord(Stats, statId, value.AsInt());
}

remotedata::RemoteChestKey::RemoteChestKey(const ChestKey& key) : ChestId(key.ChestId()), Amount(key.Amount()) {}

namespace {

using remotedata::OrEmpty;
using remotedata::RemoteChestKey;
using remotedata::RemoteItem;

void MirrorNewItem(FirestoreUserData& document, const Item& item) {
    document.AddRequest("Items", item.Id(), SetRecord(document.Items, item.Id(), RemoteItem(item)));
}

void MirrorItem(FirestoreUserData& document, const Item& item) {
    RemoteItem record(item);
    // Stats that only the document knows, perhaps from another version of the game, stay in it.
    if (const RemoteItem* held = FindRecord(document.Items, item.Id())) {
        for (const auto& [key, value] : OrEmpty(held->Stats)) {
            if (!record.Stats->Contains(key)) record.Stats->Add(key, value);
        }
    }
    document.AddRequest("Items", item.Id(), SetRecord(document.Items, item.Id(), record));
}

void MirrorKey(FirestoreUserData& document, const ChestKey& key, int /*diff*/) {
    document.AddRequest("ChestKeys", key.ChestId(), SetRecord(document.ChestKeys, key.ChestId(), RemoteChestKey(key)));
}

} // namespace

void UserInventory::StartMirror() {
    Mirror(onItemCreated, &MirrorNewItem);
    Mirror(onItemUpdated, &MirrorItem);
    Mirror(OnChestKeyUpdated, &MirrorKey);
}

void UserInventory::OnRemoteDataCreated(FirestoreUserData& document) {
    // Replaces any map already held, and leaves one even for an empty inventory, so that a later
    // sync does not take the document for a new one.
    document.Items.emplace();
    for (const auto& [id, item] : items) SetRecord(document.Items, id, RemoteItem(*item));
    document.ChestKeys.emplace();
    for (const auto& [id, key] : chestKeys) SetRecord(document.ChestKeys, id, RemoteChestKey(*key));
    document.AddRequest("Items", document.Items);
    document.AddRequest("ChestKeys", document.ChestKeys);
}

void UserInventory::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Items) return OnRemoteDataCreated(document);

    for (const auto& [key, remote] : *document.Items) {
        // An id that the inventory does not hold is skipped, while a missing chest key is created
        // below.
        if (const auto item = items.GetOr(remote.Id)) TakeOver(remote, *item);
    }
    for (const auto& [key, remote] : OrEmpty(document.ChestKeys)) {
        if (!chestKeys.Contains(remote.ChestId)) dirty = true;
        FindOrCreateChestKey(remote.ChestId)->SetAmount(remote.Amount);
    }
}

void UserInventory::TakeOver(const RemoteItem& remote, Item& item) {
    item.safeAmount.emplace(remote.Amount);
    item.locked = remote.Locked;
    for (const auto& [key, value] : OrEmpty(remote.Stats)) {
        // A key that is no number, or a stat that the item lacks, changes nothing here; MirrorItem
        // keeps such entries in the document.
        const auto statId = platform::ParseInt(key);
        StatValue* stat = statId ? item.stats.Find(*statId) : nullptr;
        // The document holds whole numbers only, so a float that agrees with it keeps its fraction.
        if (!stat || stat->AsInt() == value) continue;
        *stat = stat->type() == StatValueType::Float ? StatValue(static_cast<float>(value)) : StatValue(value);
    }
}

} // namespace kessor
