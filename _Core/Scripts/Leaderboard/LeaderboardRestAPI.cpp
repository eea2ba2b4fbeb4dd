#include "_Core/Scripts/Leaderboard/LeaderboardRestAPI.h"

#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Leaderboard/Patience.h"

namespace kessor {
namespace {

constexpr auto kLoadCenterScores = "center";
constexpr auto kLoadTopScores = "top";
constexpr auto kLoadMoreScores = "more";
constexpr auto kLoadScores = "scores";
constexpr auto kLoadRangeScores = "range-scores";
constexpr auto kReportScoreV3 = "report-v3";
constexpr auto kReportScoresV3 = "reports-v3";
constexpr auto kUpdateData = "update";
constexpr auto kUpdateDatas = "update-datas";
constexpr auto kUpdateMeta = "update-meta";
constexpr auto kUpdateMetas = "update-metas";
constexpr auto kUpdateName = "update-name";
constexpr auto kUpdateNames = "update-names";
constexpr auto kRegister = "register";

AppStatic<std::string> url;

const std::string& xxteakey() {
    return GlobalConfig::Ins()->payloadKey;
}

LeaderboardRestAPI::Answer Read(const char* action, std::string leaderboardId, PairList queries) {
    try {
        queries.insert(queries.begin(), {"id", LeaderboardRestAPI::ToServerId(leaderboardId)});
        const std::string address = LeaderboardRestAPI::GetRequestUrl(action);
        co_return co_await WithinPatience(RestAPI::GET<LeaderboardDataInternal>(address, queries));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        co_return LeaderboardDataInternal{.code = -1, .errorMessage = error.what()};
    }
}

Task<> Write(const char* actionForOne, const char* actionForList, BoardIds boards, PairList pairs) {
    try {
        for (std::string& id : boards.ids) id = LeaderboardRestAPI::ToServerId(id);
        const PairList target = boards.isList ? PairList{"ids", boards.ids} : PairList{"id", boards.ids.front()};
        pairs.insert(pairs.begin(), target.begin(), target.end());
        const platform::WebForm form = WebRequestBuilder::BuilFormWithEncryptByKey(xxteakey(), pairs);
        const std::string address = LeaderboardRestAPI::GetRequestUrl(boards.isList ? actionForList : actionForOne);
        co_await WithinPatience(RestAPI::POST(address, form));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace

LeaderboardRestAPI::LeaderboardRestAPI(std::string_view leaderboardName)
    : leaderboardName(fmt::format("{}:{}", GlobalConfig::Ins()->gameId, leaderboardName)) {}

void LeaderboardRestAPI::UpdateURL() {
    *url = GlobalConfig::LeaderboardURL() + "/leaderboard/";
}

std::string LeaderboardRestAPI::GetRequestUrl(std::string_view action) {
    if (url->empty()) UpdateURL();
    return *url + std::string(action);
}

std::string LeaderboardRestAPI::ToServerId(std::string_view leaderboardId) {
    if (leaderboardId.empty() || GlobalConfig::Ins()->gameId.empty()) {
        throw platform::ArgumentError("GameId and LeaderboardId can not be empty");
    }
    return LeaderboardRestAPI(leaderboardId).leaderboardName;
}

LeaderboardRestAPI::Answer LeaderboardRestAPI::LoadCenterScores(const std::string& userId,
                                                                const std::string& leaderboardId, int timeSpan,
                                                                int timeForm, int maxRow) {
    return Read(kLoadCenterScores, leaderboardId,
                {"userId", userId, "timeSpan", timeSpan, "timeForm", timeForm, "maxRow", maxRow});
}

LeaderboardRestAPI::Answer LeaderboardRestAPI::LoadTopScores(const std::string& userId,
                                                             const std::string& leaderboardId, int timeSpan,
                                                             int timeForm, int maxRow) {
    return Read(kLoadTopScores, leaderboardId,
                {"userId", userId, "timeSpan", timeSpan, "timeForm", timeForm, "maxRow", maxRow});
}

LeaderboardRestAPI::Answer LeaderboardRestAPI::LoadMoreScore(const std::string& userId,
                                                             const ScorePageToken& nextPageToken, int timeForm,
                                                             int maxRow) {
    return Read(kLoadMoreScores, nextPageToken.LeaderboardId(),
                {"userId", userId, "timeSpan", static_cast<int>(nextPageToken.Timespan()), "timeForm", timeForm,
                 "fromRow", nextPageToken.MarkedRow, "maxRow", maxRow});
}

LeaderboardRestAPI::Answer LeaderboardRestAPI::LoadScores(const std::string& leaderboardId, int timeSpan, int fromRow,
                                                          int maxRow) {
    return Read(kLoadScores, leaderboardId, {"timeSpan", timeSpan, "fromRow", fromRow, "maxRow", maxRow});
}

LeaderboardRestAPI::Answer LeaderboardRestAPI::LoadScoresByRange(const std::string& /*userId*/,
                                                                 const std::string& leaderboardId,
                                                                 std::uint64_t minScore, std::uint64_t maxScore,
                                                                 int fromRow, int maxRow) {
    return Read(kLoadRangeScores, leaderboardId,
                {"minScore", minScore, "maxScore", maxScore, "fromRow", fromRow, "maxRow", maxRow});
}

Task<> LeaderboardRestAPI::ReportScoreAsync(const std::string& userId, const BoardIds& boards, std::uint64_t score,
                                            const std::string& metadata, bool isOverride) {
    return Write(kReportScoreV3, kReportScoresV3, boards,
                 {"score", score, "userId", userId, "metadata", metadata, "override", isOverride});
}

Task<> LeaderboardRestAPI::UpdateDataAsync(const std::string& userId, const BoardIds& boards,
                                           const std::string& userName, const std::string& metadata) {
    const std::string row = RestAPI::Serialize(LeaderboardScore(userId, userName, 0, metadata));
    return Write(kUpdateData, kUpdateDatas, boards, {"userId", userId, "data", row});
}

Task<> LeaderboardRestAPI::UpdateMetadataAsync(const std::string& userId, const BoardIds& boards,
                                               const std::string& metadata) {
    return Write(kUpdateMeta, kUpdateMetas, boards, {"userId", userId, "metadata", metadata});
}

Task<> LeaderboardRestAPI::UpdateNameAsync(const std::string& userId, const BoardIds& boards,
                                           const std::string& userName) {
    return Write(kUpdateName, kUpdateNames, boards, {"userId", userId, "userName", userName});
}

Task<std::optional<GameIdResult>> LeaderboardRestAPI::RegisterGameID(std::string gameId, std::string applicationId) {
    try {
        const auto form =
            WebRequestBuilder::BuilFormWithEncryptByKey(xxteakey(), {"gameId", gameId, "appId", applicationId});
        co_return co_await WithinPatience(RestAPI::POST<GameIdResult>(GetRequestUrl(kRegister), form));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        co_return std::nullopt;
    }
}

} // namespace kessor
