/*
 * Sets up the built-in profile properties and resolves stats by id for the stat groups, which
 * store only the id and ask the singleton asset for the definition.
 */
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

namespace kessor {

bool UserPropertyDefinition::Init() {
    if (!stats.empty()) return false;

    StatDefinition& vip = *stats.emplace_back(std::make_shared<StatDefinition>(kVip));
    vip.displayName = kVip;
    vip.safe = true;
    vip.deletable = false;

    // The returned reference stays good while the list grows, because the list holds shared
    // pointers and not the attributes themselves.
    const auto addText = [this](const char* attributeName) -> AttributeDefinition& {
        auto& attribute =
            *attributes.emplace_back(std::make_shared<AttributeDefinition>(attributeName, AttributeType::String));
        attribute.displayName = attributeName;
        attribute.deletable = false;
        return attribute;
    };
    addText(kUserId).sync = false;
    addText(kName);
    addText(kLanguage).initValue = "English";

    DoDeserialize();
    return true;
}

const StatDefinition* UserPropertyAsset::FindStat(int statId) const {
    // Find points to the remembered entry, which may itself hold null: that is a stat already
    // searched for and not found.
    if (const auto* known = stats.Find(statId)) return *known;
    return stats.Set(statId, properties.FindStat(statId));
}

void UserPropertyAsset::Describe(Fields& fields) {
    fields("properties", properties);
}

// The record's own id is the stat's id too, so a new group is found under the same number by
// either.
StatGroup::StatGroup(const ::StatDefinition& stat) : statId(stat.id) {
    id = stat.id;
    name = stat.name;
}

const StatDefinition* StatGroup::StatDefinition() const {
    return UserPropertyAsset::Ins()->FindStat(statId);
}

void StatGroup::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("statId", statId);
}

} // namespace kessor
