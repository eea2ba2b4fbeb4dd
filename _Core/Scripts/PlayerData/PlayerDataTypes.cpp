/*
 * Registers the player-data classes with the engine's type registry, each under a fixed string
 * name. LocalData looks up a class's registered name to construct a module on first use, and takes
 * the class's simple name as its cache key and, once encoded, as its entry id. The registration
 * therefore has to run before the first module is loaded, and a new module class needs a line here
 * before LocalData can make it.
 */
#include "_Core/Scripts/PlayerData/PlayerDataTypes.h"

#include "_Core/Scripts/Boot/LoginSteps.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserAchievement.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserRewards.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserSocialData.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"

namespace kessor {

void RegisterPlayerDataTypes() {
    using platform::Types::Register;
    Register<LocalData>("kessor.LocalData");
    Register<CoreHandler>("kessor.CoreHandler");
    Register<UpdateUserLogin>("kessor.UpdateUserLogin");
    Register<UpdatePostLogin>("kessor.UpdatePostLogin");
    Register<FirestoreUserData>("kessor.remotedata.FirestoreUserData");
    // An item kind is named by this same string, so changing it would break the match between the
    // kind and the class its items are made of.
    Register<Item>("kessor.Item");

    // A module's simple name is the key of its save entry: renaming one loses the players' data.
    Register<UserData>("kessor.UserData");
    Register<UserCurrency>("kessor.UserCurrency");
    Register<UserInventory>("kessor.UserInventory");
    Register<UserQuest>("kessor.UserQuest");
    Register<UserAchievement>("kessor.UserAchievement");
    Register<UserRewards>("kessor.UserRewards");
    Register<UserShop>("kessor.UserShop");
    Register<UserStore>("kessor.UserStore");
    Register<UserOnlineReward>("kessor.UserOnlineReward");
    Register<UserProgress>("kessor.UserProgress");
    Register<UserArena>("kessor.UserArena");
    Register<UserGatcha>("kessor.UserGatcha");
    Register<UserTutorial>("kessor.UserTutorial");
    Register<UserSocialData>("kessor.UserSocialData");
}

} // namespace kessor
