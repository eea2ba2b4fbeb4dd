/*
 * Keeps the remote profile document in step with the local one. StartMirror ties the login, stat
 * and attribute events to small functions that queue the changed field, while the two remote
 * callbacks reconcile the whole profile at once. Plain and masked stats share the document's Stats
 * map, keyed by the id as text. Stats and attributes not marked for sync are left out in both
 * directions.
 */
#include "_Core/Scripts/Definitions/StatData.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

// Only text can be mirrored, so an attribute of another type stays out even when its sync flag is
// set.
bool IsSynced(const AttributeData& attribute) {
    return attribute.sync && attribute.type == AttributeType::String;
}

void MirrorStat(FirestoreUserData& document, const StatData& stat) {
    if (stat.sync) document.AddRequest("Stats", stat.id, stat.value.AsDouble());
}

void MirrorSafeStat(FirestoreUserData& document, const SafeStatData& stat) {
    if (stat.sync) document.AddRequest("Stats", stat.id, static_cast<double>(stat.value.Value()));
}

void MirrorAttribute(FirestoreUserData& document, const AttributeData& attribute) {
    if (IsSynced(attribute)) document.AddRequest("Attributes", attribute.id, attribute.text);
}

// Compares keys, not values: with local {1: 5, 2: 7} and remote {1: 9}, only key 2 is queued and
// the remote 9 stands.
template <class Map>
void QueueMissing(FirestoreUserData& document, std::string_view field, const Map& local, const Map& remote) {
    for (const auto& [key, value] : local) {
        if (!remote.Contains(key)) document.AddRequest(field, key, value);
    }
}

} // namespace

void UserData::StartMirror() {
    Mirror(onLogin, [this](FirestoreUserData& document, bool newDay) {
        if (newDay) MirrorLoginDay(document);
    });
    Mirror(onStatUpdated, &MirrorStat);
    Mirror(onSafeStatUpdated, &MirrorSafeStat);
    Mirror(onAttributeUpdated, &MirrorAttribute);
}

void UserData::MirrorLoginDay(FirestoreUserData& document) const {
    document.LoginDay = loginDay;
    document.AddRequest("LoginDay", loginDay);
}

OrderedMap<std::string, double> UserData::SyncedStats() const {
    OrderedMap<std::string, double> values;
    for (const auto& [name, stat] : nameStatMap) {
        if (stat->sync) values.Set(platform::ToText(stat->id), stat->value.AsDouble());
    }
    for (const auto& [name, stat] : nameSafeStatMap) {
        if (stat->sync) values.Set(platform::ToText(stat->id), stat->value.Value());
    }
    return values;
}

OrderedMap<std::string, std::string> UserData::SyncedAttributes() const {
    OrderedMap<std::string, std::string> texts;
    for (const auto& [name, attribute] : nameAttrMap) {
        if (IsSynced(*attribute)) texts.Set(platform::ToText(attribute->id), attribute->text);
    }
    return texts;
}

void UserData::OnRemoteDataSync(FirestoreUserData& document) {
    // A document that lacks either map is treated as new.
    if (!document.Stats || !document.Attributes) return OnRemoteDataCreated(document);

    SetProfileId(document.ProfileId);
    loginDay = document.LoginDay;

    for (const auto& [key, value] : *document.Stats) {
        const auto id = platform::ParseInt(key);
        if (!id) continue;
        const int whole = platform::Saturate<int>(value);
        // An Int stat stays Int whatever number arrives, and a number beyond the range of int is
        // clamped. Assigning the field directly skips onStatUpdated, so the received value isn't
        // queued straight back.
        if (StatData* plain = FindStat(*id); plain && plain->sync) {
            plain->value = plain->value.type() == StatValueType::Int ? StatValue(whole) : static_cast<float>(value);
        } else if (SafeStatData* masked = FindSafeStat(*id); masked && masked->sync) {
            masked->value.SetValue(whole);
        }
    }
    QueueMissing(document, "Stats", SyncedStats(), *document.Stats);

    for (const auto& [key, text] : *document.Attributes) {
        const auto id = platform::ParseInt(key);
        if (AttributeData* attribute = id ? FindAttr(*id) : nullptr; attribute && IsSynced(*attribute)) {
            attribute->text = text;
        }
    }
    QueueMissing(document, "Attributes", SyncedAttributes(), *document.Attributes);
}

void UserData::OnRemoteDataCreated(FirestoreUserData& document) {
    // The id is set first because the document and the request both copy it from the member.
    SetProfileId(DrawProfileId());
    document.ProfileId = profileId;
    document.AddRequest("ProfileId", profileId);
    MirrorLoginDay(document);
    // Filling the maps here, even with nothing in them, keeps a later sync of this document from
    // taking it for new.
    document.Stats = SyncedStats();
    document.AddRequests("Stats", *document.Stats);
    document.Attributes = SyncedAttributes();
    document.AddRequests("Attributes", *document.Attributes);
}

} // namespace kessor
