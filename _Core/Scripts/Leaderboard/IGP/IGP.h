#pragma once

#include "_Core/Scripts/Leaderboard/GameServiceAPI.h"
#include "_Core/Scripts/Leaderboard/IGP/IGPResourceManager.h"

namespace kessor {

/// In-game promotion: the catalogue of our other games, and their pictures. It stays empty unless the game calls
/// `Init`.
class IGP {
public:
    /// When the catalogue request has ended, well or badly. The pictures are still loading then.
    static inline AppStatic<Event<>> OnFetchDone;

    /// Fetches the catalogue as soon as the cloud services are up.
    static void Init();
    static bool Fetching();
    static const IGPGames& GameSelectionInfos();
    static bool HaveGameSelection() { return GameSelectionInfos().size() > 1; }

    template <class T>
    static Task<T> Get(const std::string& request) {
        return GameServiceAPI::Get<T>("/igp/" + request);
    }

    /// A failure is logged, and leaves the catalogue as it was.
    static Task<> GetGameSelectionAsync();
    /// One game after another. A game whose banner is stored and fresh is skipped, icon and all.
    static Task<> PrecacheResources();

    /// Both keep what they get in memory for the rest of the run.
    static IGPResourceManager::Picture GetGameImageAsync(const IGPGameInfo& game);
    static IGPResourceManager::Picture GetGameIconAsync(const IGPGameInfo& game);

    static void OpenStore(const IGPGameInfo& game);
};

} // namespace kessor
