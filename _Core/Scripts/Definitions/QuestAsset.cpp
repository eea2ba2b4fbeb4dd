/*
 * Tells Fields how quests, quest groups, their refresh settings, the group kinds and the whole
 * quest table are laid out, and looks up what a layer holds for one group. Each Describe pairs the
 * members with text keys, and a type that has a base lets the base describe its part first. A
 * group passes its refresh settings as one nested value, which then describes itself.
 */
#include "_Core/Scripts/Definitions/QuestAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"

namespace kessor {

void QuestDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("groupId", groupId);
    fields("displayName", displayName);
    fields("description", description);
    fields("icon", icon);
    fields("activeOnLoad", activeOnLoad);
    fields("removeOnClaimed", removeOnClaimed);
    fields("showAlways", showAlways);
    fields("serverId", serverId);
    fields("require", require);
    // `requires` is a keyword since C++20, so the member carries an underscore while the key does
    // not. Both this and `require` are described, whatever `useMultiActions` says.
    fields("requires", requires_);
    fields("useMultiActions", useMultiActions);
    fields("statRequire", statRequire);
    fields("reward", reward);
    fields("activeOnCompleteds", activeOnCompleteds);
    fields("slot", slot);
    fields("point", point);
    fields("pointEnabled", pointEnabled);
    fields("silent", silent);
    fields("isNavigation", isNavigation);
    fields("navigationId", navigationId);
}

void QuestRefreshConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("period", period);
    fields("maxQuest", maxQuest);
}

void QuestGroupDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("refreshConfig", refreshConfig);
    fields("activeOnLoad", activeOnLoad);
    fields("removeOnCompleted", removeOnCompleted);
    fields("layerEnabled", layerEnabled);
    fields("serverId", serverId);
    fields("type", type);
    fields("pointIcon", pointIcon);
    fields("pointEnabled", pointEnabled);
    fields("pointRewardOnly", pointRewardOnly);
    fields("pointAutoClaimed", pointAutoClaimed);
    fields("pointRewards", pointRewards);
    fields("activeOnCompleteds", activeOnCompleteds);
    fields("drawMethod", drawMethod);
    fields("silent", silent);
}

void QuestGroupDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("period", period);
}

// Finds the layer by id, then its entry for the group, and gives null when either is missing. It
// reads no `layerEnabled` switch, so a result does not mean that layers are turned on.
const QuestGroupLayer* QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
    const LayerDetail* layer = GetLayerById(layerId);
    return layer ? FindBy(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

void QuestAsset::Describe(Fields& fields) {
    BaseGroupAsset::Describe(fields);
    fields("layerGroupId", layerGroupId); // unlike the other layered tables, the group comes first
    fields("layerEnabled", layerEnabled);
}

} // namespace kessor
