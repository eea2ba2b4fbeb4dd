/*
 * Takes a session token out of a campaign's deep link, makes it current and reports the link and
 * the ad revenue to the offer service. The deep link handler picks one entry of the link,
 * HandleBrindleOfferParams finds the token in its text, and HandleJWTParams reads the claims and
 * stores the token encrypted. The ad callbacks feed TrackEstimateRevenue, which encrypts its data
 * with the game id and posts it under that token. Revenue is therefore reported only once a token
 * has arrived and isReady is set.
 */
#include "_Core/Scripts/Tracking/Offers/BrindleOffer.h"

#include "Platform/Net/Url.h"
#include "Platform/Scene/Application.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Crypto/XXTEA.h"

#include <algorithm>
#include <cctype>

namespace brindle_offer {
namespace {

namespace Keys = BrindleOfferDefine;
using platform::WebRequest;
using platform::WebResult;

constexpr char clientLabel[] = "kessor-client";

/// An answer as the log may show it: its `data` can echo the deep link or hold the game id.
std::string WithoutData(const std::string& body) {
    auto json = JsonValue::TryParse(body);
    // The body is written anew only if it is an object that held this member; any other body, such
    // as an HTML error page, is returned as it came.
    return json && json->IsObject() && json->AsObject().Remove("data") ? json->ToString() : body;
}

/// A key as the log may show it. In a malformed text, the token or the link's address lands where a key should be.
std::string ShownKey(const std::string& key) {
    // The parameter is an unsigned char because isalnum is undefined for negative values, which
    // the bytes of non-ASCII text can have as plain char.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
    return std::ranges::all_of(key, isPlain) ? key : "(not a name)";
}

} // namespace

bool BrindleOffer::IsAndroid() {
    return platform::Application::Setup().platform == platform::PlatformKind::Android;
}

bool BrindleOffer::IsIOS() {
    return platform::Application::Setup().platform == platform::PlatformKind::IOS;
}

// The settings alone are listed; the token, its claims, the fingerprint and the flags of the
// current run are left out.
void BrindleOffer::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    fields("useBrindleOffer", useBrindleOffer);
    fields("gameId", gameId);
    fields("secretKey", secretKey);
    fields("useDevUrl", useDevUrl);
    fields("devUrl", devUrl);
    fields("prodUrl", prodUrl);
    fields("levelToken", levelToken);
    fields("enableDebugLogs", enableDebugLogs);
    fields("autoTrackQuests", autoTrackQuests);
}

void BrindleOffer::WhenCreated() {
    SingletonMono::WhenCreated();
    if (!useBrindleOffer) LogInfo("Brindle Offer is disabled.");
}

// The first entry found decides, in the order deep link value, link, bare token. A later entry is
// not tried, even if the chosen one turns out to hold no token. The first two are parameter texts
// that still have to be parsed, while the third is the token itself.
void BrindleOffer::HandleAppsFlyerDeepLinkResolved(const kessor::LinkParameters& deepLinkDataDictionary) {
    LogInfo("A resolved deep link arrived");
    startFromDeepLink = true;
    deepLinkDicString = BrindleOfferUtility::ToQueryString(deepLinkDataDictionary.Pairs());

    if (const std::string* value = deepLinkDataDictionary.Find(Keys::DEEP_LINK_VALUE)) {
        LogInfo("Handle from deep link value");
        HandleBrindleOfferParams(*value);
    } else if (const std::string* link = deepLinkDataDictionary.Find(Keys::LINK)) {
        LogInfo("Handle from link");
        HandleBrindleOfferParams(*link);
    } else if (const std::string* token = deepLinkDataDictionary.Find(Keys::BRINDLE_PARAMS)) {
        LogInfo("Handle jwt from deepLink");
        HandleJWTParams(*token);
    } else {
        LogError("AppsFlyer deep link params is null or missing!");
    }
}

void BrindleOffer::HandleAppsFlyerDeepLinkEmpty() {
    LogInfo("There is no deep link");
    startFromDeepLink = true;
}

