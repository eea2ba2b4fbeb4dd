#pragma once

#include "_Core/Scripts/Base/BaseObjectDefinition.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

/// The properties of the player's profile.
struct UserPropertyDefinition : BaseObjectDefinition {
    static constexpr const char* kVip = "Vip";
    static constexpr const char* kName = "Name";
    static constexpr const char* kUserId = "UserId";
    static constexpr const char* kLanguage = "Language";

    using BaseObjectDefinition::BaseObjectDefinition;

    /// For authoring: adds the built-in properties to a definition that has no stats, and says whether it did.
    bool Init();
};

/// Holds the schema of the player's profile.
class UserPropertyAsset final : public SingletonScriptObject<UserPropertyAsset> {
public:
    /// Remembers its answer, also a miss.
    const StatDefinition* FindStat(int statId) const;
    const StatDefinition* FindStat(std::string_view statName) const { return properties.FindStat(statName); }
    void Describe(Fields& fields) override;

    UserPropertyDefinition properties;

private:
    mutable OrderedMap<int, const StatDefinition*> stats;
};

/// A group of records that belong to one of the player's stats. It has that stat's id and name.
class StatGroup : public BaseData {
public:
    StatGroup() = default;
    explicit StatGroup(const ::StatDefinition& stat);

    const ::StatDefinition* StatDefinition() const;
    void Describe(Fields& fields) override;

    int statId = 0;
};

} // namespace kessor
