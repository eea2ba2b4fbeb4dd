/*
 * Lists the fields of achievements and their groups for `Fields`, each after those of the base
 * record. The two lists share their names, except that only an achievement has `groupId` and
 * `require`.
 */
#include "_Core/Scripts/Definitions/AchievementAsset.h"

#include "Platform/Graphics/Sprite.h"

namespace kessor {

void AchievementDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("groupId", groupId);
    fields("priority", priority);
    fields("description", description);
    fields("icon", icon);
    fields("removeOnClaimed", removeOnClaimed);
    fields("reward", reward);
    fields("require", require);
}

void AchievementGroupDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("priority", priority);
    fields("description", description);
    fields("icon", icon);
    fields("removeOnClaimed", removeOnClaimed);
    fields("reward", reward);
}

} // namespace kessor