void BrindleOffer::HandleBrindleOfferParams(Text brindleOfferParams) {
    LogInfo("A parameter text arrived");
    if (brindleOfferParams.empty()) return LogError("Handle params is empty!");

    // The whole text may be encoded once more inside its link, so it is decoded before its
    // separators are looked for. For example, "brindle_params%3Dabc%26pid%3Dx" becomes
    // "brindle_params=abc&pid=x", which gives the token "abc".
    const std::string text = platform::PercentDecode(brindleOfferParams);
    kessor::LinkParameters parameters;
    if (platform::Contains(text, "&")) {
        // The parser drops everything up to the first "?". The one put in front is that first one,
        // so a "?" further on in the text does not cut off the parameters before it.
        parameters = BrindleOfferUtility::ParseQueryString("?" + text);
    } else if (const std::size_t equals = text.find('='); equals != std::string::npos) {
        parameters.Set(text.substr(0, equals), text.substr(equals + 1));
    } else {
        // A text with neither separator has no name, so it is filed under a key that the token
        // lookup below does not ask for, and the call ends with the error there.
        parameters.Set("value", text);
    }
    for (const auto& [key, value] : parameters.Pairs()) LogInfo("params parsed: " + ShownKey(key));

    const std::string* token = parameters.Find(Keys::BRINDLE_PARAMS);
    if (!token) return LogError("brindle params is not exist!");
    HandleJWTParams(*token);
}

void BrindleOffer::HandleJWTParams(Text jwt) {
    if (jwt.empty()) return LogError("jwt params is empty! , return");
    // A token equal to the current one is not read again, even if its claims were refused the
    // first time.
    if (jwt == jwt_) return LogInfo("JWT is same as current, return");
    // The token goes into a header, where a line break would start another.
    if (platform::HasControlCharacter(jwt)) return LogError("Session info is null!");

    jwt_ = jwt;
    try {
        // The claims of an earlier token must not stay beside the new one. They are replaced by
        // the result, which is empty for a token without a payload, or reset in the handler.
        currentSessionInfo = JwtDecoder::DecodeToJwtPayload(jwt_);
    } catch (const platform::Error&) {
        currentSessionInfo.reset(); // the message may quote the token, so it is not logged
    }
    const JwtPayload* claims = SessionInfo();
    if (!claims) return LogError("Session info is null!");
    if (claims->userId.empty()) return LogError("UserId is empty!");

    // Only a token whose claims name a user gets this far. XXTEAEncrypt passes its failure on and
    // nothing here catches it, so the caller then sees an exception, with the token already
    // current but not stored.
    platform::Preferences::SetText(Keys::BRINDLE_JWT, XXTEAEncrypt(jwt_, gameId));
    LogInfo(fmt::format("JWT Saved - session info userId: {}, sessionId: {}, questCampaignId: {}", claims->userId,
                        claims->sessionId, claims->questCampaignId));
}

Task<> BrindleOffer::TrackDeepLink(std::string deeplink, std::string deviceFingerprint, std::string platform) {
    try {
        LogInfo("Reporting a deep link");
        // An empty argument falls back to the value known to the client, so the check for a
        // missing fingerprint has to come after this line.
        if (deviceFingerprint.empty()) deviceFingerprint = deviceFingerPrint;
        if (platform.empty()) platform = IsAndroid() ? "android" : IsIOS() ? "ios" : "unknown";
        if (deviceFingerprint.empty()) co_return LogError("Device fingerprint is required. Cannot track deeplink.");

        const DeepLinkTrackingData data{deeplink, deviceFingerprint, platform};
        const DeepLinkTrackingRequest request{gameId, EncryptPayload(platform::ToJson(data).ToString())};
        const auto answer = co_await MakePostRequest<DeepLinkTrackingResponse>("quests/trackingDeeplink", request);
        const std::string message = answer.message.value_or("");
        // This code is the service's own verdict inside an answer that arrived well. A failed
        // request or an unreadable answer comes as an exception and ends in the handler below.
        if (answer.code != 0) {
            LogWarning(fmt::format("TrackDeeplink returned non-zero code: {0}, message: {1}", answer.code, message));
        } else {
            LogInfo(fmt::format("Tracked the deep link, fingerprint: {}, platform: {}, message: {}", deviceFingerprint,
                                platform, message));
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("Track DeepLink failed: {}", error.what()));
    }
}

