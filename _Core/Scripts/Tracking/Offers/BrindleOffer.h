#pragma once

#include "Platform/Services/AdMediation.h"
#include "Platform/Services/Attribution.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOfferUtility.h"

namespace brindle_offer {

/// The client of the offer service. A player who comes through a campaign brings a session token in the deep link; the
/// client keeps it, and reports the link and each ad's revenue. It subscribes to nothing by itself: a game that wants
/// it connects the handlers and sets `deviceFingerPrint` and `isReady`.
class BrindleOffer final : public kessor::SingletonMono<BrindleOffer>, public OfferLog {
public:
    using Text = const std::string&;
    using Texts = platform::Attribution::Texts;

    static constexpr int MaxJwtRetries = 2;
    static inline AppStatic<Event<Text>> OnQuestTrackingError;
    static inline AppStatic<Event<>> OnQuestTrackingInitialized;

    bool useBrindleOffer = true;
    /// Also the key of the payloads and of the stored token.
    std::string gameId = "6b1d40c7e59a2f83d07c51ae";
    std::string secretKey;
    bool useDevUrl = false;
    std::string devUrl = "https://dev.offers.kessor.invalid";
    std::string prodUrl = "https://offers.kessor.invalid";
    EventToken levelToken;
    bool autoTrackQuests = false;

    std::vector<Quest> availableQuests;
    std::string deviceFingerPrint;
    std::string deepLinkDicString;
    std::optional<std::string> countryCode;
    bool startFromDeepLink = false;
    bool isReady = false;
    bool isIniting = false;
    bool deviceFingerprintCallbackExecuted = false;

    static bool IsEditor() { return false; }
    static bool IsAndroid();
    static bool IsIOS();

    Text BrindleOfferUrl() const { return useDevUrl ? devUrl : prodUrl; }
    Text JWT() const { return jwt_; }
    /// The claims of the current token; null without a token or for one that cannot be read.
    const JwtPayload* SessionInfo() const { return currentSessionInfo ? &*currentSessionInfo : nullptr; }

    void HandleAppsFlyerDeepLinkResolved(const kessor::LinkParameters& deepLinkDataDictionary);
    void HandleAppsFlyerDeepLinkEmpty();
    void HandleBrindleOfferParams(Text brindleOfferParams);
    /// The token becomes current even if its claims are refused; it is then not stored.
    void HandleJWTParams(Text jwt);

    // These three log their failures and never fail themselves.
    Task<> TrackDeepLink(std::string deeplink = {}, std::string deviceFingerprint = {}, std::string platform = {});
    Task<> TrackEstimateRevenue(std::string adSource, std::string adFormat, std::optional<double> revenue,
                                std::optional<std::string> country = "", std::string biddingType = {},
                                std::string instanceName = {});
    Task<> TryGetCountryCode();

    void LevelPlay_OnImpressionDataReady(const platform::AdImpression& impressionData);
    /// Raises MissingKeyError without a "placement".
    void OnAdRevenueAdmob(const platform::AdRevenue& adRevenue, const Texts& additionalParameters);
    void SendTrackingLevel(Text /*level*/) {}

    // Both log a failure, an answer that does not fit T included, and pass it on.
    template <class T>
    Task<T> MakeGetRequest(Text endpoint, const Texts& queryParams = {}) {
        return ReadAnswer<T>("GET", SendGet(endpoint, queryParams));
    }
    template <class T, class Body>
    Task<T> MakePostRequest(Text endpoint, const Body& requestBody) {
        return ReadAnswer<T>("POST", SendPost(endpoint, platform::ToJson(requestBody).ToString()));
    }

    std::string XXTEAEncrypt(Text data, Text key) const;
    std::string XXTEADecrypt(Text encryptedData, Text key) const;

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    std::string EncryptPayload(Text json) const;
    Task<std::string> SendGet(std::string endpoint, Texts queryParams);
    Task<std::string> SendPost(std::string endpoint, std::string json);

    template <class T>
    Task<T> ReadAnswer(const char* method, Task<std::string> body) {
        try {
            co_return platform::FromJson<T>(JsonValue::Parse(co_await body), platform::Strictness::Stored);
        } catch (const std::exception& error) {
            LogError(fmt::format("HTTP {} request failed: {}", method, error.what()));
            throw;
        }
    }

    std::string jwt_;
    std::optional<JwtPayload> currentSessionInfo;
};

} // namespace brindle_offer
