#pragma once

#include "_Core/Scripts/Engine.h"

#include <any>

namespace kessor {

/// The service knows these by number, so Monthly stays before Weekly.
enum class LeaderboardTimespan { Daily, Monthly, Weekly, AllTime };
ENUM_NAMES(LeaderboardTimespan, Daily, Monthly, Weekly, AllTime)

/// The running period, or the one that ended last.
enum class LeaderboardTimeForm { Current, Last };
ENUM_NAMES(LeaderboardTimeForm, Current, Last)

enum class PageDirection { Forward = 1, Backward = 2 };

/// One row of a board. Lists share their rows, so a change to one shows everywhere.
class LeaderboardScore {
public:
    LeaderboardScore() = default;
    LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata)
        : userId(std::move(userId)), userName(std::move(userName)), value(value), metadata(std::move(metadata)) {}

    const std::string& UserId() const { return userId; }
    const std::string& UserName() const { return userName; }
    std::uint64_t Value() const { return value; }
    /// As the service numbers it; -1 until known.
    int Rank() const { return rank; }
    /// JSON text of the game's own.
    const std::string& Metadata() const { return metadata; }

    void UpdateRank(int newRank) { rank = newRank; }
    void UpdateUserName(std::string name) { userName = std::move(name); }
    /// The decoded form is dropped with the old text, so that a patched row reads as what it now says.
    void UpdateMetadata(std::string text) {
        metadata = std::move(text);
        metaObject.reset();
    }

    /// The metadata as a record, decoded once for each text. Null for empty metadata; a FormatError for a text that is
    /// not JSON.
    template <class T>
    std::shared_ptr<T> GetMetaObject() const {
        if (metadata.empty()) return nullptr;
        if (const auto* kept = std::any_cast<std::shared_ptr<T>>(&metaObject)) return *kept;
        auto decoded = std::make_shared<T>();
        platform::ReadJson(JsonValue::Parse(metadata), *decoded, platform::Strictness::Lenient);
        metaObject = decoded;
        return decoded;
    }

    std::string ToString() const { return fmt::format("{0}:{1}:{2}", rank, userId, value); }

    void Describe(Fields& fields) {
        fields("userId", userId);
        fields("userName", userName);
        fields("value", value);
        fields("rank", rank);
        fields("metadata", metadata);
    }

private:
    std::string userId;
    std::string userName;
    std::uint64_t value = 0;
    int rank = -1;
    std::string metadata;
    mutable std::any metaObject;
};

using LeaderboardScores = std::vector<std::shared_ptr<LeaderboardScore>>;

/// The answer to any read of the service, or what stands in for it when the request failed.
struct LeaderboardDataInternal {
    /// 0 is success, and -1 a request that failed.
    int code = 0;
    std::optional<LeaderboardScores> scores;
    std::shared_ptr<LeaderboardScore> playerScore;
    /// How many rows the board has, as far as known.
    int maxRange = -1;
    std::string errorMessage;

    bool Succeeded() const { return code == 0 && scores; }

    void Describe(Fields& fields) {
        fields("code", code);
        fields("scores", scores);
        fields("playerScore", playerScore);
        fields("maxRange", maxRange);
        fields("errorMessage", errorMessage);
    }

    void AfterRead() {
        if (scores) std::erase(*scores, nullptr);
    }
};

/// Where the next page of a board begins.
class ScorePageToken {
public:
    ScorePageToken(std::string leaderboardId, LeaderboardTimespan timespan, PageDirection direction)
        : leaderboardId(std::move(leaderboardId)), timespan(timespan), direction(direction) {}

    const std::string& LeaderboardId() const { return leaderboardId; }
    LeaderboardTimespan Timespan() const { return timespan; }
    PageDirection Direction() const { return direction; }

    int MarkedRow = 0;

private:
    std::string leaderboardId;
    LeaderboardTimespan timespan;
    PageDirection direction;
};

/// The client's cache entry for one board, period and row count. Its three reads raise NullReferenceError unless it
/// `Exist`s.
class LeaderboardData {
public:
    bool Exist() const { return data != nullptr; }
    const LeaderboardScores& Scores() const { return platform::Deref(platform::Deref(data).scores); }
    std::shared_ptr<LeaderboardScore> PlayerScore() const { return platform::Deref(data).playerScore; }
    int MaxRange() const { return platform::Deref(data).maxRange; }

private:
    friend class Leaderboard;

    /// From the last centre load that found the player; it outlasts the data.
    int lastRank = 0;
    /// Set while the first page is on its way, and finished when that load ends.
    std::optional<TaskSource<>> requesting;
    std::shared_ptr<LeaderboardDataInternal> data;
    std::optional<ScorePageToken> prevPageToken;
    std::optional<ScorePageToken> nextPageToken;
};

struct GameIdResult {
    int code = 0;
    std::string appId;

    void Describe(Fields& fields) {
        fields("code", code);
        fields("appId", appId);
    }
};

} // namespace kessor