// The arguments are copies because the ad callbacks start this without awaiting it. The log line
// after the answer still reads them, when the callback's own data may be gone.
Task<> BrindleOffer::TrackEstimateRevenue(std::string adSource, std::string adFormat, std::optional<double> revenue,
                                          std::optional<std::string> country, std::string biddingType,
                                          std::string instanceName) {
    try {
        const std::string amount = revenue ? platform::ToText(*revenue) : "";
        LogInfo(fmt::format("TrackEstimateRevenue called with adFormat: {0}, revenue: {1}", adFormat, amount));
        // A missing token, isReady still false and an absent revenue all end here with the same
        // log line. The test also has to precede the use of the revenue's value below. A revenue
        // of 0 passes, since only its presence is tested.
        if (jwt_.empty() || !isReady || !revenue)
            co_return LogError("JWT is not available. Cannot track estimate revenue.");

        const EstimateRevenueData data{adSource, adFormat, *revenue, country, biddingType, instanceName};
        const std::string json = platform::ToJson(data).ToString();
        LogInfo("Estimate revenue data to encrypt: " + json);
        const TrackingEstimateRevenueRequest request{EncryptPayload(json)};
        const auto answer = co_await MakePostRequest<TrackingEstimateRevenueResponse>(
            "questUserTrackings/trackingEstimateRevenue", request);
        if (answer.code != 0) co_return;
        LogInfo(fmt::format("Successfully tracked estimate adFormat: {}, adSource: {}, revenue: {}, country: {}, "
                            "biddingType: {}, instanceName: {}, message: {}",
                            adFormat, adSource, amount, country.value_or(""), biddingType, instanceName,
                            answer.message.value_or("")));
    } catch (const std::exception& error) {
        LogError(fmt::format("TrackEstimateRevenue failed: {}", error.what()));
    }
}

void BrindleOffer::LevelPlay_OnImpressionDataReady(const platform::AdImpression& impressionData) {
    // An impression without a revenue counts as 0, so it is still reported; passed on as absent,
    // it would be refused by TrackEstimateRevenue.
    const double revenue = impressionData.revenue.value_or(0);
    LogInfo("LevelPlay receive rev " + impressionData.adFormat + " - " + platform::ToText(revenue));
    // The auction id decides the bidding type: an empty one gives "waterfall", any other
    // "bidding".
    TrackEstimateRevenue(impressionData.adNetwork, impressionData.adFormat, revenue, impressionData.country,
                         impressionData.auctionId.empty() ? "waterfall" : "bidding", impressionData.instanceName);
}

// The revenue goes two ways: as an event to the attribution service, then to the offer service.
// The event is sent even when TrackEstimateRevenue declines for want of a token, and then simply
// lacks the token's entry.
void BrindleOffer::OnAdRevenueAdmob(const platform::AdRevenue& adRevenue, const Texts& additionalParameters) {
    const std::string& placement = additionalParameters.At("placement");
    LogInfo("Admob Receive Rev " + placement + " - " + platform::ToText(adRevenue.revenue));

    Texts values;
    if (!jwt_.empty()) values.Set(Keys::JWT, jwt_);
    if (!deviceFingerPrint.empty()) values.Set(Keys::DEVICE_FINGER_PRINT, deviceFingerPrint);
    values.Set(Keys::AF_ADREV_AD_TYPE, placement);
    values.Set(Keys::AF_CURRENCY, adRevenue.currency);
    platform::Service<platform::Attribution>().SendEvent(Keys::AF_AD_VIEW, values);
    TrackEstimateRevenue(adRevenue.monetizationNetwork, placement, adRevenue.revenue, countryCode);
}

Task<> BrindleOffer::TryGetCountryCode() {
    try {
        const auto answer = co_await ApplicationHelper::GetGeoCountry();
        // GetGeoCountry logs its own failure and gives none, so a failed lookup sets an empty
        // country here. The value is present on either path, which the next line relies on.
        countryCode = answer ? answer->country : "";
        LogInfo("TryGetCountryCode success: " + *countryCode);
    } catch (const std::exception& error) {
        LogError(fmt::format("TryGetCountryCode failed: {}", error.what()));
    }
}

