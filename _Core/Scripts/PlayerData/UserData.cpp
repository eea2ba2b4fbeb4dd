/*
 * Holds the player's profile, switches, stats, attributes, times and features, and gives static
 * access to them. Loading fills in what the save lacks and then binds the authored definitions to
 * their records; a stat or attribute without a definition stays in the save but can't be found.
 * Stats live in two maps, plain and masked, and lookups try the plain one first. Changes to stats
 * and attributes go through Announce, on which other modules such as UserArena rely to follow a
 * stat.
 */
#include "_Core/Scripts/PlayerData/UserData.h"

#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/StatData.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"
#include "_Core/Scripts/Foundation/StringExt.h"

#include <algorithm>

namespace kessor {
namespace {

// The name map holds bare pointers to records that the id maps own, so a record must not be
// replaced or removed once it is bound.
template <class Record, class Definition>
void Bind(Record& record, const Definition& definition, OrderedMap<std::string, Record*>& byName) {
    record.id = definition.id;
    record.name = definition.name;
    record.sync = definition.sync;
    byName.Set(definition.name, &record);
}

// An id wins over a name when the key has one. An authored definition with an empty name would
// leave its record out of reach by id, because the empty name marks a record as unbound.
template <class Record>
Record* FindBound(PropertyKey key, const OrderedMap<int, std::shared_ptr<Record>>& byId,
                  const OrderedMap<std::string, Record*>& byName) {
    if (!key.id) return byName.GetOr(key.name);
    const auto* record = byId.Find(*key.id);
    return record && !(*record)->name.empty() ? record->get() : nullptr; // only a bound record has a name
}

} // namespace

void UserData::Describe(Fields& fields) {
    fields("profileId", profileId);
    fields("musicOn", musicOn);
    fields("sfxOn", sfxOn);
    fields("hapticOn", hapticOn);
    fields("linked", linked);
    fields("loginDay", loginDay);
    fields("lifeTime", lifeTime);
    fields("nextDay", nextDay);
    fields("stats", stats);
    fields("safeStats", safeStats);
    fields("attrs", attrs);
    fields("times", times);
    fields("features", features);
}

void UserData::OnInit() {
    BaseUserData::OnInit();
    musicOn = sfxOn = hapticOn = true;
}

// The order matters: the later steps read propertyDefs, and BindDefinitions expects a record for
// each authored stat and attribute, which AddMissingProperties provides.
void UserData::OnLoad() {
    propertyDefs = &UserPropertyAsset::Ins()->properties;
    AddMissingProperties();
    ReconcileFeatures();
    BindDefinitions();
    StartMirror();
}

void UserData::AddMissingProperties() {
    for (const auto& stat : propertyDefs->stats) {
        if (stat->safe) {
            // Only the map of the stat's present kind is checked. A stat that was plain in the
            // save and is now authored as safe starts again from initValue, while its old record
            // stays unbound in stats.
            if (!safeStats.Contains(stat->id)) safeStats.Add(stat->id, std::make_shared<SafeStatData>(stat->initValue));
        } else if (!stats.Contains(stat->id)) {
            stats.Add(stat->id, std::make_shared<StatData>(stat->initValue));
        }
    }
    for (const auto& attribute : propertyDefs->attributes) {
        // An ObjectTemplate attribute gets no record; Attr reads its value straight from the
        // definition.
        if (attribute->type == AttributeType::ObjectTemplate || attrs.Contains(attribute->id)) continue;
        attrs.Add(attribute->id, std::make_shared<AttributeData>(attribute->initValue));
    }
    for (const auto& time : propertyDefs->times) {
        if (!times.Contains(time->id)) times.Add(time->id, std::make_shared<SynchronizableTime>(time->id));
    }
}

void UserData::ReconcileFeatures() {
    // Unlike stats, features without a configuration are dropped from the save, so one that is
    // authored again later starts anew.
    std::erase_if(features, [](const auto& feature) { return !platform::Deref(feature).Config(); });
    for (const auto& config : GameDefinitionAsset::Ins()->features) {
        if (!FindFeature(config->id)) features.push_back(std::make_shared<Feature>(*config));
    }
}

void UserData::BindDefinitions() {
    for (const auto& stat : propertyDefs->stats) {
        if (stat->safe) {
            Bind(platform::Deref(safeStats.At(stat->id)), *stat, nameSafeStatMap);
        } else {
            Bind(platform::Deref(stats.At(stat->id)), *stat, nameStatMap);
        }
    }
    for (const auto& attribute : propertyDefs->attributes) {
        if (attribute->type == AttributeType::ObjectTemplate) continue;
        Bind(platform::Deref(attrs.At(attribute->id)), *attribute, nameAttrMap);
    }
}

StatData* UserData::FindStat(PropertyKey key) const {
    return FindBound(key, stats, nameStatMap);
}

SafeStatData* UserData::FindSafeStat(PropertyKey key) const {
    return FindBound(key, safeStats, nameSafeStatMap);
}

AttributeData* UserData::FindAttr(PropertyKey key) const {
    return FindBound(key, attrs, nameAttrMap);
}

std::shared_ptr<Feature> UserData::FindFeature(int featureId) const {
    const auto found = std::ranges::find(features, featureId, &Feature::Id);
    return found == features.end() ? nullptr : *found;
}

// Observers can follow a record by its id as text or by its name. Both scopes are notified before
// the event's listeners run.
template <class Record>
void UserData::Announce(const Record& record, const Event<const Record&>& event) {
    DirtyAndNotify(platform::ToText(record.id), record.name);
    event.Raise(record);
}

bool UserData::HaveStat(PropertyKey stat) {
    return Ins()->FindStat(stat) || Ins()->FindSafeStat(stat);
}

StatValue UserData::Stat(PropertyKey stat) {
    if (const StatData* plain = Ins()->FindStat(stat)) return plain->value;
    if (const SafeStatData* masked = Ins()->FindSafeStat(stat)) return masked->value.Value();
    // An unknown stat gives a default value and no error; HaveStat tells the two cases apart.
    return {};
}

std::string UserData::GetStatName(int id) {
    if (const StatData* plain = Ins()->FindStat(id)) return plain->name;
    if (const SafeStatData* masked = Ins()->FindSafeStat(id)) return masked->name;
    return "N/A";
}

// Announces even if the value is unchanged, so handlers must cope with a change of nothing. The
// result is false only for an unknown stat.
bool UserData::SetStat(PropertyKey stat, StatValue value) {
    UserData& profile = *Ins();
    if (StatData* plain = profile.FindStat(stat)) {
        plain->value = value;
        profile.Announce(*plain, profile.onStatUpdated);
        return true;
    }
    if (SafeStatData* masked = profile.FindSafeStat(stat)) {
        // Masked stats hold whole numbers. The conversion comes first, so a value that can't be
        // converted raises its error before anything is changed or announced.
        masked->value.SetValue(static_cast<int>(value));
        profile.Announce(*masked, profile.onSafeStatUpdated);
        return true;
    }
    return false;
}

bool UserData::AddStat(PropertyKey stat, StatValue value) {
    // The check comes first so that the default value of an unknown stat never enters the sum.
    return HaveStat(stat) && SetStat(stat, Stat(stat) + value);
}

AttributeValue UserData::Attr(PropertyKey attribute) {
    if (const AttributeData* data = Ins()->FindAttr(attribute)) return *data;
    const UserPropertyDefinition& schema = platform::Deref(Ins()->propertyDefs);
    const auto* definition = attribute.id ? schema.FindAttribute(*attribute.id) : schema.FindAttribute(attribute.name);
    // An attribute without a record is either an ObjectTemplate, answered with its authored value,
    // or unknown, answered with an empty one.
    return definition && definition->type == AttributeType::ObjectTemplate ? definition->initValue : AttributeValue();
}

// An attribute without a record, which includes each ObjectTemplate, is passed over silently.
void UserData::SetAttr(PropertyKey attribute, std::string text) {
    if (AttributeData* data = Ins()->FindAttr(attribute)) {
        data->SetValue(std::move(text));
        Ins()->Announce(*data, Ins()->onAttributeUpdated);
    }
}

void UserData::SetAttr(PropertyKey attribute, std::shared_ptr<platform::Sprite> image) {
    if (AttributeData* data = Ins()->FindAttr(attribute)) {
        data->SetValue(std::move(image));
        Ins()->Announce(*data, Ins()->onAttributeUpdated);
    }
}

// The caller names the switch by its member pointer. The change is marked for saving, but no
// observer is notified.
void UserData::SetSwitch(bool UserData::* field, bool on) {
    *Ins().*field = on;
    Ins()->dirty = true;
}

void UserData::SetProfileId(std::string value) {
    Ins()->profileId = std::move(value);
    Ins()->DirtyAndNotify(kProfile);
}

std::string UserData::FakeId() {
    return GlobalConfig::FakeUserId();
}

std::string UserData::DrawProfileId() {
    return StringExt::RandomAlphabetWithNumber(6);
}

void UserData::CreateOfflineUserIdIfNotExists() {
    // An existing user id is kept together with its profile id, so repeated calls change nothing.
    if (!UserId().empty()) return;
    SetUserId(Random::Guid());
    SetProfileId(DrawProfileId());
}

Task<bool> UserData::UpdateLogin() {
    const DateTime due = co_await nextDay.GetTime(UserId());
    if (due > DateTime::Now()) {
        // A further login on a day already counted still raises the event, with false.
        onLogin.Raise(false);
        co_return false;
    }
    // Whole days missed since the login day fell due. If it was due at the start of the 10th, a
    // login on the 13th gives 3 and one on the 10th gives 0.
    offDay = std::max((DateTime::Today() - due).Days(), 0);
    firstLoginDay = true;
    loginDay = platform::SaturatingAdd(loginDay, 1);
    dirty = true;
    // Raised after the counters are set, so listeners already see the new loginDay and offDay, but
    // before the next due time is stored.
    onLogin.Raise(true);
    co_await nextDay.UpdateTimeByDay(UserId(), 1);
    dirty = true; // a save in between holds the old moment, which would count the day again
    co_return true;
}

} // namespace kessor
