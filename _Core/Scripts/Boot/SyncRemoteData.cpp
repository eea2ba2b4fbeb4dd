/*
 * Fetches the player's cloud document during the boot. OnStep sets the document factory and gives
 * each mirrored module its remote updater; after a short delay DoSyncRemoteData fetches the
 * document for the current user id, so the step that settles this id has to come first. With
 * remote storage switched off, the step completes without doing any of this.
 */
#include "_Core/Scripts/Boot/SyncRemoteData.h"

#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"

namespace kessor {
namespace {

using remotedata::RemoteDataManager;

constexpr double kFetchDelay = 0.2;

template <class... Modules>
struct ModuleList {
    // The comma fold calls the modules from left to right, so the order of the list below is the
    // order of binding.
    static void Bind() { (Modules::Ins()->CreateRemoteUpdater(), ...); }
    static void Unbind() { (Modules::Ins()->DropRemoteUpdater(), ...); }
};

// Their hooks run in this order; quests and the arena read the stats that UserData has taken over.
using MirroredModules = ModuleList<UserCurrency, UserData, UserProgress, UserInventory, UserQuest, UserShop,
                                   UserOnlineReward, UserArena, UserStore, UserTutorial>;

} // namespace

void SyncRemoteData::Describe(Fields& fields) {
    BootStep::Describe(fields);
    fields("userCollectionName", userCollectionName);
}

void SyncRemoteData::OnStep() {
    if (!GlobalConfig::StoreRemoteData()) return Complete();
    if (userCollectionName.empty()) userCollectionName = kDefaultCollection;
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<remotedata::Firestore>());
    // Bound before the fetch, so that the updaters are in place when the document arrives.
    MirroredModules::Bind();
    CallAfter(RealSeconds(kFetchDelay), this, [this] { DoSyncRemoteData(); });
}

Task<> SyncRemoteData::DoSyncRemoteData() {
    const auto fetch = RemoteDataManager::GetOrCreate<FirestoreUserData>(userCollectionName, UserData::UserId());
    try {
        co_await fetch;
    } catch (...) {
        Log::Failure(std::current_exception());
    }
    // Handled after the catch block, because co_await may not stand inside one. The updaters are
    // dropped first: a cancelled step runs OnStep again, which binds them anew.
    if (fetch.HasFailed()) {
        MirroredModules::Unbind();
        RemoteDataManager::CleanUp();
        // Offline, the boot waits here and tries again when the connection returns; online, it
        // goes on without the fetched document.
        if (!co_await InternetConnectionWatcher::CheckInternet()) co_return Cancel();
    }
    Complete();
}

} // namespace kessor
