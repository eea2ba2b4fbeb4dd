/*
 * Holds the offer client's helpers: its marked log lines, the reading of a token's claims, the
 * encoding of query texts and the country lookup. A token's claims are read in two steps, from
 * Base64 to text and from text to JSON.
 */
#include "_Core/Scripts/Tracking/Offers/BrindleOfferUtility.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Net/Url.h"
#include "_Core/Scripts/Leaderboard/GameServiceAPI.h"

namespace brindle_offer {

void OfferLog::LogInfo(std::string_view text) const {
    if (enableDebugLogs) Log::Info("[BrindleOffer] ℹ️ {}", text);
}

void OfferLog::LogSuccess(std::string_view text) const {
    if (enableDebugLogs) Log::Info("[BrindleOffer] ✅ {}", text);
}

void OfferLog::LogWarning(std::string_view text) const {
    if (enableDebugLogs) Log::Warning("[BrindleOffer] ⚠️ {}", text);
}

void OfferLog::LogError(std::string_view text) const {
    Log::Error("[BrindleOffer] ❌ {}", text);
}

void EventToken::Describe(Fields& fields) {
    fields("conditionKey", conditionKey);
    fields("android", android);
    fields("ios", ios);
}

std::optional<std::string> JwtDecoder::DecodePayload(std::string_view token) {
    const auto parts = platform::Split(token, '.');
    if (parts.size() < 2) {
        Log::Error("Invalid JWT token");
        return std::nullopt;
    }
    // Tokens use the URL alphabet of Base64, with "-" and "_" for "+" and "/", and leave out the
    // padding. Both are restored for the parser: 6 characters get two "=" and 7 get one. A
    // remainder of 1 fits no valid Base64, so such a text stays unpadded.
    std::string payload = platform::ReplaceAll(platform::ReplaceAll(parts[1], "-", "+"), "_", "/");
    if (const std::size_t rest = payload.size() % 4; rest >= 2) payload.append(4 - rest, '=');
    const auto bytes = platform::ParseBase64(payload);
    if (!bytes) throw platform::FormatError("The token's payload is not Base64");
    return platform::FromBytes(*bytes);
}

std::optional<JwtPayload> JwtDecoder::DecodeToJwtPayload(std::string_view token) {
    const auto json = DecodePayload(token);
    // A token without a second part and one with an empty payload both end as none, before the
    // JSON parser sees them.
    if (!json || json->empty()) return std::nullopt;
    return platform::FromJson<std::optional<JwtPayload>>(JsonValue::Parse(*json), platform::Strictness::Stored);
}

std::string BrindleOfferUtility::ToQueryString(const std::vector<kessor::LinkParameters::Pair>& parameters) {
    return platform::WebForm{parameters}.Encode();
}

Task<std::optional<GeoCountry>> ApplicationHelper::GetGeoCountry() {
    try {
        co_return co_await kessor::GameServiceAPI::Get<GeoCountry>("/get/geo");
    } catch (const std::exception&) {
        Log::Failure(std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace brindle_offer
