#pragma once

// What a module that is mirrored to the player's cloud document needs.

#include "_Core/Scripts/Backend/RemoteData/FirestoreUserData.h"
#include "_Core/Scripts/Backend/RemoteData/RemotableUserData.h"
#include "_Core/Scripts/PlayerData/LocalData.h"

namespace kessor {

using remotedata::FindRecord;
using remotedata::FirestoreUserData;
using remotedata::OrEmpty;
using remotedata::RemotableUserData;
using remotedata::SetRecord;

} // namespace kessor