Task<std::string> BrindleOffer::SendPost(std::string endpoint, std::string json) {
    LogInfo("MakePostRequest called with endpoint: " + endpoint);
    const std::string url = BrindleOfferUrl() + "/" + endpoint;
    LogInfo("Created URL: " + url);
    const auto request = WebRequest::Post(url, std::move(json), "");
    LogInfo("Created the request with its upload and download");

    // The token and the fingerprint are sent only if there are any, so a deep link can be reported
    // before a token is current.
    if (!jwt_.empty()) request->SetHeader("Authorization", "Bearer " + jwt_);
    request->SetHeader("Content-Type", "application/json");
    if (!deviceFingerPrint.empty()) {
        request->SetHeader("x-device-fingerprint", deviceFingerPrint);
        LogInfo("Setting device fingerprint header: " + deviceFingerPrint);
    }
    request->timeoutSeconds = 60;
    LogInfo("POST Request: " + url);
    LogInfo("About to send web request...");
    co_await request->Send();
    LogInfo(fmt::format("Web request sent. Result: {0}", platform::EnumName(request->Result())));

    if (request->Result() != WebResult::Success) {
        const std::string body = request->Body().empty() ? "No response body" : WithoutData(request->Body());
        LogError("HTTP Error: " + request->ErrorText());
        LogError(fmt::format("Response Code: {0}", request->Status()));
        LogError("Response Body: " + body);
        // The message holds the body without its data member, because ReadAnswer writes the text
        // of this exception to the log.
        throw kessor::HttpError(
            fmt::format("HTTP Error: {0} - {1} - {2}", request->ErrorText(), request->Status(), body));
    }
    // Only the log line is shortened; the caller gets the whole body, data included.
    LogInfo("Response: " + WithoutData(request->Body()));
    co_return request->Body();
}

Task<std::string> BrindleOffer::SendGet(std::string endpoint, Texts queryParams) {
    std::string url = BrindleOfferUrl() + "/" + endpoint;
    if (!queryParams.empty()) url += "?" + BrindleOfferUtility::ToQueryString({queryParams.begin(), queryParams.end()});
    const auto request = WebRequest::Get(url);
    request->SetHeader("Authorization", "Bearer " + jwt_);
    request->SetHeader("Content-Type", "application/json");
    request->SetHeader("x-device-fingerprint", clientLabel);
    request->SetHeader("InsecureHttpOption", "Always"); // only a header: certificates are checked as ever
    request->timeoutSeconds = 30;
    LogInfo("GET Request: " + url);
    co_await request->Send();

    if (request->Result() != WebResult::Success) {
        // Nothing is logged here, unlike in SendPost; ReadAnswer logs the message and passes the
        // exception on.
        throw kessor::HttpError(fmt::format("HTTP Error: {0} - {1}", request->ErrorText(), request->Status()));
    }
    LogInfo("Response: " + WithoutData(request->Body()));
    co_return request->Body();
}

// The key is the game id, as for the stored token. The length logged is that of the Base64 text,
// not of the JSON.
std::string BrindleOffer::EncryptPayload(Text json) const {
    std::string encrypted = XXTEAEncrypt(json, gameId);
    LogInfo(fmt::format("Encrypted data length: {0}", encrypted.size()));
    return encrypted;
}

std::string BrindleOffer::XXTEAEncrypt(Text data, Text key) const {
    try {
        return kessor::XXTEA::EncryptToBase64(data, key);
    } catch (const std::exception& error) {
        LogError(fmt::format("XXTEA encryption failed: {}", error.what()));
        // The failure is passed on after the log line, so that no caller goes on to send or store
        // an empty text in place of the encrypted one.
        throw;
    }
}

// Reverses XXTEAEncrypt and needs the same key, which for the stored token is the game id.
std::string BrindleOffer::XXTEADecrypt(Text encryptedData, Text key) const {
    try {
        return kessor::XXTEA::DecryptFromBase64(encryptedData, key);
    } catch (const std::exception& error) {
        LogError(fmt::format("XXTEA decryption failed: {}", error.what()));
        throw;
    }
}

} // namespace brindle_offer
