#pragma once

#include "_Core/Scripts/Engine.h"

// What the offer client and its service say to each other. A request's `data` is the JSON of a plaintext record,
// enciphered under the game id; an answer's `code` is 0 for success.

/// The plaintext of the deep-link report.
struct DeepLinkTrackingData {
    std::string deeplink;
    std::string deviceFingerprint;
    std::string platform;

    void Describe(Fields& fields);
};

struct DeepLinkTrackingRequest {
    std::string gameId;
    std::string data;

    void Describe(Fields& fields);
};

struct DeepLinkTrackingResponse {
    int code = 0;
    std::optional<std::string> message;
    std::optional<DeepLinkTrackingData> data;

    void Describe(Fields& fields);
};

/// The plaintext of the revenue report.
struct EstimateRevenueData {
    std::string adSource;
    std::string adFormat;
    double revenue = 0;
    std::optional<std::string> country;
    std::string biddingType;
    std::string instanceName;

    void Describe(Fields& fields);
};

struct TrackingEstimateRevenueRequest {
    std::string data;

    void Describe(Fields& fields);
};

struct TrackingEstimateRevenueResponse {
    int code = 0;
    std::optional<std::string> message;
    JsonValue data;

    void Describe(Fields& fields);
};

namespace brindle_offer {

struct QuestCondition {
    std::string key;
    int target = 0;
    std::string unit;
    std::string description;

    void Describe(Fields& fields);
};

struct QuestAction {
    std::string typeId;
    std::string intentUrl;
    std::string credentialType;

    void Describe(Fields& fields);
};

/// A campaign's quest, which has nothing to do with the player's own quests.
struct Quest {
    std::string _id;
    std::string name;
    std::string description;
    std::string gameId;
    std::string campaignId;
    std::string questType;
    std::vector<QuestCondition> conditions;
    std::vector<QuestAction> actions;
    std::string lifecycleStatus;

    void Describe(Fields& fields);
};

struct ConditionProgress {
    std::string conditionKey;
    int currentValue = 0;
    int targetValue = 0;
    bool completed = false;
    std::optional<DateTime> completedAt;

    void Describe(Fields& fields);
};

struct ActionProgress {
    std::string actionTypeId;
    bool completed = false;
    std::optional<DateTime> completedAt;

    void Describe(Fields& fields);
};

/// One player's progress on one quest.
struct QuestUserTracking {
    std::string _id;
    std::string userId;
    std::string gameId;
    std::string campaignId;
    std::string questId;
    std::string status;
    bool verified = false;
    std::vector<ConditionProgress> conditionProgress;
    std::vector<ActionProgress> actionProgress;
    DateTime createdAt;
    DateTime updatedAt;

    void Describe(Fields& fields);
};

/// The paging of a list.
struct QuestMeta {
    int total = 0;
    int page = 0;
    int limit = 0;
    int totalPages = 0;

    void Describe(Fields& fields);
};

struct QuestUserTrackingListData {
    std::vector<QuestUserTracking> items;
    std::optional<QuestMeta> meta;

    void Describe(Fields& fields);
};

struct QuestUserTrackingListResponse {
    int code = 0;
    std::optional<QuestUserTrackingListData> data;
    std::optional<std::string> message;

    void Describe(Fields& fields);
};

struct UpdateQuestProgressRequest {
    std::string questId;
    std::string conditionKey;
    int value = 0;

    void Describe(Fields& fields);
};

struct UpdateQuestProgressResponse {
    int code = 0;
    JsonValue data;
    std::optional<std::string> message;

    void Describe(Fields& fields);
};

struct EncryptedQuestData {
    std::string data;

    void Describe(Fields& fields);
};

struct JwtValidationData {
    std::string userId;
    std::string gameId;
    std::string sessionId;
    bool isValid = false;

    void Describe(Fields& fields);
};

struct JwtValidationResponse {
    int code = 0;
    std::optional<JwtValidationData> data;
    std::optional<std::string> message;

    void Describe(Fields& fields);
};

/// The claims of a session token.
struct JwtPayload {
    std::string userId;
    std::string sessionId;
    std::string gameId;
    std::string platform;
    std::string questCampaignId;
    std::int64_t iat = 0;
    std::string iss;

    void Describe(Fields& fields);
};

/// The answer of the game service's country look-up.
struct GeoCountry {
    std::vector<int> range;
    std::string country;

    void Describe(Fields& fields);
};

} // namespace brindle_offer
