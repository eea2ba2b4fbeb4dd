#include "_Core/Scripts/PlayerData/PlayerDataTypes.h"

#include "_Core/Scripts/Boot/LoginSteps.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

namespace kessor {

void RegisterPlayerDataTypes() {
    using platform::Types::Register;
    Register<LocalData>("kessor.LocalData");
    Register<CoreHandler>("kessor.CoreHandler");
    Register<UpdateUserLogin>("kessor.UpdateUserLogin");
    Register<UpdatePostLogin>("kessor.UpdatePostLogin");
    Register<FirestoreUserData>("kessor.remotedata.FirestoreUserData");
    Register<Item>("kessor.Item");

    // A module's simple name is the key of its save entry: renaming one loses the players' data.
    Register<UserData>("kessor.UserData");
    Register<UserCurrency>("kessor.UserCurrency");
    Register<UserInventory>("kessor.UserInventory");
}

} // namespace kessor
