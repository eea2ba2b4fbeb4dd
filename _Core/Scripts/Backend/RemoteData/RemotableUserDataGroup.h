#pragma once

#include "_Core/Scripts/Backend/RemoteData/RemotableUserData.h"
#include "_Core/Scripts/Definitions/BaseUserDataGroup.h"

namespace kessor::remotedata {

/// Base of a grouped module that is mirrored to a cloud document of type T, whatever its `saveLocally` says.
template <class T, class Data, class DataDetail, class Group, class GroupDetail>
using RemotableUserDataGroup = Remotable<T, BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>>;

} // namespace kessor::remotedata
