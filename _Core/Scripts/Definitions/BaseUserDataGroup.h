#pragma once

#include "_Core/Scripts/Definitions/BaseDataGroup.h"
#include "_Core/Scripts/PlayerData/BaseUserData.h"

namespace kessor {

/// A collection that is a player-data module of its own.
template <class Data, class DataDetail, class Group, class GroupDetail>
using BaseUserDataGroup = DataCollection<BaseUserData, Data, DataDetail, Group, GroupDetail>;

} // namespace kessor
