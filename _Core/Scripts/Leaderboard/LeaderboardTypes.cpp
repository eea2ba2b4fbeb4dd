/*
 * Registers the leaderboard's row, list, animation and game selection components with the
 * platform, each under its class name qualified by the namespace.
 */
#include "_Core/Scripts/Leaderboard/LeaderboardTypes.h"

#include "_Core/Scripts/Leaderboard/IGP/UIGameSelection.h"
#include "_Core/Scripts/Leaderboard/UI/LeaderboardLists.h"
#include "_Core/Scripts/Leaderboard/UI/RankUpAnimController.h"
#include "_Core/Scripts/Leaderboard/UI/UICenterLeaderboard.h"

namespace kessor {

void RegisterLeaderboardTypes() {
    // The names are plain strings, so renaming a class does not change the name it is registered
    // under. PagedLeaderboardList is abstract and cannot be created, so its two concrete lists
    // stand here instead.
    platform::Types::Register<UILeaderboardRecord>("kessor.UILeaderboardRecord");
    platform::Types::Register<UIMyLeaderboardRecord>("kessor.UIMyLeaderboardRecord");
    platform::Types::Register<UITopLeaderboardList>("kessor.UITopLeaderboardList");
    platform::Types::Register<UIRangeLeaderboardList>("kessor.UIRangeLeaderboardList");
    platform::Types::Register<UICenterLeaderboard>("kessor.UICenterLeaderboard");
    platform::Types::Register<UILeaderboardRankUpList>("kessor.UILeaderboardRankUpList");
    platform::Types::Register<RankUpAnimController>("kessor.RankUpAnimController");
    platform::Types::Register<UIGameSelection>("kessor.UIGameSelection");
    platform::Types::Register<UIGameSelectionInfo>("kessor.UIGameSelectionInfo");
    platform::Types::Register<UIGameRankPoint>("kessor.UIGameRankPoint");
}

} // namespace kessor
