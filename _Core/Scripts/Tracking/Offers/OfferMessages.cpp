#include "_Core/Scripts/Tracking/Offers/OfferMessages.h"

void DeepLinkTrackingData::Describe(Fields& fields) {
    fields("deeplink", deeplink);
    fields("deviceFingerprint", deviceFingerprint);
    fields("platform", platform);
}

void DeepLinkTrackingRequest::Describe(Fields& fields) {
    fields("gameId", gameId);
    fields("data", data);
}

void DeepLinkTrackingResponse::Describe(Fields& fields) {
    fields("code", code);
    fields("message", message);
    fields("data", data);
}

void EstimateRevenueData::Describe(Fields& fields) {
    fields("adSource", adSource);
    fields("adFormat", adFormat);
    fields("revenue", revenue);
    fields("country", country);
    fields("biddingType", biddingType);
    fields("instanceName", instanceName);
}

void TrackingEstimateRevenueRequest::Describe(Fields& fields) {
    fields("data", data);
}

void TrackingEstimateRevenueResponse::Describe(Fields& fields) {
    fields("code", code);
    fields("message", message);
    fields("data", data);
}

namespace brindle_offer {

void QuestCondition::Describe(Fields& fields) {
    fields("key", key);
    fields("target", target);
    fields("unit", unit);
    fields("description", description);
}

void QuestAction::Describe(Fields& fields) {
    fields("typeId", typeId);
    fields("intentUrl", intentUrl);
    fields("credentialType", credentialType);
}

void Quest::Describe(Fields& fields) {
    fields("_id", _id);
    fields("name", name);
    fields("description", description);
    fields("gameId", gameId);
    fields("campaignId", campaignId);
    fields("questType", questType);
    fields("conditions", conditions);
    fields("actions", actions);
    fields("lifecycleStatus", lifecycleStatus);
}

void ConditionProgress::Describe(Fields& fields) {
    fields("conditionKey", conditionKey);
    fields("currentValue", currentValue);
    fields("targetValue", targetValue);
    fields("completed", completed);
    fields("completedAt", completedAt);
}

void ActionProgress::Describe(Fields& fields) {
    fields("actionTypeId", actionTypeId);
    fields("completed", completed);
    fields("completedAt", completedAt);
}

void QuestUserTracking::Describe(Fields& fields) {
    fields("_id", _id);
    fields("userId", userId);
    fields("gameId", gameId);
    fields("campaignId", campaignId);
    fields("questId", questId);
    fields("status", status);
    fields("verified", verified);
    fields("conditionProgress", conditionProgress);
    fields("actionProgress", actionProgress);
    fields("createdAt", createdAt);
    fields("updatedAt", updatedAt);
}

void QuestMeta::Describe(Fields& fields) {
    fields("total", total);
    fields("page", page);
    fields("limit", limit);
    fields("totalPages", totalPages);
}

void QuestUserTrackingListData::Describe(Fields& fields) {
    fields("items", items);
    fields("meta", meta);
}

void QuestUserTrackingListResponse::Describe(Fields& fields) {
    fields("code", code);
    fields("data", data);
    fields("message", message);
}

void UpdateQuestProgressRequest::Describe(Fields& fields) {
    fields("questId", questId);
    fields("conditionKey", conditionKey);
    fields("value", value);
}

void UpdateQuestProgressResponse::Describe(Fields& fields) {
    fields("code", code);
    fields("data", data);
    fields("message", message);
}

void EncryptedQuestData::Describe(Fields& fields) {
    fields("data", data);
}

void JwtValidationData::Describe(Fields& fields) {
    fields("userId", userId);
    fields("gameId", gameId);
    fields("sessionId", sessionId);
    fields("isValid", isValid);
}

void JwtValidationResponse::Describe(Fields& fields) {
    fields("code", code);
    fields("data", data);
    fields("message", message);
}

void JwtPayload::Describe(Fields& fields) {
    fields("userId", userId);
    fields("sessionId", sessionId);
    fields("gameId", gameId);
    fields("platform", platform);
    fields("questCampaignId", questCampaignId);
    fields("iat", iat);
    fields("iss", iss);
}

void GeoCountry::Describe(Fields& fields) {
    fields("range", range);
    fields("country", country);
}

} // namespace brindle_offer
