#pragma once

#include "_Core/Scripts/Leaderboard/LeaderboardRestAPI.h"

namespace kessor {

/// The leaderboard client, on behalf of the current player. A board is asked for once and then served from memory
/// until a score is submitted to it. Nothing here fails because the service did: callers see an empty list, no row, or
/// a board that counts as complete.
///
/// First-page loads give every row loaded so far, and share one request while it is on its way. Next-page loads give
/// only the new rows; wait for one before starting another on the same board.
class Leaderboard {
public:
    using Rows = Task<LeaderboardScores>;
    using Row = Task<std::shared_ptr<LeaderboardScore>>;
    using Entry = std::shared_ptr<LeaderboardData>;

    static constexpr int kMaxRow = 25;

    static Rows LoadTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static Rows LoadLastTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static Task<Entry> GetLeaderboardAsync(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static Rows LoadMoreScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static Rows LoadMoreLastScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static bool HasAllScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                             LeaderboardTimeForm timeForm);

    /// The rows around the player, 21 at most.
    static Rows LoadCenterScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int maxRow);
    static Rows LoadLastCenterScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int maxRow);

    static Rows LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);
    static Rows LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);
    static bool HasAllScoresByRange(const std::string& leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);

    /// The player's row among five centre rows, or null.
    static Row LoadMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static Row LoadMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);

    // These three look at the centre rows of whichever row count was first loaded, on any board.
    static bool HaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    static bool HaveMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
    /// The rank before the latest submission: -1 if the board was never asked for, 0 if the player was never on it.
    static int GetLastRank(const std::string& leaderboardId, LeaderboardTimespan timeSpan);

    /// Not cached.
    static Rows LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex, int limit = 20);

    // Writes change the caches first, and those changes stay when the request fails. A new name or new metadata
    // reaches the player's cached rows of every board's running period.

    static void SubmitScore(const std::string& leaderboardId, std::uint64_t score, bool isOverride = false);
    static Task<> SubmitScoreAsync(const BoardIds& boards, std::uint64_t score, const std::string& metadata = {},
                                   bool isOverride = false);
    /// Metadata and name. This and the next do nothing for empty metadata.
    static Task<> UpdateUserData(const BoardIds& boards, const std::string& metadata);
    static Task<> UpdateMetaData(const BoardIds& boards, const std::string& metadata);
    static Task<> UpdateName(const BoardIds& boards);

    /// The same for a record, or a shared_ptr to one.
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    static Task<> UpdateUserData(const BoardIds& boards, const T& metadata) {
        return UpdateUserData(boards, MetadataText(platform::ToJson(metadata)));
    }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    static Task<> UpdateMetaData(const BoardIds& boards, const T& metadata) {
        return UpdateMetaData(boards, MetadataText(platform::ToJson(metadata)));
    }

private:
    using Cache = OrderedMap<std::string, Entry>;
    using Acceptor = std::function<void(LeaderboardData&, LeaderboardDataInternal)>;

    struct Caches {
        Cache topLeaderboards;
        Cache centerLeaderboards;
        Cache lastTopLeaderboards;
        Cache lastCenterLeaderboards;
        Cache byRangeLeaderboards;
        /// The row counts of the centre loads that have succeeded, oldest first.
        std::vector<int> maxCenterRowCacheds;
    };

    static Cache& TopCache(LeaderboardTimeForm timeForm);
    static Cache& CenterCache(LeaderboardTimeForm timeForm);
    static Entry FirstCenterEntry(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                  LeaderboardTimeForm timeForm);

    static Task<Entry> LoadFirstPage(Entry entry, const char* waitingNote,
                                     std::function<LeaderboardRestAPI::Answer()> request, Acceptor accept);
    static void StartPaging(LeaderboardData& entry, LeaderboardDataInternal answer, const std::string& leaderboardId,
                            LeaderboardTimespan timeSpan);
    static Rows AppendPage(Entry entry, LeaderboardRestAPI::Answer request, bool endIsUnknown);

    static Task<Entry> _LoadTopScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                      LeaderboardTimeForm timeForm);
    static Task<Entry> _LoadLeaderboardCenter(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                              LeaderboardTimeForm timeForm, int maxRow);
    static Rows _LoadMoreScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                LeaderboardTimeForm timeForm);
    static bool _CheckHaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                  LeaderboardTimeForm timeForm);
    static Row _LoadMyScoreAsync(std::string leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm);

    static void RemoveAllCached(const std::string& leaderboardId);
    static void ClearLearderboard(Cache& cache, const std::string& leaderboardId, LeaderboardTimespan timespan,
                                  int maxRow = 0);
    static LeaderboardScores RunningPlayerRows();
    static void UpdateMetadataLocally(const std::string& metadata);
    static void UpdateNameLocally();
    static std::string MetadataText(const JsonValue& metadata);

    static AppStatic<Caches> caches;
};

} // namespace kessor
