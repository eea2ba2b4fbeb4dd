#pragma once

#include "_Core/Scripts/Leaderboard/LeaderboardRecords.h"

namespace kessor {

/// One board, or a list of them; the service has a separate action for each form. It is a type of its own because a
/// braced pair of literals would otherwise be taken for a string.
class BoardIds {
public:
    BoardIds(std::string id) : ids{std::move(id)} {}
    BoardIds(const char* id) : ids{id} {}
    BoardIds(std::vector<std::string> list) : ids(std::move(list)), isList(true) {}
    BoardIds(std::initializer_list<std::string> list) : ids(list), isList(true) {}

    std::vector<std::string> ids;
    bool isList = false;
};

/// The leaderboard service's actions. None fails towards its caller: a failure is logged, and then a read answers with
/// code -1 and a write simply completes. Writes travel as encrypted forms.
class LeaderboardRestAPI {
public:
    using Answer = Task<LeaderboardDataInternal>;

    explicit LeaderboardRestAPI(std::string_view leaderboardName);

    /// The address is read from the launch profile on first use, and again by this.
    static void UpdateURL();
    static std::string GetRequestUrl(std::string_view action);
    /// The game's id, a colon and the board's. Raises ArgumentError when either is empty.
    static std::string ToServerId(std::string_view leaderboardId);

    static Answer LoadCenterScores(const std::string& userId, const std::string& leaderboardId, int timeSpan,
                                   int timeForm, int maxRow);
    static Answer LoadTopScores(const std::string& userId, const std::string& leaderboardId, int timeSpan, int timeForm,
                                int maxRow);
    static Answer LoadMoreScore(const std::string& userId, const ScorePageToken& nextPageToken, int timeForm,
                                int maxRow);
    static Answer LoadScores(const std::string& leaderboardId, int timeSpan, int fromRow, int maxRow);
    /// The player's id is not sent.
    static Answer LoadScoresByRange(const std::string& userId, const std::string& leaderboardId, std::uint64_t minScore,
                                    std::uint64_t maxScore, int fromRow, int maxRow);

    static Task<> ReportScoreAsync(const std::string& userId, const BoardIds& boards, std::uint64_t score,
                                   const std::string& metadata, bool isOverride = false);
    static Task<> UpdateDataAsync(const std::string& userId, const BoardIds& boards, const std::string& userName,
                                  const std::string& metadata);
    static Task<> UpdateMetadataAsync(const std::string& userId, const BoardIds& boards, const std::string& metadata);
    static Task<> UpdateNameAsync(const std::string& userId, const BoardIds& boards, const std::string& userName);

    /// None when the request failed.
    static Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId);

    const std::string leaderboardName;
};

} // namespace kessor
