#pragma once

#include "_Core/Scripts/Definitions/StatValue.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/ProfileRecords.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SafeStatData;
struct StatData;

namespace kessor {

struct UserPropertyDefinition;

/// Names a stat or an attribute in a call, by its id or by its name.
struct PropertyKey {
    template <std::convertible_to<int> Id>
    PropertyKey(const Id& propertyId) : id(propertyId) {}
    PropertyKey(std::string_view propertyName) : name(propertyName) {}
    PropertyKey(const std::string& propertyName) : name(propertyName) {}
    PropertyKey(const char* propertyName) : name(propertyName) {}

    std::optional<int> id;
    std::string_view name;
};

/// The player's profile: stats, attributes, timers and features as the definitions declare them, with the account's
/// ids, the sound switches and the login days. A change of a stat or an attribute notifies the scope of its id and
/// that of its name. A stored value whose definition is gone stays in the save, but can't be reached.
class UserData final : public RemotableUserData<FirestoreUserData> {
public:
    /// The scope of the profile id.
    static constexpr char kProfile[] = "Profile";

    static Ref<UserData> Ins() { return LocalData::Get<UserData>(); }

    static bool HaveStat(PropertyKey stat);
    /// Int 0 for an unknown stat.
    static StatValue Stat(PropertyKey stat);
    /// "N/A" for an unknown stat.
    static std::string GetStatName(int id);
    /// Both give false for an unknown stat. A masked stat takes only Int values.
    static bool SetStat(PropertyKey stat, StatValue value);
    static bool AddStat(PropertyKey stat, StatValue value);

    /// Empty for an unknown attribute. A template attribute always has its authored value.
    static AttributeValue Attr(PropertyKey attribute);
    static void SetAttr(PropertyKey attribute, std::string text);
    static void SetAttr(PropertyKey attribute, std::shared_ptr<platform::Sprite> image);

    static std::shared_ptr<SynchronizableTime> Time(int id) { return Ins()->times.GetOr(id); }

    const std::vector<std::shared_ptr<Feature>>& Features() const { return features; }
    std::shared_ptr<Feature> FindFeature(int featureId) const;

    static std::string UserId() { return Attr("UserId").AsString(); }
    static void SetUserId(std::string value) { SetAttr("UserId", std::move(value)); }
    static std::string UserName() { return Attr("Name").AsString(); }
    static void SetUserName(std::string value) { SetAttr("Name", std::move(value)); }
    static std::string Language() { return Attr("Language").AsString(); }
    static void SetLanguage(std::string value) { SetAttr("Language", std::move(value)); }
    /// The short id that other players see.
    static std::string ProfileId() { return Ins()->profileId; }
    static void SetProfileId(std::string value);
    static void CreateOfflineUserIdIfNotExists();

    /// Whether the account is linked to a sign-in provider.
    static bool Linked() { return Ins()->linked; }
    static void SetLinked(bool on) { SetSwitch(&UserData::linked, on); }
    static bool MusicOn() { return Ins()->musicOn; }
    static void SetMusicOn(bool on) { SetSwitch(&UserData::musicOn, on); }
    static bool SfxOn() { return Ins()->sfxOn; }
    static void SetSfxOn(bool on) { SetSwitch(&UserData::sfxOn, on); }
    static bool HapticOn() { return Ins()->hapticOn; }
    static void SetHapticOn(bool on) { SetSwitch(&UserData::hapticOn, on); }

    static int LoginDay() { return Ins()->loginDay; }
    /// Whether this run has counted a new login day, and how many whole days were missed before the latest.
    static bool FirstLoginDay() { return Ins()->firstLoginDay; }
    static int OfflineDay() { return Ins()->offDay; }
    static DateTime NextDay() { return Ins()->nextDay.LocalTime(); }
    static float SecondsForNextDay() { return static_cast<float>(Ins()->nextDay.DiffSeconds()); }
    /// Counts a new login day if one has begun, and says whether it did.
    Task<bool> UpdateLogin();

    void Describe(Fields& fields) override;

    /// Seconds of real play time. The core hub adds to it without marking the module dirty.
    double lifeTime = 0;

    /// The argument says whether a new day was counted.
    Event<bool> onLogin;
    Event<const StatData&> onStatUpdated;
    Event<const SafeStatData&> onSafeStatUpdated;
    Event<const AttributeData&> onAttributeUpdated;

private:
    static constexpr int kNextDayTimerId = 1;

    static std::string FakeId();
    static std::string DrawProfileId();
    static void SetSwitch(bool UserData::* field, bool on);

    void OnInit() override;
    void OnLoad() override;
    void AddMissingProperties();
    void ReconcileFeatures();
    void BindDefinitions();

    StatData* FindStat(PropertyKey key) const;
    SafeStatData* FindSafeStat(PropertyKey key) const;
    AttributeData* FindAttr(PropertyKey key) const;
    template <class Record>
    void Announce(const Record& record, const Event<const Record&>& event);

    void StartMirror();
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void MirrorLoginDay(FirestoreUserData& document) const;
    OrderedMap<std::string, double> SyncedStats() const;
    OrderedMap<std::string, std::string> SyncedAttributes() const;

    std::string profileId;
    bool musicOn = false;
    bool sfxOn = false;
    bool hapticOn = false;
    bool linked = false;
    int loginDay = 0;
    SynchronizableTime nextDay{kNextDayTimerId};
    OrderedMap<int, std::shared_ptr<StatData>> stats;
    OrderedMap<int, std::shared_ptr<SafeStatData>> safeStats;
    OrderedMap<int, std::shared_ptr<AttributeData>> attrs;
    OrderedMap<int, std::shared_ptr<SynchronizableTime>> times;
    std::vector<std::shared_ptr<Feature>> features;

    bool firstLoginDay = false;
    int offDay = 0;
    const UserPropertyDefinition* propertyDefs = nullptr;
    OrderedMap<std::string, StatData*> nameStatMap;
    OrderedMap<std::string, SafeStatData*> nameSafeStatMap;
    OrderedMap<std::string, AttributeData*> nameAttrMap;
};

} // namespace kessor
